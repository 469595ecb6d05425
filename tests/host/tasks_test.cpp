/*
 * Checks what runs over time or is reused: tasks that a routine awaits, timer entries and two
 * kinds of object pool. Time moves only with RunFrames(), 0.02 seconds a frame, so the expected
 * counts follow from the number of frames.
 */
#include "host/base_enumerator.h"
#include "host/object_pool.h"
#include "host/timer_manager.h"
#include "support/fixture.h"

namespace fenmo {
namespace {

using TasksTest = HostTest;

struct Countdown : BaseEnumerator {
  explicit Countdown(int from) : left(from) {}
  int left;

  // Counts `left` itself down, so a finished task has nothing to do until `left` is set again.
  Routine DoTask() override {
    for (; left > 0; --left) co_await WaitSeconds(0.1);
  }
};

// The routine keeps just the pointer, so the task must outlive it.
Routine Await(Countdown* task) { co_await *task; }

TEST_F(TasksTest, ARoutineRunsATaskAtTheTasksOwnPace) {
  Countdown task(2);
  FindManager<TimerManager>()->StartRoutine(Await(&task));
  // Two waits of 0.1 s take 10 frames, so the task is unfinished after 9 and done after one more.
  RunFrames(9);
  EXPECT_FALSE(task.isFinish);
  RunFrames();
  EXPECT_TRUE(task.isFinish);
  EXPECT_FALSE(task.MoveNext());

  task.left = 1;
  task.Reset();
  // Reset() lets the task run again but does not take back isFinish.
  EXPECT_TRUE(task.isFinish);
  EXPECT_TRUE(task.MoveNext());
}

struct Ticked : Object, ITimerBehaviour {
  void TimerUpdate() override {}
};

TEST_F(TasksTest, TimerEntriesTickUnlessStoppedOrRemoved) {
  auto& timers = RequireManager<TimerManager>();
  // Adds the entry twice, which must not make it tick twice. The caller keeps the entry to read
  // its count.
  auto add = [&](const Handle<Object>& target) {
    auto info = std::make_shared<TimerInfo>("", target);
    timers.AddTimerEvent(*info);
    timers.AddTimerEvent(*info);
    return info;
  };
  auto target = std::make_shared<Ticked>();
  // `deaf` has the timer manager itself as its target, which gets no ticks.
  auto running = add(target), removed = add(target), stopped = add(target), deaf = add(timers);
  timers.RemoveTimerEvent(*removed);
  timers.StopTimerEvent(*stopped);
  RunFrames(90);
  // Resuming does not bring back an entry that was removed.
  timers.ResumeTimerEvent(*removed);
  timers.ResumeTimerEvent(*stopped);
  timers.StartTimer(2);
  RunFrames(50);
  timers.StopTimer();
  RunFrames(100);
  // `stopped` missed the first 90 frames and has 2 ticks against the 4 of `running`, so two fell
  // into that time and two after it.
  EXPECT_THAT((std::array{running->tick, removed->tick, stopped->tick, deaf->tick}), ElementsAre(4, 0, 2, 0));
}

TEST_F(TasksTest, APoolHandsOutItsCopiesLastInFirstOut) {
  // The pool is made with 2 copies, and the third Get() finds none and returns nil, although the
  // other number given is 9.
  Lua(R"(pools = LuaHelper.GetPoolManager()
         pool = pools:CreatePool('coins', 2, 9, Engine.SceneObject.New('coin'))
         a, b, none = pools:Get('coins'), pools:Get('coins'), pools:Get('coins'))");
  EXPECT_EQ(Lua("return a ~= b, a.activeInHierarchy, a.transform.parent.name, none"),
            "true, true, ObjectPool, nil");
  EXPECT_THAT(Log(),
              HasSubstr("No object available & cannot grow pool: coins\nNo object available in pool."));

  EXPECT_EQ(
      Lua("pools:Release('coins', b) pools:Release('coins', a) return b.activeSelf, pools:Get('coins') == a"),
      "false, true");
  // `a` is out of the pool and the wrong name keeps it out, so Clear() destroys `b` alone. The
  // frame lets that destruction happen.
  Lua("pool:ReturnObjectToPool('gems', a) pools:Get('gems') pool:Clear()");
  RunFrames();
  EXPECT_EQ(Lua("return Engine.IsLive(a), Engine.IsLive(b)"), "true, false");
  EXPECT_EQ(TakeErrors(),
            "Trying to add object to incorrect pool coins \nInvalid pool name specified: gems\n");
}

TEST_F(TasksTest, TheGenericPoolReportsADoubleRelease) {
  ObjectPool<int> pool(nullptr, nullptr);
  EXPECT_THROW(pool.Get(), Error);
  // The second release is reported but still stored, hence the count of 2.
  pool.Release(7);
  pool.Release(7);
  EXPECT_EQ(pool.countInactive(), 2);
  EXPECT_THAT(TakeErrors(), HasSubstr("already released to pool"));
}

}  // namespace
}  // namespace fenmo
