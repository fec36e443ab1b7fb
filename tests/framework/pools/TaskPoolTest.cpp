#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/pools/TaskPool.h"

using namespace GameFramework;

namespace {

struct Job : PoolTaskBase {
  std::string Description() const override { return "task"; }
};

struct Log {
  std::vector<std::string> lines;
};

// An agent whose start answer is scripted per serial id.
struct Agent : ITaskAgent<Job> {
  Agent(Log* log, std::string name) : log(log), name(std::move(name)) {}
  float FreeWaitTimes() const override { return wait; }
  void SetFreeWaitTimes(float s) override { wait = s; }
  Job* Task() const override { return task; }
  void Initialize() override {}
  StartTaskStatus Start(Job* t) override {
    task = t;
    log->lines.push_back(name + " start " + std::to_string(t->SerialId()));
    if (t->SerialId() == waitOn) return StartTaskStatus::HasToWait;
    if (t->SerialId() == throwOn) throw std::runtime_error("agent failed to start");
    return StartTaskStatus::CanResume;
  }
  void Update(float, float) override { ++updates; }
  void Reset() override { task = nullptr; }
  void Shutdown() override { log->lines.push_back(name + " shutdown"); }
  Log* log;
  std::string name;
  float wait = 0;
  Job* task = nullptr;
  int waitOn = -1;
  int throwOn = -1;
  int updates = 0;
};

std::unique_ptr<Job> MakeTask(int id, int priority) {
  auto t = ReferencePool::Acquire<Job>();
  t->Initialize(id, priority);
  return t;
}

std::vector<int> WaitingIds(const TaskPool<Job>& pool) {
  std::vector<int> ids;
  for (auto& i : pool.GetAllTaskInfos())
    if (i.Status == TaskStatus::Todo) ids.push_back(i.SerialId);
  return ids;
}

}  // namespace

TEST(TaskPool, WaitingOrderIsPriorityThenArrival) {
  TaskPool<Job> pool;
  pool.AddTask(MakeTask(1, 0));
  pool.AddTask(MakeTask(2, 5));
  pool.AddTask(MakeTask(3, 5));
  pool.AddTask(MakeTask(4, 1));
  EXPECT_EQ(WaitingIds(pool), (std::vector<int>{2, 3, 4, 1}));
  pool.ChangeTaskPriority(3, 5);
  EXPECT_EQ(WaitingIds(pool), (std::vector<int>{2, 3, 4, 1}));
  pool.ChangeTaskPriority(1, 5);
  EXPECT_EQ(WaitingIds(pool), (std::vector<int>{2, 3, 1, 4}));
  EXPECT_FALSE(pool.RemoveTask(99));
  EXPECT_TRUE(pool.RemoveTask(3));
  EXPECT_EQ(WaitingIds(pool), (std::vector<int>{2, 1, 4}));
}

TEST(TaskPool, FreeAgentsTakeTasksByPriorityAndRetireDone) {
  Log log;
  TaskPool<Job> pool;
  pool.AddTask(MakeTask(1, 0));
  pool.AddTask(MakeTask(2, 9));
  pool.Update(0.1f, 0.1f);
  EXPECT_EQ(pool.WaitingTaskCount(), 2);  // no agents yet
  auto a = std::make_unique<Agent>(&log, "A");
  a->waitOn = 2;
  auto b = std::make_unique<Agent>(&log, "B");
  Agent* rb = b.get();
  pool.AddAgent(std::move(a));
  pool.AddAgent(std::move(b));
  EXPECT_THROW(pool.AddAgent(nullptr), GameFrameworkException);
  pool.Update(0.1f, 0.1f);
  // A cannot take 2 now: 2 keeps waiting and 1 goes to the next free agent.
  EXPECT_EQ(log.lines, (std::vector<std::string>{"A start 2", "B start 1"}));
  EXPECT_EQ(pool.WorkingAgentCount(), 1);
  EXPECT_TRUE(pool.HaveDownTask(1));
  rb->task->SetDone(true);
  pool.Update(0.1f, 0.1f);  // 1 retired, B freed behind A; A still waits on 2
  EXPECT_FALSE(pool.HaveDownTask(1));
  EXPECT_EQ(log.lines.back(), "A start 2");
  pool.Update(0.1f, 0.1f);  // the agent idle longest (B) goes first
  EXPECT_EQ(log.lines.back(), "B start 2");
  EXPECT_EQ(pool.WorkingAgentCount(), 1);
  EXPECT_EQ(pool.WaitingTaskCount(), 0);
}

TEST(TaskPool, PauseAndIdleExpiry) {
  Log log;
  TaskPool<Job> pool;
  pool.AddAgent(std::make_unique<Agent>(&log, "A"));
  pool.SetPaused(true);
  pool.Update(400, 400);
  EXPECT_EQ(pool.FreeAgentCount(), 1);
  pool.SetPaused(false);
  pool.Update(299, 299);
  EXPECT_EQ(pool.FreeAgentCount(), 1);
  pool.AddTask(MakeTask(1, 0));
  pool.Update(1, 1);  // takes the task: no expiry while working
  EXPECT_EQ(pool.WorkingAgentCount(), 1);
  pool.RemoveAllTasks();
  pool.Update(299.5f, 299.5f);  // counting restarted at 0 on return
  EXPECT_EQ(pool.FreeAgentCount(), 1);
  pool.Update(1, 1);
  EXPECT_EQ(pool.TotalAgentCount(), 0);
  EXPECT_EQ(log.lines.back(), "A shutdown");
}

// An agent whose start throws hands the failure to the owner's frame step and
// leaves the pool whole: the agent free, the task waiting for the next try.
TEST(TaskPool, AStartThatThrowsLeavesTheAgentFreeAndTheTaskWaiting) {
  Log log;
  TaskPool<Job> pool;
  auto agent = std::make_unique<Agent>(&log, "a");
  Agent* a = agent.get();
  a->throwOn = 7;
  pool.AddAgent(std::move(agent));
  pool.AddTask(MakeTask(7, 0));
  EXPECT_THROW(pool.Update(1, 1), std::runtime_error);
  EXPECT_EQ(pool.WorkingAgentCount(), 0);
  EXPECT_EQ(pool.FreeAgentCount(), 1);
  EXPECT_EQ(WaitingIds(pool), std::vector<int>{7});
  EXPECT_EQ(a->task, nullptr) << "the agent was reset";
  a->throwOn = -1;
  pool.Update(1, 1);  // the next frame starts it
  EXPECT_EQ(pool.WorkingAgentCount(), 1);
  EXPECT_TRUE(pool.HaveDownTask(7));
  EXPECT_EQ(pool.GetAllTaskInfos().front().Status, TaskStatus::Doing);
}
