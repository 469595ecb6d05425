#pragma once

#include <memory>
#include <mutex>

#include "base/strings.h"
#include "host/message.h"

namespace fenmo {

using MessageNames = std::vector<std::string>;

class ICommand {
 public:
  virtual ~ICommand() = default;
  virtual void Execute(IMessage& message) = 0;
};

// The base of every command. Each message gets a new instance, so a command keeps no state.
class ControllerCommand : public ICommand {
 public:
  void Execute(IMessage&) override {}
};

// A command class, as the way to make one: RegisterCommand(name, CommandOf<SocketCommand>).
using CommandType = std::unique_ptr<ICommand> (*)();

template <class Command>
std::unique_ptr<ICommand> CommandOf() {
  return std::make_unique<Command>();
}

// A view leaves the controller when it is freed. One that another thread may notify must leave earlier.
class IView {
 public:
  virtual ~IView();
  virtual void OnMessage(IMessage& message) = 0;
};

class IController {
 public:
  virtual ~IController() = default;

  virtual void RegisterCommand(std::string_view messageName, CommandType commandType) = 0;
  virtual void RegisterViewCommand(IView& view, const MessageNames& commandNames) = 0;
  virtual void ExecuteCommand(IMessage& message) = 0;
  virtual void RemoveCommand(std::string_view messageName) = 0;
  virtual void RemoveViewCommand(IView& view, const MessageNames& commandNames) = 0;
  virtual bool HasCommand(std::string_view messageName) = 0;
};

// Runs the command registered for a message's name or, when there is none, tells the views that asked
// for it. Any thread; commands and views run on the caller's, with no lock held.
class Controller final : public IController {
 public:
  static Controller& Instance();

  void RegisterCommand(std::string_view messageName, CommandType commandType) override;
  void RegisterViewCommand(IView& view, const MessageNames& commandNames) override;
  void ExecuteCommand(IMessage& message) override;
  void RemoveCommand(std::string_view messageName) override;
  void RemoveViewCommand(IView& view, const MessageNames& commandNames) override;
  bool HasCommand(std::string_view messageName) override;

  // Removes the view with all its names.
  void ForgetView(IView& view);

 private:
  using ViewEntry = std::pair<IView*, MessageNames>;

  Controller() = default;

  std::mutex m_syncRoot;
  StringMap<CommandType> m_commandMap;
  // In the order of registration.
  std::vector<ViewEntry> m_viewCmdMap;
};

}  // namespace fenmo
