/*
 * Runs layers::CheckProject over a scratch copy of a small source tree, with files added or
 * changed, and compares the problems it returns with the expected text. An empty text means that
 * the tree passes. Most expectations hold the whole output, so an extra problem or another order
 * fails as surely as a missing one. The last test puts the same check to the project's own source
 * tree.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/layers/IncludeLayers.h"

namespace {

namespace fs = std::filesystem;

// Ends each problem with a newline, so no problems give "" and a failed comparison prints the
// complete list at once.
std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) out += l + "\n";
  return out;
}

// A copy of the small fixture tree in scratch, to add files to.
class IncludeLayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tmp = std::getenv("TOLVANE_TEST_TMP");
    // A fatal failure in SetUp also skips the test body, so remove_all below does not run on a
    // path built from an unset or empty variable.
    ASSERT_TRUE(tmp && *tmp);
    // Named after the running test, so tests in one process keep their trees apart. The folder is
    // emptied first, since a file left by an earlier run would be checked as part of the tree.
    root_ = fs::path(tmp) / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root_);
    fs::create_directories(root_);
    fs::copy(fs::path(TOLVANE_SOURCE_DIR) / "tests/tools/layers/fixture", root_, fs::copy_options::recursive);
  }
  // Replaces a file that exists, which is how tests swap a fixture's CMakeLists.txt. The unnamed
  // stream closes at the end of its statement, so the text is on disk before CheckProject reads
  // it.
  void Write(const std::string& rel, const std::string& text) {
    fs::create_directories((root_ / rel).parent_path());
    std::ofstream(root_ / rel) << text;
  }
  fs::path root_;
};

TEST_F(IncludeLayersTest, TheFixtureTreeLooksOnlyDownwards) {
  EXPECT_EQ(Joined(layers::CheckProject(root_)), "");
}

TEST_F(IncludeLayersTest, AnUpwardIncludeFails) {
  struct Case {
    const char* file;
    const char* text;
    const char* problem;
  };
  const Case cases[] = {
      {"engine/core/Bad.h", "#pragma once\n#include \"engine/ui/Widget.h\"\n",
       "engine/core/Bad.h:2: includes engine/ui/Widget.h: engine floor core stands below ui\n"},
      {"base/Bad.cpp", "  #  include \"app/Main.h\"  // reaching up\n",
       "base/Bad.cpp:1: includes app/Main.h: library base stands below app\n"},
      {"engine/host/Bad.h", "#include \"base/Store.h\"\n",
       "engine/host/Bad.h:1: includes base/Store.h: library engine stands below base\n"},
      {"base/store/Bad.h", "#include \"../../app/Main.h\"\n",
       "base/store/Bad.h:1: includes ../../app/Main.h: library base stands below app\n"},
      {"engine/ui/Bad.h", "#include <engine/host/Host.h>\n",
       "engine/ui/Bad.h:1: includes engine/host/Host.h: engine floor ui stands below host\n"},
      {"engine/extra/Thing.h", "#include \"engine/core/Object.h\"\n",
       "engine/extra: a folder the engine's floor order does not name\n"},
      {"engine/Loose.h", "#pragma once\n", "engine/Loose.h: a file beside the engine's floors, which no floor \".\" holds\n"},
      // Floors of any library; rooms of one floor see each other, not the floor above.
      {"base/keys/Bad.h", "#include \"base/Store.h\"\n",
       "base/keys/Bad.h:1: includes base/Store.h: base floor keys stands below .\n"},
      {"base/extra/Thing.h", "#pragma once\n", "base/extra: a folder the base's floor order does not name\n"},
      // A library below in the order that the links do not reach.
      {"side/Bad.h", "#include \"game/core/Core.h\"\n",
       "side/Bad.h:1: includes game/core/Core.h: library side does not link game/core\n"},
      // A library that links nothing includes nothing outside itself.
      {"game/core/Bad.h", "#include \"engine/core/Object.h\"\n",
       "game/core/Bad.h:1: includes engine/core/Object.h: library game/core does not link engine\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    Write(c.file, c.text);
    EXPECT_EQ(Joined(layers::CheckProject(root_)), c.problem);
    // Takes away the file but leaves its folder. The cases after engine/extra still expect their
    // own problem alone, so an empty unnamed folder must not be reported.
    fs::remove(root_ / c.file);
  }
  // Commented-out includes and system headers are not includes of the tree.
  Write("base/Quiet.h", "// #include \"app/Main.h\"\n#include <app/Missing.h>\n#include <vector>\n");
  // Angle brackets alone do not exempt an include: <engine/host/Host.h> is a problem in the cases
  // above, while <app/Missing.h> has to pass here.
  EXPECT_EQ(Joined(layers::CheckProject(root_)), "");
}

TEST_F(IncludeLayersTest, TheAllowListKeepsASeamUntilItGoes) {
  Write("base/Seam.cpp", "#include \"app/Main.h\"\n");
  Write("tools/layers/AllowedUpwardIncludes.txt",
        "# base calls the app until its seam lands\nbase/Seam.cpp -> app/Main.h  # why\n");
  EXPECT_EQ(Joined(layers::CheckProject(root_)), "");

  // An entry whose include is gone becomes a problem itself, so the list cannot keep permissions
  // that nothing uses.
  fs::remove(root_ / "base/Seam.cpp");
  EXPECT_EQ(Joined(layers::CheckProject(root_)),
            "base/Seam.cpp: the allowed upward include of app/Main.h is gone; drop it from the allow-list\n");

  // Without the arrow the line is reported by its number and yields no entry, hence one problem
  // and no second one about a missing include.
  Write("tools/layers/AllowedUpwardIncludes.txt", "base/Seam.cpp app/Main.h\n");
  EXPECT_EQ(Joined(layers::CheckProject(root_)),
            (root_ / "tools/layers/AllowedUpwardIncludes.txt").generic_string() +
                ":1: not \"File.cpp -> Header.h\"\n");
}

TEST_F(IncludeLayersTest, AMissingOrderIsAProblemNotAPass) {
  // A library with sub-folders and no floors.
  Write("engine/CMakeLists.txt", "# no floors named\ntolvane_library(engine SOURCES ${ENGINE_SOURCES})\n");
  auto problems = layers::CheckProject(root_);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("no list starting with tolvane_floors("), std::string::npos) << problems[0];

  // No build order at all.
  Write("CMakeLists.txt", "# nothing listed\n");
  // The engine's file without floors is still in place, yet one problem is expected: a missing
  // build order is to be reported alone.
  problems = layers::CheckProject(root_);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_NE(problems[0].find("no list starting with foreach(dir"), std::string::npos) << problems[0];
}

TEST_F(IncludeLayersTest, LinksReachThroughTheLibrariesTheyName) {
  // side names base in a variable; base links the engine, so side reaches it.
  Write("side/Deep.h", "#include \"engine/host/Host.h\"\n");
  EXPECT_EQ(Joined(layers::CheckProject(root_)), "");
  // Without the link, neither base nor the engine below it is reached.
  Write("side/CMakeLists.txt", "set(SIDE_DEPS)\ntolvane_floors(SIDE_SOURCES .)\ntolvane_library(side DEPS ${SIDE_DEPS})\n");
  // Emptying SIDE_DEPS also breaks the includes that the fixture's Side.h already had, so three
  // problems come back, Deep.h before Side.h.
  EXPECT_EQ(Joined(layers::CheckProject(root_)),
            "side/Deep.h:1: includes engine/host/Host.h: library side does not link engine\n"
            "side/Side.h:2: includes base/Store.h: library side does not link base\n"
            "side/Side.h:3: includes engine/core/Object.h: library side does not link engine\n");
}

TEST(IncludeLayers, TheProjectLooksOnlyDownwards) {
  EXPECT_EQ(Joined(layers::CheckProject(TOLVANE_SOURCE_DIR)), "");
}

}  // namespace
