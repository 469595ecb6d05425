#pragma once

#include "host/facade.h"

namespace fenmo {

class LuaManager;
class NetworkManager;
class ObjectPoolManager;
class ResourceManager;
class SoundManager;
class TimerManager;

// The registered manager of a class that states its `registryName`, or null.
template <class T>
T* FindManager() {
  return AppFacade::Instance().GetManager<T>(T::registryName);
}

// The same for a caller that cannot do without it: raises an Error.
template <class T>
T& RequireManager() {
  return *Handle<T>(FindManager<T>());
}

// The base of managers and views, with cached ways to the facade and the managers. Each getter gives
// null while its manager is not registered; they are templates so that only their users need the class.
class Base : public Component {
 public:
  static AppFacade& facade() { return AppFacade::Instance(); }

  template <class T = LuaManager>
  T* GetLuaManager() {
    return Cached<T>(m_LuaMgr);
  }
  template <class T = NetworkManager>
  T* GetNetManager() {
    return Cached<T>(m_NetMgr);
  }
  template <class T = SoundManager>
  T* GetSoundManager() {
    return Cached<T>(m_SoundMgr);
  }
  template <class T = TimerManager>
  T* GetTimerManager() {
    return Cached<T>(m_TimerMgr);
  }
  template <class T = ObjectPoolManager>
  T* GetObjectPoolManager() {
    return Cached<T>(m_ObjectPoolMgr);
  }
  template <class T = ResourceManager>
  T* GetResourceManager() {
    return Cached<T>(m_ResourceMgr);
  }

  static void RegisterMessage(IView& view, const MessageNames& names) {
    if (!names.empty()) Controller::Instance().RegisterViewCommand(view, names);
  }

  static void RemoveMessage(IView& view, const MessageNames& names) {
    if (!names.empty()) Controller::Instance().RemoveViewCommand(view, names);
  }

 private:
  template <class T>
  static T* Cached(Handle<Component>& cache) {
    if (!cache) cache = FindManager<T>();
    return static_cast<T*>(cache.Get());
  }

  Handle<Component> m_LuaMgr;
  Handle<Component> m_NetMgr;
  Handle<Component> m_SoundMgr;
  Handle<Component> m_TimerMgr;
  Handle<Component> m_ObjectPoolMgr;
  Handle<Component> m_ResourceMgr;
};

class IManager {
 protected:
  ~IManager() = default;
};

// A component of the object "GameManager", which lives for the whole process.
class Manager : public Base, public IManager {};

class View : public Base, public IView {
 public:
  void OnMessage(IMessage&) override {}
};

}  // namespace fenmo
