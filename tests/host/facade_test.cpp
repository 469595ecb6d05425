/*
 * Checks how the facade passes messages to commands and views, and how it hands out its managers
 * by name. A registered command takes a message for itself; once it is removed, the same message
 * reaches the views that listen for it.
 */
#include "host/app_view.h"
#include "host/lua_manager.h"
#include "host/timer_manager.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

using FacadeTest = HostTest;

int executions = 0;

// A fresh object adds 1 for each message, so two messages make 2. A command that was reused would
// add 1 and then 2, making 3.
struct CountingCommand : ControllerCommand {
  int own = 0;
  void Execute(IMessage&) override { executions += ++own; }
};

TEST_F(FacadeTest, ACommandHidesTheViewsAndIsNewForEachMessage) {
  AppFacade& facade = AppFacade::Instance();
  auto& view = SceneObject::Create("view").AddComponent<AppView>();
  facade.RegisterCommand("UpdateMessage", CommandOf<CountingCommand>);
  facade.SendMessageCommand("UpdateMessage", "first");
  facade.SendMessageCommand("UpdateMessage", "second");
  EXPECT_EQ(executions, 2);
  EXPECT_EQ(view.message, "");

  facade.RemoveCommand("UpdateMessage");
  facade.SendMessageCommand("UpdateMessage", 3);
  // The view is taken off the list, so the 4 sent next does not replace the 3.
  Base::RemoveMessage(view, {"UpdateMessage"});
  facade.SendMessageCommand("UpdateMessage", 4);
  EXPECT_EQ(view.message, "3");

  Destroy(view);
  RunFrames();
  // The view is destroyed by now, and sending must not reach for it.
  facade.SendMessageCommand("UpdateProgress");
  EXPECT_EQ(Message("A", 5).ToString(), "Notification Name: A\nBody:5\nType:null");
}

TEST_F(FacadeTest, ManagersAreAddedOnceAndInTheirOrder) {
  AppFacade& facade = AppFacade::Instance();
  facade.StartUp();
  // Adding a manager that exists gives back the same object.
  EXPECT_EQ(facade.AddManager<TimerManager>("TimeManager"), FindManager<TimerManager>());

  std::string order;
  for (Manager* manager : facade.AppGameManager().GetComponents<Manager>())
    order += manager->Type().name + " ";
  EXPECT_EQ(
      order,
      "LuaManager SoundManager TimerManager NetworkManager GameManager ObjectPoolManager ResourceManager ");
  // An unknown name gives null, but a known name with the wrong type throws.
  EXPECT_EQ(facade.GetManager<Manager>("ThreadManager"), nullptr);
  EXPECT_THAT(ErrorOf([&] { facade.GetManager<LuaManager>("TimeManager"); }), HasSubstr("not a LuaManager"));
  EXPECT_EQ(Lua("return LuaHelper.GetType('Tarnwick.Util') == Util, LuaHelper.GetType('Util'), "
                "LuaHelper.GetType('AppView')"),
            "true, nil, AppView");
}

}  // namespace
}  // namespace fenmo
