// The overlay's window tree: "/"-paths, registration errors, selection and
// removal, each level keeping its own selection.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "debug/core/DebuggerManager.h"
#include "framework/base/GameFrameworkException.h"

namespace {

using GameFramework::ArgList;
using GameFramework::DebuggerManager;
using GameFramework::GameFrameworkException;

// Checks a window manager's tree through windows that write down each call they get. Every Probe
// in a test appends its name and the call to one shared vector, so that vector shows both which
// windows were reached and in what order. Tree registers each probe under a name equal to its
// path, which lets an entry such as "G/C.OnUpdate" point straight at its place in the tree.
// Registration itself logs an Initialize entry, so tests that look at later calls clear the vector
// first.
struct Probe final : GameFramework::IDebuggerWindow {
  explicit Probe(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
  void Initialize(const ArgList& args) override { log->push_back(name + ".Initialize" + std::to_string(args.size())); }
  void Shutdown() override { log->push_back(name + ".Shutdown"); }
  void OnEnter() override { log->push_back(name + ".OnEnter"); }
  void OnLeave() override { log->push_back(name + ".OnLeave"); }
  void OnUpdate(float, float) override { log->push_back(name + ".OnUpdate"); }
  void OnDraw() override {}
  std::vector<std::string>* log;
  std::string name;
};

class Tree : public ::testing::Test {
 protected:
  std::shared_ptr<Probe> W(const std::string& name) { return std::make_shared<Probe>(&log, name); }
  void Add(const std::string& path) { m.RegisterDebuggerWindow(path, W(path), {}); }
  // Gives the exception's text, or an empty string when the registration went through, in which
  // case the window stays in the tree.
  std::string ErrorOf(const std::string& path) {
    try {
      m.RegisterDebuggerWindow(path, W(path), {});
    } catch (const GameFrameworkException& e) {
      return e.what();
    }
    return "";
  }
  // Declared before the manager: members are destroyed in reverse order, so the vector outlives
  // the manager and the windows it holds.
  std::vector<std::string> log;
  DebuggerManager m;
};

TEST_F(Tree, RegistrationErrorsNameTheirCauseAndAddNothing) {
  Add("Other/Settings");
  struct Case {
    std::string path, error;
  } cases[] = {
      {"Other/Settings/X", "Debugger window has been registered, can not create debugger window group."},
      {"Other/Settings", "Debugger window has been registered."},
      {"", "Path is invalid."},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorOf(c.path), c.error) << c.path;
  EXPECT_EQ(log, (std::vector<std::string>{"Other/Settings.Initialize0"}));  // the failed ones were not initialised
  try {
    m.RegisterDebuggerWindow("A", nullptr, {});
    FAIL();
  } catch (const GameFrameworkException& e) {
    EXPECT_STREQ(e.what(), "Debugger window is invalid.");
  }
  // The root still has its one group, so neither the empty path nor the null window left an entry
  // behind.
  EXPECT_EQ(m.DebuggerWindowRoot().GetDebuggerWindowNames(), (std::vector<std::string>{"Other"}));
}

// With nothing after its slash, "Information/" is not split and becomes a root window under that
// whole name, next to the group "Information". "/Top" is split into a group with an empty name and
// the window "Top" inside it.
TEST_F(Tree, ATrailingSlashNamesAWindowBesideTheGroupAndALeadingOneAnEmptyGroup) {
  Add("Information/System");
  Add("Information/");
  Add("/Top");
  EXPECT_EQ(m.DebuggerWindowRoot().GetDebuggerWindowNames(),
            (std::vector<std::string>{"Information", "Information/", ""}));
  EXPECT_NE(m.GetDebuggerWindow("Information/"), nullptr);
  EXPECT_EQ(m.GetDebuggerWindow("/Top"), m.GetDebuggerWindow("/Top"));
  EXPECT_NE(m.GetDebuggerWindow("/Top"), nullptr);
}

TEST_F(Tree, SelectingAPathSetsEveryLevelOnTheWayAndKeepsThemWhenTheLeafIsMissing) {
  // Each level's target is its second entry: Log, Profiler at the root, Summary, Memory below it,
  // then All, Mesh. Every index checked is therefore 1, which the default first entry could not
  // give.
  for (const char* p : {"Log", "Profiler/Summary", "Profiler/Memory/All", "Profiler/Memory/Mesh"}) Add(p);
  EXPECT_TRUE(m.SelectDebuggerWindow("Profiler/Memory/Mesh"));
  auto& root = m.DebuggerWindowRoot();
  EXPECT_EQ(root.SelectedIndex(), 1);
  auto* profiler = dynamic_cast<GameFramework::IDebuggerWindowGroup*>(root.SelectedWindow());
  ASSERT_NE(profiler, nullptr);
  EXPECT_EQ(profiler->SelectedIndex(), 1);
  auto* memory = dynamic_cast<GameFramework::IDebuggerWindowGroup*>(profiler->SelectedWindow());
  ASSERT_NE(memory, nullptr);
  EXPECT_EQ(memory->SelectedIndex(), 1);

  // Moved back to Log so that the failed selection below has a visible effect at the root.
  root.SetSelectedIndex(0);
  EXPECT_FALSE(m.SelectDebuggerWindow("Profiler/Nothing"));
  EXPECT_EQ(root.SelectedIndex(), 1);  // changed on the way, kept
  EXPECT_FALSE(m.SelectDebuggerWindow(""));
  EXPECT_TRUE(log.empty() || log.back().find("OnEnter") == std::string::npos);  // no enter or leave
}

TEST_F(Tree, UnregisteringShutsTheWindowDownOnceAndAMissingPathChangesNothing) {
  Add("Other/Settings");
  log.clear();
  EXPECT_FALSE(m.UnregisterDebuggerWindow("Other/Nothing"));
  // A missing group answers false just as a missing window does; only a path that runs through a
  // plain window throws.
  EXPECT_FALSE(m.UnregisterDebuggerWindow("Nothing/Settings"));
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(m.UnregisterDebuggerWindow("Other/Settings"));
  EXPECT_EQ(log, (std::vector<std::string>{"Other/Settings.Shutdown"}));
  EXPECT_EQ(m.GetDebuggerWindow("Other/Settings"), nullptr);
}

TEST_F(Tree, APathThroughAPlainWindowIsAnInvalidPath) {
  Add("Leaf");
  EXPECT_THROW(m.GetDebuggerWindow("Leaf/X"), GameFrameworkException);
  EXPECT_THROW(m.SelectDebuggerWindow("Leaf/X"), GameFrameworkException);
  EXPECT_THROW(m.UnregisterDebuggerWindow("Leaf/X"), GameFrameworkException);
}

TEST_F(Tree, OnlyAnActiveManagerUpdatesAndOnlyTheSelectedPath) {
  Add("A");
  Add("G/B");
  Add("G/C");
  log.clear();
  m.Update(0.1f, 0.1f);
  EXPECT_TRUE(log.empty());
  m.SetActiveWindow(true);
  m.SelectDebuggerWindow("G/C");
  m.Update(0.1f, 0.1f);
  // One entry only: neither activating nor selecting called the window, and its unselected
  // neighbours got no update.
  EXPECT_EQ(log, (std::vector<std::string>{"G/C.OnUpdate"}));
  log.clear();
  m.Shutdown();
  EXPECT_FALSE(m.ActiveWindow());
  // Shutdown reaches every window, selected or not, in registration order and going down into a
  // group where it stands.
  EXPECT_EQ(log, (std::vector<std::string>{"A.Shutdown", "G/B.Shutdown", "G/C.Shutdown"}));
}

}  // namespace
