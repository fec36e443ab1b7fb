/*
 * Gives each test a process of its own making: SetUp resets global state, registers the modules,
 * points the engine at an emptied scratch folder and starts collecting log lines. AddBundle then
 * writes bundle files and gathers, in step, their list lines in entries and their dependencies in
 * manifest. StartPipeline turns both into a running resources module, so bundles have to be added
 * before it, because the list text is read once at that moment. After that Frame drives engine and
 * module, and Lines and Count read the collected log under the lock that the listener also takes.
 */
#include "tests/resources/ResFixture.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <fstream>

#include "engine/assets/AssetBundleWriter.h"
#include "engine/core/Application.h"
#include "engine/host/Engine.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/MsgDispatcher.h"
#include "framework/UpdateManager.h"
#include "framework/settings/AppSetting.h"
#include "framework/files/FileManager.h"
#include "framework/settings/FrameworkSettings.h"
#include "framework/ciphers/KeywordEncryption.h"
#include "framework/ciphers/MD5Utils.h"
#include "framework/ciphers/XXTEAHelper.h"
#include "framework/services/Seam.h"
#include "tests/support/ProcessReset.h"
#include "resources/AssetBundleManager.h"
#include "resources/LoadHelper.h"
#include "resources/ResourceSdkServices.h"
#include "resources/ResourcesRegistration.h"
#include "resources/StreamingBundleServices.h"
#include "resources/VersionMondule.h"
#include "tests/support/SaveFolders.h"

namespace restest {

namespace fs = std::filesystem;
using namespace GameFramework;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// Green rises by one per pixel and wraps at 256, so neighbouring pixels can be told apart: Png(4,
// 4, 1, 2, 3) gives greens 2 to 17 in row order.
Bytes Png(int w, int h, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
  for (int i = 0; i < w * h; ++i) {
    px[i * 4] = r;
    px[i * 4 + 1] = static_cast<std::uint8_t>(g + i);
    px[i * 4 + 2] = b;
    px[i * 4 + 3] = 255;
  }
  int len = 0;
  unsigned char* mem = stbi_write_png_to_mem(px.data(), w * 4, w, h, 4, &len);
  Bytes out(mem, mem + len);
  // The encoder allocated this buffer itself, so it goes back through the library's own macro,
  // after the bytes were copied out.
  STBIW_FREE(mem);
  return out;
}

std::string AtlasSheet(const std::string& texture, const std::string& spriteJson) {
  return R"({"texture": ")" + texture + R"(", "sprites": [)" + spriteJson + "]}";
}

void ResFixture::SetUp() {
  rm = nullptr;
  entries.clear();
  deps.clear();
  testsupport::ResetProcess();
  RegisterResourceModules();

  const char* base = std::getenv("TOLVANE_TEST_TMP");
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  root = fs::path(base ? base : "/tmp/tolvane-resources-test") / (std::string(info->test_suite_name()) + "." + info->name());
  // Leftovers of an earlier run, or of the first half of a test that calls SetUp twice, would
  // otherwise be read as content.
  testsupport::RemoveSaveFolder(root);
  streaming = root / "sa";
  fs::create_directories(streaming);
  engine::ApplicationSettings app;
  app.persistentDataPath = (root / "pd").string();
  app.streamingAssetsPath = streaming.string();
  engine::Application::Configure(app);
  engine::Engine::EnsureSystems();
  AppSetting::SetMineGameName("Tolvane");
  manifest = std::make_unique<engine::AssetBundleManifest>();
  // The listener captures this, so TearDown has to remove it before the fixture is destroyed.
  listener_ = engine::Debug::AddThreadedListener([this](const std::string& m, const std::string&, engine::LogType t) {
    std::lock_guard g(lock_);
    lines_.push_back({t, m});
  });
}

// The asset bundle manager was given a bare pointer to the manifest, so the manifest is released
// only after the process reset.
void ResFixture::TearDown() {
  engine::Debug::RemoveThreadedListener(listener_);
  testsupport::ResetProcess();
  manifest.reset();
}

fs::path ResFixture::GameDir() const { return streaming / "Android" / "Tolvane"; }

void ResFixture::AddBundle(const std::string& name, const std::vector<Asset>& assets,
                           const std::vector<std::string>& dependencies, bool enciphered,
                           const std::vector<std::string>& scenes) {
  engine::AssetBundleWriter w(name);
  for (const auto& a : assets) w.AddAsset(a.name, a.type, a.bytes);
  for (const auto& s : scenes) w.AddScene(s, R"({"name": "Root"})");
  Bytes built;
  ASSERT_TRUE(w.Build(built));
  Bytes stored = built;
  // Two stored forms: names under data/ are encrypted whole, while the others keep their bytes
  // behind 512 filler bytes, so a 1000-byte bundle is stored as 1512.
  if (enciphered && name.rfind("data/", 0) == 0) {
    stored = Tools::XXTEAHelper::Encrypt(built, FrameworkSettings::Instance().cipherKey10);
  } else if (enciphered) {
    stored.assign(512, 'h');
    stored.insert(stored.end(), built.begin(), built.end());
  }
  fs::path file = GameDir() / name;
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(stored.data()),
                                              static_cast<std::streamsize>(stored.size()));
  // Digest and size describe the stored bytes, as a check of the file on disk needs, while the
  // manifest hash below is taken from the bundle before enciphering.
  entries[name] = name + "|" + name + "|" + MD5Utils::MD5Bytes(stored.data(), stored.size()) + "|" +
                  std::to_string(stored.size()) + "|1";
  manifest->AddBundle(name, "", engine::Hash128::Compute(built), dependencies);
}

std::string ResFixture::ListText(bool enciphered, const std::string& seed) const {
  std::string text = enciphered ? "1|1.0.0|0|" + seed : "1|1.0.0";
  // The map hands out its lines sorted by bundle name, whatever the order of the AddBundle calls.
  for (const auto& [name, line] : entries) text += "\n" + line;
  return text + "\n";
}

void ResFixture::StartPipeline(bool enciphered, const std::string& seed) {
  auto service = std::make_shared<StreamingBundleServices>();
  service->ReadStreamingPatchManifest(ListText(enciphered, seed));
  AssetBundleManager::Initialize();
  AssetBundleManager::SetAssetBundleManifestObject(manifest.get());
  rm = GameFrameEntry::GetModule<ResourcesModule>();
  rm->bundleServices = service;
  rm->Init({});
}

void ResFixture::Frame() {
  engine::Engine::Step();
  // Until StartPipeline or a test sets rm, a frame steps the engine alone.
  if (rm) rm->Update(0, 0);
}

std::vector<std::string> ResFixture::Lines(engine::LogType type) {
  std::lock_guard g(lock_);
  std::vector<std::string> out;
  for (auto& [t, m] : lines_)
    if (t == type) out.push_back(m);
  return out;
}

int ResFixture::Count(const std::string& fragment) {
  std::lock_guard g(lock_);
  int n = 0;
  for (auto& [t, m] : lines_)
    if (m.find(fragment) != std::string::npos) ++n;
  return n;
}

void ResFixture::ClearLines() {
  std::lock_guard g(lock_);
  lines_.clear();
}

}  // namespace restest
