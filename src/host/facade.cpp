#include "host/facade.h"

#include "base/error.h"
#include "engine/core/log.h"

namespace fenmo {

void Facade::InitFramework() {
  if (!m_controller) m_controller = &Controller::Instance();
}

void Facade::RegisterCommand(std::string_view name, CommandType type) {
  m_controller->RegisterCommand(name, type);
}
void Facade::RemoveCommand(std::string_view name) { m_controller->RemoveCommand(name); }
bool Facade::HasCommand(std::string_view name) { return m_controller->HasCommand(name); }

void Facade::RegisterMultiCommand(CommandType type, const MessageNames& names) {
  for (const std::string& name : names) RegisterCommand(name, type);
}

void Facade::RemoveMultiCommand(const MessageNames& names) {
  for (const std::string& name : names) RemoveCommand(name);
}

void Facade::SendMessageCommand(std::string name, std::any body) {
  Message message(std::move(name), std::move(body));
  m_controller->ExecuteCommand(message);
}

SceneObject& Facade::AppGameManager() {
  if (!m_GameManager) m_GameManager = SceneObject::Find("GameManager");
  if (!m_GameManager) throw Error("the scene has no object \"GameManager\" to carry the managers");
  return *m_GameManager;
}

void Facade::AddManager(std::string_view name, Object& manager) {
  m_Managers.try_emplace(std::string(name), manager);
}

void Facade::RemoveManager(std::string_view name) {
  auto entry = m_Managers.find(name);
  if (entry == m_Managers.end()) return;
  if (auto* component = dynamic_cast<Component*>(entry->second.Get())) Destroy(*component);
  m_Managers.erase(entry);
}

Object* Facade::Find(std::string_view name) {
  auto entry = m_Managers.find(name);
  if (entry != m_Managers.end()) return entry->second.Get();
  if (name == ManagerName::Game) LogInfo("not contains gamemanager");
  return nullptr;
}

void Facade::ThrowWrongClass(std::string_view name, const std::type_info& wanted) {
  throw Error("the manager \"{}\" is not a {}", name, ShortTypeName(wanted));
}

AppFacade& AppFacade::Instance() {
  static AppFacade instance;
  return instance;
}

void AppFacade::InitFramework() {
  Facade::InitFramework();
  RegisterCommand(NotiConst::START_UP, startUpCommand);
}

void AppFacade::StartUp() {
  SendMessageCommand(NotiConst::START_UP);
  RemoveMultiCommand({NotiConst::START_UP});
}

}  // namespace fenmo
