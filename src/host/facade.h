#pragma once

#include "engine/scene/scene_object.h"
#include "host/controller.h"

namespace fenmo {

struct ManagerName {
  static constexpr const char* Lua = "LuaManager";
  static constexpr const char* Game = "GameManager";
  static constexpr const char* Timer = "TimeManager";
  static constexpr const char* Sound = "SoundManager";
  static constexpr const char* Network = "NetworkManager";
  static constexpr const char* Thread = "ThreadManager";
  static constexpr const char* ObjectPool = "ObjectPoolManager";
  static constexpr const char* Resource = "ResourceManager";
};

// The front of the controller, and the registry in which the managers find each other by name.
// Main thread only.
class Facade {
 public:
  virtual ~Facade() = default;

  virtual void InitFramework();
  virtual void RegisterCommand(std::string_view name, CommandType type);
  virtual void RemoveCommand(std::string_view name);
  virtual bool HasCommand(std::string_view name);

  void RegisterMultiCommand(CommandType type, const MessageNames& names);
  void RemoveMultiCommand(const MessageNames& names);
  // Returns when the command or the views have run.
  void SendMessageCommand(std::string name, std::any body = {});

  // The object that carries the managers. Raises an Error when there is none.
  SceneObject& AppGameManager();

  // The manager that has this name already, or else null after adding a new one.
  template <class T>
  T* AddManager(std::string_view name) {
    if (m_Managers.contains(name)) return GetManager<T>(name);
    AddManager(name, AppGameManager().AddComponent<T>());
    return nullptr;
  }

  // An entry that exists stays.
  void AddManager(std::string_view name, Object& manager);

  // Null when nothing live has the name; an Error when it is not a T.
  template <class T>
  T* GetManager(std::string_view name) {
    Object* manager = Find(name);
    T* typed = dynamic_cast<T*>(manager);
    if (manager && !typed) ThrowWrongClass(name, typeid(T));
    return typed;
  }

  void RemoveManager(std::string_view name);

 private:
  static Object* Find(std::string_view name);
  [[noreturn]] static void ThrowWrongClass(std::string_view name, const std::type_info& wanted);

  IController* m_controller = nullptr;
  static inline Handle<SceneObject> m_GameManager;
  static inline StringMap<Handle<Object>> m_Managers;
};

class AppFacade final : public Facade {
 public:
  static AppFacade& Instance();

  // The command of "StartUp" names every manager, so the layer that knows them all supplies it.
  static inline CommandType startUpCommand = CommandOf<ControllerCommand>;

  void InitFramework() override;
  // Adds the managers. A second call does nothing.
  void StartUp();

 private:
  AppFacade() { AppFacade::InitFramework(); }
};

}  // namespace fenmo
