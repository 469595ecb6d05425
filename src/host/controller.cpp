#include "host/controller.h"

#include <algorithm>

namespace fenmo {
namespace {

bool Lists(const MessageNames& names, const std::string& name) {
  return std::ranges::find(names, name) != names.end();
}

}  // namespace

IView::~IView() { Controller::Instance().ForgetView(*this); }

Controller& Controller::Instance() {
  // Never destructed: a view may be freed as the process exits.
  static auto& instance = *new Controller;
  return instance;
}

void Controller::RegisterCommand(std::string_view messageName, CommandType commandType) {
  std::lock_guard lock(m_syncRoot);
  m_commandMap[std::string(messageName)] = commandType;
}

void Controller::RegisterViewCommand(IView& view, const MessageNames& commandNames) {
  std::lock_guard lock(m_syncRoot);
  auto entry = std::ranges::find(m_viewCmdMap, &view, &ViewEntry::first);
  if (entry == m_viewCmdMap.end()) entry = m_viewCmdMap.insert(entry, {&view, {}});
  for (const std::string& name : commandNames) {
    if (!Lists(entry->second, name)) entry->second.push_back(name);
  }
}

void Controller::ExecuteCommand(IMessage& message) {
  CommandType commandType = nullptr;
  std::vector<IView*> views;
  {
    std::lock_guard lock(m_syncRoot);
    if (auto command = m_commandMap.find(message.Name()); command != m_commandMap.end()) {
      commandType = command->second;
    } else {
      for (const auto& [view, names] : m_viewCmdMap) {
        if (Lists(names, message.Name())) views.push_back(view);
      }
    }
  }
  if (commandType) commandType()->Execute(message);
  for (IView* view : views) view->OnMessage(message);
}

void Controller::RemoveCommand(std::string_view messageName) {
  std::lock_guard lock(m_syncRoot);
  m_commandMap.erase(std::string(messageName));
}

void Controller::RemoveViewCommand(IView& view, const MessageNames& commandNames) {
  std::lock_guard lock(m_syncRoot);
  auto entry = std::ranges::find(m_viewCmdMap, &view, &ViewEntry::first);
  if (entry == m_viewCmdMap.end()) return;
  std::erase_if(entry->second, [&](const std::string& name) { return Lists(commandNames, name); });
}

bool Controller::HasCommand(std::string_view messageName) {
  std::lock_guard lock(m_syncRoot);
  return m_commandMap.contains(messageName);
}

void Controller::ForgetView(IView& view) {
  std::lock_guard lock(m_syncRoot);
  std::erase_if(m_viewCmdMap, [&](const ViewEntry& entry) { return entry.first == &view; });
}

}  // namespace fenmo
