// --player: a player's records written into a fresh data folder before the
// start, enciphered as the game reads them; a file that is not a plain list
// of the game's records writes nothing.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "app/PlayerRecords.h"
#include "game/foundation/data/EncryptedFileHelper.h"

namespace {

namespace fs = std::filesystem;

// Empties the folder first, so leftovers of an earlier run cannot satisfy or spoil an exists
// check. Each name must be unique among the tests, since a second call with the same one wipes the
// first one's files.
fs::path Scratch(const std::string& name) {
  const char* base = std::getenv("TOLVANE_TEST_TMP");
  const fs::path dir = fs::path(base ? base : "/tmp/tolvane-app-test") / name;
  fs::remove_all(dir);
  fs::create_directories(dir / "data");
  return dir;
}

// Opened as binary so the enciphered bytes reach the helper unchanged. A missing file reads as no
// bytes rather than failing here.
std::string Deciphered(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  using Helper = GameFramework::EncryptedFileHelper;
  return Helper::DecryptText(Helper::Bytes(raw.begin(), raw.end()));
}

TEST(PlayerRecords, EachRecordLandsEncipheredUnderItsKey) {
  const fs::path dir = Scratch("player-good");
  // The temporary stream closes at the end of this statement, so the text is on disk before it is
  // read back.
  std::ofstream(dir / "player.json") << R"({"LevelManager": {"curleveIndex": 40}, "EndlessLevelManager": {"isAlreadyUnlock": true}})";
  const auto player = tolvane_app::ReadPlayerRecords((dir / "player.json").string());
  ASSERT_EQ(player.error, "");
  // TaskManager has no record in the file: the player may hold fewer records than the game keeps,
  // but no others.
  EXPECT_EQ(tolvane_app::CheckPlayerRecordKeys(player, {"EndlessLevelManager", "LevelManager", "TaskManager"}), "");
  EXPECT_EQ(tolvane_app::WritePlayerRecords(player, (dir / "data").string()), "");
  // The source has a space after the colon and the expected text has none, so the record is
  // written as compact JSON and not copied character for character.
  EXPECT_EQ(Deciphered(dir / "data/LocalFile/Tolvane/LevelManager.txt"), R"({"curleveIndex":40})");
  EXPECT_EQ(Deciphered(dir / "data/LocalFile/Tolvane/EndlessLevelManager.txt"), R"({"isAlreadyUnlock":true})");
}

TEST(PlayerRecords, AFileThatIsNotPlainRecordsIsRefusedAndWritesNothing) {
  struct Case {
    // Also names the case's scratch folder, so it must be unique and fit for a path.
    const char* name;
    const char* text;  // nullptr: no file
    const char* message;
  } cases[] = {
      {"missing", nullptr, "cannot read"},
      {"folder", "", "it is not a file"},
      {"not-json", "{\"LevelManager\": ", "is not a JSON object"},
      {"a-list", "[1, 2]", "is not a JSON object"},
      {"path-key", R"({"LevelManager": {}, "../../escape": {}})", "'../../escape' is not a plain name"},
      {"empty-key", R"({"": {}})", "'' is not a plain name"},
      {"not-a-record", R"({"LevelManager": {}, "EndlessLevelManager": 3})", "'EndlessLevelManager' is not a JSON object"},
  };
  for (const auto& c : cases) {
    const fs::path dir = Scratch(std::string("player-") + c.name);
    // An empty text stands for a folder in the file's place; a null one leaves player.json absent.
    if (c.text && !*c.text)
      fs::create_directories(dir / "player.json");
    else if (c.text)
      std::ofstream(dir / "player.json") << c.text;
    const auto player = tolvane_app::ReadPlayerRecords((dir / "player.json").string());
    EXPECT_NE(player.error.find(c.message), std::string::npos) << c.name << ": " << player.error;
    // Refusal is all or nothing: in the path-key case LevelManager is valid by itself, yet it must
    // not survive beside the bad key.
    EXPECT_TRUE(player.records.empty()) << c.name;
    EXPECT_FALSE(fs::exists(dir / "data/LocalFile")) << c.name << ": nothing is written";
    EXPECT_FALSE(fs::exists(dir / "escape.txt")) << c.name;
  }
}

TEST(PlayerRecords, AKeyTheGameDoesNotKeepIsNamed) {
  const fs::path dir = Scratch("player-unknown");
  std::ofstream(dir / "player.json") << R"({"LevelManager": {}, "LevelManagr": {}})";
  const auto player = tolvane_app::ReadPlayerRecords((dir / "player.json").string());
  // Reading accepts any plain name; the misspelt key is caught only by the check against the
  // game's list.
  ASSERT_EQ(player.error, "");
  EXPECT_EQ(tolvane_app::CheckPlayerRecordKeys(player, {"LevelManager"}),
            "--player: 'LevelManagr' is not a record the game keeps");
}

// Each record is held against the game's fresh record of its key: the same
// fields, each of the same JSON kind (any number where a number is).
TEST(PlayerRecords, AFieldTheFreshRecordLacksOrHoldsAsAnotherKindIsNamed) {
  // The empty and null values matter here. A null hint accepts a list, an empty prices accepts the
  // key a, and an empty levels accepts numbers, whereas box has a field and so refuses opened. The
  // single entry of days is the pattern for every entry given, which is how days[1].day is found
  // to be a text.
  const std::string fresh =
      R"({"curleveIndex": 1, "coinNum": 0, "isUnlock": false, "name": "", "levels": [], "days": [{"day": 0}],)"
      R"( "box": {"open": false}, "hint": null, "prices": {}})";
  // Answers with an empty text for any other key, which means no fresh record to compare with.
  const auto freshOf = [&](const std::string& key) { return key == "LevelManager" ? fresh : std::string(); };
  const struct {
    const char* record;
    const char* message;  // empty: the record passes
  } cases[] = {
      {R"({"curleveIndex": 40, "coinNum": 12.5, "isUnlock": true, "levels": [3, 4], "days": [{"day": 2}]})", ""},
      {R"({"hint": [1], "prices": {"a": 1}, "box": {}})", ""},
      {R"({"curleveIndex": "forty"})", "in the record 'LevelManager', 'curleveIndex' is a text, the game keeps a number there"},
      {R"({"curleveIndx": 3})", "in the record 'LevelManager', 'curleveIndx' is not a field of it"},
      {R"({"isUnlock": 1})", "'isUnlock' is a number, the game keeps true or false there"},
      {R"({"coinNum": null})", "'coinNum' is null, the game keeps a number there"},
      {R"({"levels": {"a": 1}})", "'levels' is an object, the game keeps a list there"},
      {R"({"box": {"opened": true}})", "'box.opened' is not a field of it"},
      {R"({"days": [{"day": 1}, {"day": "two"}]})", "'days[1].day' is a text, the game keeps a number there"},
  };
  const fs::path dir = Scratch("player-fields");
  for (const auto& c : cases) {
    // All cases share one folder, so each rewrites player.json. The EndlessLevelManager record has
    // no fresh record, and its unknown field must pass without a message.
    std::ofstream(dir / "player.json", std::ios::trunc)
        << R"({"EndlessLevelManager": {"anything": 1}, "LevelManager": )" << c.record << "}";
    const auto player = tolvane_app::ReadPlayerRecords((dir / "player.json").string());
    ASSERT_EQ(player.error, "");
    const std::string why = tolvane_app::CheckPlayerRecordFields(player, freshOf);
    // Rows that pass also leave fields out: the first has no name or box, so a missing field is no
    // error.
    if (*c.message == '\0') {
      EXPECT_EQ(why, "") << c.record;
      continue;
    }
    // The message must open with the option and the file's path, so the player can tell which file
    // to correct; the row's own fragment is looked for separately.
    EXPECT_NE(why.find("--player: " + (dir / "player.json").string() + ": "), std::string::npos) << why;
    EXPECT_NE(why.find(c.message), std::string::npos) << c.record << ": " << why;
  }
}

}  // namespace
