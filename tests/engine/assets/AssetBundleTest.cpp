/*
 * Checks asset bundles end to end: AssetBundleWriter builds bytes in memory or on disk,
 * AssetBundle loads them back, and the loaded assets are compared with what was written. The
 * fixture resets the engine around each of its tests and collects error log lines, because a
 * refused load is seen as a null bundle plus a logged error. Loaded bundles are registered by
 * name, so a test has to unload one before it loads the same name again. Asynchronous loads and
 * read-ahead results arrive only when a frame is run. The later tests cover BundleWarm, the
 * ParsedJsonCache it fills, and how a path is cut down to an asset's short name.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>

#include "AssetTestUtil.h"
#include "engine/assets/AssetNames.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/AssetBundleManifest.h"
#include "engine/assets/AssetBundleWriter.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/BundleWarm.h"
#include "engine/assets/ByteReader.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/ParsedJsonCache.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture2D.h"
#include "engine/core/BackgroundJobs.h"
#include "engine/core/Debug.h"

using namespace engine;

namespace {

// Fixture for the bundle tests; errors_ holds only messages of type Error, in the order they were
// logged, so a test can count them or look at the first. Tests that check several failures clear
// it between cases.
class AssetsBundle : public ::testing::Test {
 protected:
  void SetUp() override {
    assettest::Reset();
    Debug::SetConsoleEnabled(false);
    // The callback captures this, so TearDown has to remove it by its id before the fixture object
    // is destroyed.
    listener_ = Debug::AddListener([this](const std::string& m, const std::string&, LogType t) {
      if (t == LogType::Error) errors_.push_back(m);
    });
  }
  void TearDown() override {
    Debug::RemoveListener(listener_);
    assettest::Reset();
  }

  // Bytes of a bundle with two texts in different folders, a 3x2 picture and two dependencies. The
  // name can be chosen because two loaded bundles may not share one. The build is checked with
  // EXPECT since ASSERT returns void and cannot be used in a function that returns a value.
  static std::vector<std::uint8_t> UiBundle(const std::string& name = "ui/home.prefab.pak3d") {
    AssetBundleWriter w(name);
    w.AddAsset("Assets/UI/Home.txt", "TextAsset", std::string("home text"));
    w.AddAsset("Assets/UI/Items/TaskItem.prefab.json", "TextAsset", std::string("task"));
    // Each pixel's colour encodes its position: (2, 1) becomes (200, 200, 7), so a flipped or
    // swapped axis shows up in the decoded texture.
    w.AddAsset("Assets/Textures/Dot.png", "Texture2D",
               assettest::MakePng(3, 2, [](int x, int y) { return Color32(x * 100, y * 200, 7, 255); }));
    w.AddDependency("uiatlas/common.spriteatlas.pak3d");
    w.AddDependency("font/main.pak3d");
    std::vector<std::uint8_t> out;
    EXPECT_TRUE(w.Build(out));
    return out;
  }

  std::vector<std::string> errors_;
  int listener_ = 0;
};

// WriteFile puts the 512 header bytes first and the bundle after them, so only a load at offset
// 512 finds it. The second argument of LoadFromFile is the expected CRC, and 0 asks for no check.
TEST_F(AssetsBundle, WrittenBundleLoadsAtAnOffsetAndFromMemoryAndListsItsDependencies) {
  auto dir = assettest::TempDir("offset");
  std::string path = (dir / "home.pak3d").string();
  std::vector<std::uint8_t> header(512, 0xA5);
  AssetBundleWriter w("ui/home.prefab.pak3d");
  w.AddAsset("Assets/UI/Home.txt", "TextAsset", std::string("home text"));
  w.AddDependency("uiatlas/common.spriteatlas.pak3d");
  w.AddDependency("font/main.pak3d");
  ASSERT_TRUE(w.WriteFile(path, header));

  // From the start of the file it is the header, not a bundle.
  EXPECT_EQ(AssetBundle::LoadFromFile(path), nullptr);
  ASSERT_FALSE(errors_.empty());

  AssetBundle* b = AssetBundle::LoadFromFile(path, 0, 512);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->bundleName(), "ui/home.prefab.pak3d");
  EXPECT_EQ(b->dependencies(), (std::vector<std::string>{"uiatlas/common.spriteatlas.pak3d", "font/main.pak3d"}));
  EXPECT_EQ(b->GetAllAssetNames(), std::vector<std::string>{"Assets/UI/Home.txt"});
  auto* text = b->LoadAsset<TextAsset>("Home");
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text(), "home text");
  EXPECT_EQ(text->Name(), "Home");
  EXPECT_EQ(b->LoadAsset<TextAsset>("Home"), text) << "a second load gives the same object";

  // The same bytes from memory: refused while the bundle of that name is loaded.
  std::ifstream f(path, std::ios::binary);
  std::vector<std::uint8_t> all((std::istreambuf_iterator<char>(f)), {});
  // Drops the 512 prefix bytes; the memory load takes no offset, and the CRC passed below has to
  // cover the bundle bytes alone.
  std::vector<std::uint8_t> bytes(all.begin() + 512, all.end());
  EXPECT_EQ(AssetBundle::LoadFromMemory(bytes), nullptr);
  // Unloading frees the bundle's name, without which the next load would be refused like the one
  // above. It also destroys the text object, so text must not be used from here on.
  b->Unload(true);
  AssetBundle* m = AssetBundle::LoadFromMemory(bytes, Crc32(bytes));
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->dependencies().size(), 2u);
  EXPECT_EQ(m->LoadAsset<TextAsset>("Home")->text(), "home text");
}

// Requests are queued and do their work in a later frame: before Frame() they are not done and
// give null, after it they hold the result. Done does not mean successful, so a caller has to
// check the pointer as well.
TEST_F(AssetsBundle, AsyncLoadsCompleteOnALaterFrame) {
  auto dir = assettest::TempDir("async");
  std::string path = (dir / "b.pak3d").string();
  std::vector<std::uint8_t> prefix(512, 0);
  auto bytes = UiBundle();
  {
    // The inner scope closes the stream, so all bytes have reached the file before the load is
    // requested.
    std::ofstream f(path, std::ios::binary);
    f.write(reinterpret_cast<const char*>(prefix.data()), 512);
    f.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  auto req = AssetBundle::LoadFromFileAsync(path, 0, 512);
  EXPECT_FALSE(req->IsDone());
  EXPECT_EQ(req->assetBundle(), nullptr);
  assettest::Frame();
  ASSERT_TRUE(req->IsDone());
  AssetBundle* b = req->assetBundle();
  ASSERT_NE(b, nullptr);

  auto assetReq = b->LoadAssetAsync<TextAsset>("TaskItem");
  EXPECT_FALSE(assetReq->IsDone());
  assettest::Frame();
  ASSERT_TRUE(assetReq->IsDone());
  ASSERT_NE(assetReq->asset(), nullptr);
  EXPECT_EQ(static_cast<TextAsset*>(assetReq->asset())->text(), "task");

  // A second async load of the same bundle completes without a bundle.
  auto again = AssetBundle::LoadFromMemoryAsync(bytes);
  assettest::Frame();
  EXPECT_TRUE(again->IsDone());
  EXPECT_EQ(again->assetBundle(), nullptr);

  // A request whose bundle goes away before it runs ends empty.
  auto orphan = b->LoadAssetAsync("Home");
  b->Unload(true);
  assettest::Frame();
  EXPECT_TRUE(orphan->IsDone());
  EXPECT_EQ(orphan->asset(), nullptr);
  // The finished request does not keep handing out the unloaded bundle: it gave b earlier and
  // gives null now.
  EXPECT_EQ(req->assetBundle(), nullptr);
}

// A name matches when it equals the end of the asset's path, starting at a folder boundary, either
// in full or without its extension; case may differ. For Assets/UI/Items/TaskItem.prefab.json,
// "Items/TaskItem" matches, while "tems/TaskItem" starts inside a folder name and
// "Items/TaskItem.prefab" cuts only half of the double extension. An empty name finds nothing.
TEST_F(AssetsBundle, AssetsAreFoundByPathTailOrStemExactCaseFirst) {
  AssetBundle* b = AssetBundle::LoadFromMemory(UiBundle());
  ASSERT_NE(b, nullptr);
  struct Case {
    const char* name;
    bool found;
  };
  for (const Case& c : std::initializer_list<Case>{{"TaskItem", true},
                                                   {"taskitem", true},
                                                   {"TaskItem.prefab.json", true},
                                                   {"Items/TaskItem", true},
                                                   {"UI/Items/TaskItem.prefab.json", true},
                                                   {"Assets/UI/Items/TaskItem", true},
                                                   {"items/TASKITEM.prefab.json", true},
                                                   {"Textures/Dot.png", true},
                                                   {"textures/dot", true},
                                                   {"Textures/Dot.jpg", false},
                                                   {"Items/TaskItem.prefab", false},
                                                   {"Item", false},
                                                   {"skItem", false},
                                                   {"tems/TaskItem", false},
                                                   {"", false}}) {
    EXPECT_EQ(b->LoadAsset(c.name) != nullptr, c.found) << c.name;
  }
  // Type decides between assets of one name.
  EXPECT_EQ(b->LoadAsset<Texture2D>("Home"), nullptr);
  EXPECT_NE(b->LoadAsset<TextAsset>("Home"), nullptr);
}

// Row 0 is the top of the picture: (1, 0) reads (100, 0, 7) and (2, 1) reads (200, 200, 7). Asking
// for a Sprite where the bundle holds a texture wraps the whole picture, sharing the texture
// object that was already loaded.
TEST_F(AssetsBundle, TexturesDecodeTopRowFirstAndLoadAsWholeSprites) {
  AssetBundle* b = AssetBundle::LoadFromMemory(UiBundle());
  auto* tex = b->LoadAsset<Texture2D>("Dot");
  ASSERT_NE(tex, nullptr);
  EXPECT_EQ(tex->width(), 3);
  EXPECT_EQ(tex->height(), 2);
  EXPECT_EQ(Color32(tex->GetPixel(2, 1)), Color32(200, 200, 7, 255));
  EXPECT_EQ(Color32(tex->GetPixel(1, 0)), Color32(100, 0, 7, 255));
  auto* sprite = b->LoadAsset<Sprite>("Dot");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->texture(), tex);
  EXPECT_EQ(sprite->rect(), Rect(0, 0, 3, 2));
  EXPECT_EQ(sprite->Name(), "Dot");
  // The sprite made from the texture is remembered, so repeated loads give the same pointer.
  EXPECT_EQ(b->LoadAsset<Sprite>("Dot"), sprite);
  EXPECT_EQ(b->LoadAllAssets<Texture2D>().size(), 1u);
  // The three assets that were written are counted; the sprite derived from Dot does not add a
  // fourth.
  EXPECT_EQ(b->LoadAllAssets().size(), 3u);
}

// Ref turns false once its object is destroyed and does not keep the object alive, which lets the
// test watch both ways of unloading. Unload(false) destroys the bundle but leaves its loaded
// objects behind as orphans.
TEST_F(AssetsBundle, UnloadWithObjectsDestroysThemWithoutKeepsThemUntilUnusedAssetsAreFreed) {
  AssetBundle* b = AssetBundle::LoadFromMemory(UiBundle("a"));
  Ref<Object> kept(b->LoadAsset("Home"));
  Ref<AssetBundle> bundle(b);
  b->Unload(false);
  EXPECT_FALSE(bundle);
  EXPECT_TRUE(kept);
  // The count is 1 because only Home was loaded; the bundle's other two assets never became
  // objects. It is freed although kept still refers to it.
  EXPECT_EQ(AssetStore::FreeOrphans(), 1u);
  EXPECT_FALSE(kept);

  b = AssetBundle::LoadFromMemory(UiBundle("a"));
  Ref<Object> gone(b->LoadAsset("Home"));
  AssetBundle::UnloadAllAssetBundles(true);
  EXPECT_FALSE(gone);
  EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
}

// Each case spoils one part of a valid bundle and expects null plus exactly one error line, so a
// refusal is neither silent nor reported twice.
TEST_F(AssetsBundle, DamagedBundlesAreRefusedWithALogLine) {
  const auto good = UiBundle();
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
  };
  std::vector<Case> cases;
  cases.push_back({"empty", {}});
  // The cuts fall in different parts of the layout: 3 and 10 lie inside the 16-byte header, 17 is
  // one byte into the bundle's name, and 40 lands in the entry count, which starts at 16 + 2 + 20
  // = 38.
  for (std::size_t cut : {3u, 10u, 17u, 40u}) {
    cases.push_back({"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + cut)});
  }
  cases.push_back({"truncated payload", std::vector<std::uint8_t>(good.begin(), good.end() - 5)});
  // Gives a copy of the good bytes with one bit turned over, so each case differs from a valid
  // bundle in a single place.
  auto flip = [&](std::size_t at) {
    auto b = good;
    b[at] ^= 0x40;
    return b;
  };
  cases.push_back({"bad magic", flip(0)});
  cases.push_back({"bad version", flip(4)});
  cases.push_back({"payload byte", flip(good.size() - 1)});
  auto huge = good;
  // All four bytes set make the largest 32-bit size, far more than the file holds, so the loader
  // has to compare the size with the bytes it was given before using it.
  huge[8] = huge[9] = huge[10] = huge[11] = 0xFF;  // table size
  cases.push_back({"table size", huge});
  // An entry whose offset points past the data, with a fixed-up data checksum kept valid.
  AssetBundleWriter w("x");
  w.AddAsset("a", "TextAsset", std::string("abc"));
  std::vector<std::uint8_t> small;
  w.Build(small);
  // offset field of the first entry: header 16 + name(2+1) + count 4 + name(2+1) + type(2+9) + compression 1.
  auto badOffset = small;
  // The sum is 38, the first byte of the offset field. A change to the table layout or to the
  // names "x", "a" and "TextAsset" moves it, and this index and the one for compression must
  // follow.
  badOffset[16 + 3 + 4 + 3 + 11 + 1] = 0x10;
  cases.push_back({"entry offset", badOffset});
  auto badCompression = small;
  // Byte 37, directly before the offset, set to a value the loader does not accept as a
  // compression kind.
  badCompression[16 + 3 + 4 + 3 + 11] = 2;
  cases.push_back({"compression", badCompression});

  for (auto& c : cases) {
    errors_.clear();
    EXPECT_EQ(AssetBundle::LoadFromMemory(c.bytes), nullptr) << c.what;
    EXPECT_EQ(errors_.size(), 1u) << c.what;
  }
  // Flipping the lowest bit gives a value that can never equal the real CRC, whatever the bundle
  // holds.
  EXPECT_EQ(AssetBundle::LoadFromMemory(good, Crc32(good) ^ 1), nullptr) << "a CRC that does not match";
  // The unchanged small bundle loads, which shows that the two cases built from it fail because of
  // their edited byte.
  EXPECT_NE(AssetBundle::LoadFromMemory(small), nullptr);
  EXPECT_EQ(AssetBundle::LoadFromFile("/nonexistent/bundle.pak3d"), nullptr);
  EXPECT_EQ(AssetBundle::LoadFromFile((assettest::TempDir("short") / "x").string(), 0, 1 << 20), nullptr);
}

// Separates three kinds of failure by their message: a path that cannot be opened as a regular
// file, an offset past the end, and bytes that are no bundle. A directory and a named pipe count
// as unopenable.
TEST_F(AssetsBundle, AFileThatCannotBeReadAsABundleSaysWhyAndNeverStalls) {
  auto dir = assettest::TempDir("file-errors");
  const auto good = UiBundle();
  const std::string file = (dir / "home.pak3d").string();
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before the loads below.
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(good.data()),
                                               static_cast<std::streamsize>(good.size()));
  const std::string pipe = (dir / "pipe.pak3d").string();
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);  // nobody writes it: a blocking open would hang
  // An offset equal to the size is still allowed and leaves zero bytes, so it ends as an invalid
  // bundle; size + 1 is the first offset reported as past the end.
  const std::uint64_t size = good.size();
  struct Case {
    std::string path;
    std::uint64_t offset;
    std::string error;
  } cases[] = {
      {(dir / "missing.pak3d").string(), 0,
       "AssetBundle: cannot load " + (dir / "missing.pak3d").string() + ": cannot open file"},
      {file, size + 1, "AssetBundle: cannot load " + file + ": offset " + std::to_string(size + 1) +
                           " lies past the end of the file"},
      {file, size, "AssetBundle: " + file + " is not a valid asset bundle"},
      {dir.string(), 0, "AssetBundle: cannot load " + dir.string() + ": cannot open file"},
      {pipe, 0, "AssetBundle: cannot load " + pipe + ": cannot open file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path + " at " + std::to_string(c.offset));
    errors_.clear();
    EXPECT_EQ(AssetBundle::LoadFromFile(c.path, 0, c.offset), nullptr);
    // ASSERT, because the next line reads errors_[0].
    ASSERT_EQ(errors_.size(), 1u);
    // Only the beginning is compared, so the message may go on with further detail.
    EXPECT_EQ(errors_[0].substr(0, c.error.size()), c.error);
  }
  // The whole file read, byte for byte, at any offset inside it.
  AssetBundle* b = AssetBundle::LoadFromFile(file, Crc32(good));
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->LoadAsset<TextAsset>("Home")->text(), "home text");
}

// The manifest is written as JSON into a bundle and read back, so the answers checked here come
// from the loaded copy rather than from m.
TEST_F(AssetsBundle, ManifestListsDependenciesVariantsAndHashes) {
  AssetBundleManifest m;
  m.AddBundle("data/config.pak3d", "", Hash128::Compute(std::vector<std::uint8_t>{1, 2}), {});
  m.AddBundle("ui/home.pak3d", "", Hash128::Parse("00112233445566778899aabbccddeeff"), {"uiatlas/common.pak3d", "font/main.pak3d"});
  m.AddBundle("uiatlas/common.pak3d", "", {}, {"textures/shared.pak3d", "ui/home.pak3d"});  // a cycle back
  m.AddBundle("textures/shared.pak3d", "", {}, {"font/main.pak3d"});
  m.AddBundle("textures/hd", "hd", {}, {});
  // Two variants share one name and count as separate bundles, listed as name, dot, variant; with
  // the four plain ones that makes six.
  m.AddBundle("textures/hd", "sd", {}, {});

  AssetBundleWriter w("tolvane");
  w.AddAsset("AssetBundleManifest", "AssetBundleManifest", m.ToJson());
  AssetBundle* b = AssetBundle::LoadFromMemory([&] {
    std::vector<std::uint8_t> out;
    w.Build(out);
    return out;
  }());
  ASSERT_NE(b, nullptr);
  auto* loaded = b->LoadAsset<AssetBundleManifest>("AssetBundleManifest");
  ASSERT_NE(loaded, nullptr);
  // The walk goes depth first and names each bundle once: home leads to common, common to shared,
  // shared to font/main. Home's own entry for font/main is then a repeat, and common's link back
  // to home is dropped, so the cycle ends and the start is not its own dependency. A breadth-first
  // walk would put font/main second.
  EXPECT_EQ(loaded->GetAllDependencies("ui/home.pak3d"),
            (std::vector<std::string>{"uiatlas/common.pak3d", "textures/shared.pak3d", "font/main.pak3d"}));
  EXPECT_EQ(loaded->GetDirectDependencies("ui/home.pak3d"),
            (std::vector<std::string>{"uiatlas/common.pak3d", "font/main.pak3d"}));
  // Unknown names give empty results, here an empty list and below an invalid hash, not an error
  // the caller must handle.
  EXPECT_TRUE(loaded->GetAllDependencies("unknown").empty());
  EXPECT_EQ(loaded->GetAllAssetBundlesWithVariant(), (std::vector<std::string>{"textures/hd.hd", "textures/hd.sd"}));
  EXPECT_EQ(loaded->GetAllAssetBundles().size(), 6u);
  EXPECT_EQ(loaded->GetAssetBundleHash("ui/home.pak3d").ToString(), "00112233445566778899aabbccddeeff");
  EXPECT_EQ(loaded->GetAssetBundleHash("data/config.pak3d"), m.GetAssetBundleHash("data/config.pak3d"));
  EXPECT_FALSE(loaded->GetAssetBundleHash("unknown").isValid());

  // In order: no text, a top level that is not an object, bundles that is not an array, an entry
  // without a name, and a dependency that is not a string. One wrong entry refuses the whole
  // manifest.
  for (const char* bad : {"", "[]", "{\"bundles\":3}", "{\"bundles\":[{}]}", "{\"bundles\":[{\"name\":\"a\",\"dependencies\":[1]}]}"}) {
    std::string s = bad;
    EXPECT_EQ(AssetBundleManifest::FromJson("m", std::vector<std::uint8_t>(s.begin(), s.end())), nullptr) << bad;
  }
}

}  // namespace

// Bundles read ahead at a loading point (BundleWarm) and parsed documents kept.
class BundleWarmTest : public AssetsBundle {
 protected:
  // The base SetUp has to be called by hand since this one overrides it; it resets the engine and
  // installs the error listener. TearDown is inherited.
  void SetUp() override {
    AssetsBundle::SetUp();
    dir_ = assettest::TempDir("warm");
  }

  // A layout bundle whose text says `word`; every word gives the same size.
  // It was written a while ago unless fresh.
  std::string Write(const std::string& file, const std::string& word, bool fresh = false) {
    // The bundle name is fixed whatever the file is called, so two files from Write cannot be
    // loaded at the same time.
    AssetBundleWriter w("ui/menu.prefab.pak3d");
    w.AddAsset("Assets/UI/Menu.prefab.json", "GameObject", R"({"name": ")" + word + R"(", "components": []})");
    w.AddAsset("Assets/UIAtlas/Menu.spriteatlas.json", "SpriteAtlas",
               std::string(R"({"texture": "Sheet", "sprites": [{"name": "dot", "rect": [0, 0, 2, 2]}]})"));
    w.AddAsset("Assets/UIAtlas/Sheet.png", "Texture2D",
               assettest::MakePng(2, 2, [](int, int) { return Color32(1, 2, 3, 255); }));
    w.AddAsset("Assets/UI/Note.txt", "TextAsset", word);
    const std::string path = (dir_ / file).string();
    EXPECT_TRUE(w.WriteFile(path, std::vector<std::uint8_t>(64, 0)));
    // Read-ahead bytes are kept only for a file that was not modified just now, so the time is
    // moved back 30 seconds to let the warm tests find them.
    if (!fresh) std::filesystem::last_write_time(path, std::filesystem::file_time_type::clock::now() - std::chrono::seconds(30));
    return path;
  }

  // Frames until the read ahead has come back.
  static void SettleWarm() {
    BackgroundJobs::Instance().WaitIdle();
    assettest::Frame();
  }

  std::filesystem::path dir_;
};

TEST_F(BundleWarmTest, AWarmedBundleLoadsFromItsReadAheadWithItsLayoutAndSheetParsedOnTheWorker) {
  const std::string path = Write("menu.pak3d", "first");
  BundleWarm::Start(path, 64);
  BundleWarm::Start(path, 64);  // asked twice while under way: one read
  EXPECT_EQ(BundleWarm::KeptCount(), 0u);  // kept from a later frame on
  SettleWarm();
  ASSERT_EQ(BundleWarm::KeptCount(), 1u);
  const std::size_t parsedBefore = ParsedJsonCache::KeptCount();
  // The two parsed documents are the layout and the atlas sheet; the picture and the plain text
  // are not JSON documents to parse.
  EXPECT_EQ(parsedBefore, 2u);

  AssetBundle* b = AssetBundle::LoadFromFile(path, 0, 64);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(BundleWarm::KeptCount(), 0u);  // taken once
  // The layout and the atlas are both called Menu, so the requested type decides which one is
  // loaded.
  auto* tpl = b->LoadAsset<ObjectTemplate>("Menu");
  ASSERT_NE(tpl, nullptr);
  EXPECT_EQ(tpl->json().value("name", ""), "first");
  auto* atlas = b->LoadAsset<SpriteAtlas>("Menu");
  ASSERT_NE(atlas, nullptr);
  EXPECT_NE(atlas->GetSprite("dot"), nullptr);
  // Both documents came from the worker's parse: nothing new was parsed.
  EXPECT_EQ(ParsedJsonCache::KeptCount(), parsedBefore);
  EXPECT_TRUE(errors_.empty());
}

TEST_F(BundleWarmTest, AFileChangedOrDamagedAfterItsReadAheadLoadsWhatIsOnTheDiskNow) {
  // Rewritten with the same size after the read ahead: the new bytes load.
  const std::string path = Write("menu.pak3d", "first");
  BundleWarm::Start(path, 64);
  SettleWarm();
  ASSERT_EQ(BundleWarm::KeptCount(), 1u);
  std::filesystem::remove(path);
  // Same length and a newer time: the size alone would not reveal the change, and serving the kept
  // bytes would give "first".
  Write("menu.pak3d", "later", true);
  AssetBundle* b = AssetBundle::LoadFromFile(path, 0, 64);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->LoadAsset<TextAsset>("Note")->text(), "later");
  EXPECT_EQ(b->LoadAsset<ObjectTemplate>("Menu")->json().value("name", ""), "later");
  // The damaged file carries the same bundle name, so without this unload its refusal below could
  // come from the name and not from the damage.
  b->Unload(true);

  // Damaged before the read ahead: nothing is kept, and the load reports it.
  const std::string damaged = Write("damaged.pak3d", "first");
  {
    // Opening for both reading and writing keeps the contents; only the third byte from the end is
    // replaced, and leaving the scope closes the file before it is read ahead.
    std::fstream f(damaged, std::ios::in | std::ios::out | std::ios::binary);
    f.seekp(-3, std::ios::end);
    f.put('\x7f');
  }
  BundleWarm::Start(damaged, 64);
  SettleWarm();
  EXPECT_EQ(BundleWarm::KeptCount(), 0u);
  EXPECT_EQ(AssetBundle::LoadFromFile(damaged, 0, 64), nullptr);
  EXPECT_FALSE(errors_.empty());

  // A file written just now is parsed ahead, but its bytes are read again.
  const std::string fresh = Write("fresh.pak3d", "fresh", true);
  BundleWarm::Start(fresh, 64);
  SettleWarm();
  EXPECT_EQ(BundleWarm::KeptCount(), 0u);
  // The text parsed next equals the layout Write made for this word, byte for byte. The count
  // staying the same shows it was already in the cache, although the file's bytes were not kept.
  const std::size_t kept = ParsedJsonCache::KeptCount();
  EXPECT_NE(ParsedJsonCache::Parse(std::string_view(R"({"name": "fresh", "components": []})")), nullptr);
  EXPECT_EQ(ParsedJsonCache::KeptCount(), kept);

  // A missing file is left to its load too.
  BundleWarm::Start((dir_ / "missing.pak3d").string());
  SettleWarm();
  EXPECT_EQ(BundleWarm::KeptCount(), 0u);
}

// The cache is keyed by the text itself: parsing an equal text gives the same document pointer
// while it is kept. Comparing pointers is how the test tells a kept document from a new parse.
TEST(ParsedJsonCacheTest, ATextIsParsedOnceWhileKeptAndTheOldestGoPastTheBudget) {
  engine::ResetForTests();
  const std::string text = R"({"a": [1, 2, 3]})";
  auto first = ParsedJsonCache::Parse(std::string_view(text));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ParsedJsonCache::Parse(std::string_view(text)), first);
  EXPECT_EQ((*first)["a"][2], 3);

  // Not JSON: null and not kept.
  EXPECT_EQ(ParsedJsonCache::Parse(std::string_view("{not json")), nullptr);
  EXPECT_EQ(ParsedJsonCache::KeptCount(), 1u);

  // Texts past the budget push the least recently used out.
  const std::string big(ParsedJsonCache::kBudgetBytes / 2, ' ');
  auto bigDoc = [&](char c) { return big + "[\"" + std::string(1, c) + "\"]"; };
  auto x = ParsedJsonCache::Parse(std::string_view(bigDoc('x')));
  // This use makes x the oldest entry, so y pushes out x and the small text stays. Without it the
  // small text would be the first to go.
  EXPECT_EQ(ParsedJsonCache::Parse(std::string_view(text)), first);  // used again: the newest
  ParsedJsonCache::Parse(std::string_view(bigDoc('y')));
  EXPECT_LE(ParsedJsonCache::KeptBytes(), ParsedJsonCache::kBudgetBytes);
  EXPECT_EQ(ParsedJsonCache::Parse(std::string_view(text)), first);
  EXPECT_NE(ParsedJsonCache::Parse(std::string_view(bigDoc('x'))), x);  // it had gone: parsed anew
  engine::ResetForTests();
  EXPECT_EQ(ParsedJsonCache::KeptCount(), 0u);
}

TEST(AssetNamesStem, OnlyTheExtensionAndTheSourceKindAreCut) {
  struct Case {
    const char* path;
    const char* stem;
  };
  for (const Case& c : std::initializer_list<Case>{{"ui/icon.hd.png", "icon.hd"},
                                                   {"UI/Items/TaskItem.prefab.json", "TaskItem"},
                                                   {"scene/Main.scene.json", "Main"},
                                                   {"config/LevelConfig.json", "LevelConfig"},
                                                   {"Dot", "Dot"},
                                                   {".hidden", ".hidden"},
                                                   {"a/.prefab.json", ".prefab"},
                                                   {"Materials/UIGray.mat.json", "UIGray"},
                                                   {"UIAtlas/Common.spriteatlas.json", "Common"}}) {
    EXPECT_EQ(engine::AssetNames::Stem(c.path), c.stem) << c.path;
  }
}
