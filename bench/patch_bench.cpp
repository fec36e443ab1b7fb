// deps: net tolvane_test_httpd CURL::libcurl OpenSSL::Crypto
#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <openssl/evp.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/BackgroundJobs.h"
#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/net/WebRequestManager.h"
#include "framework/ciphers/MD5Utils.h"
#include "framework/files/GamePath.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "net/patch/PatchDefine.h"
#include "net/patch/PatchHelper.h"
#include "net/patch/PatchManager.h"
#include "tests/support/QuietCoreServices.h"
#include "tests/support/ServerProcess.h"

// Two core patches through the patch module, download and MD5 checks
// together, each beside libcurl plus OpenSSL's MD5 alone on the same files: a
// large one (ten 5 MB files) and one of 106 small files (2 KiB to 330 KiB, 7
// MB in all, the size of the game's own bundles), whose reference keeps its
// connection alive as a real client does. The worst main-thread frame of a
// patch run is a counter: its wall time, and the main thread's own time in it
// (what a busy machine's other processes do not add to).

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace CommonGameModule::Patch;

// One patch the server offers: the app's package name and the files' sizes.
struct PatchSet {
  std::string package, folder;
  std::vector<std::size_t> sizes;
  std::size_t Total() const {
    std::size_t n = 0;
    for (auto s : sizes) n += s;
    return n;
  }
};

const PatchSet& Large() {
  static const PatchSet set{"com.bench", "core", std::vector<std::size_t>(10, 5u << 20)};
  return set;
}

const PatchSet& Small() {
  static const PatchSet set = [] {
    PatchSet p{"com.bench.small", "small", {}};
    double size = 2048;
    for (int i = 0; i < 106; ++i, size *= 1.05) p.sizes.push_back(static_cast<std::size_t>(size));
    return p;
  }();
  return set;
}

fs::path Root() { return fs::temp_directory_path() / ("tolvane-patch-bench-" + std::to_string(getpid())); }
std::string Stored(int i) { return "f" + std::to_string(i); }

void Offer(const PatchSet& set) {
  const fs::path dir = Root() / "content/patch" / set.folder / "2";
  fs::create_directories(dir);
  std::string list = "2|v2";
  for (std::size_t i = 0; i < set.sizes.size(); ++i) {
    std::string bytes(set.sizes[i], '\0');
    for (std::size_t b = 0; b < bytes.size(); ++b) bytes[b] = static_cast<char>('a' + (b / 4096 + i) % 26);
    std::ofstream(dir / Stored(static_cast<int>(i)), std::ios::binary) << bytes;
    list += "\nb" + std::to_string(i) + ".pak3d|" + Stored(static_cast<int>(i)) + "|" +
            GameFramework::MD5Utils::MD5Bytes(bytes.data(), bytes.size()) + "|" + std::to_string(bytes.size()) + "|2";
  }
  std::ofstream(dir / "ABFiles.txt", std::ios::binary) << list;
  const fs::path app = Root() / "content/patch" / set.package / "1.0";
  fs::create_directories(app);
  std::ofstream(app / "AppVersionInfo.txt")
      << R"({"CoreResVersion": 2, "CoreResURL": ")" << set.folder << R"(/", "CommonResVersion": 0})";
}

struct BenchServer {
  BenchServer() {
    Offer(Large());
    Offer(Small());
    server = std::make_unique<testsupport::ServerProcess>(
        testsupport::ServerProcess::Program(TOLVANE_BENCH_BINARY_DIR),
        testsupport::ServerProcess::Options{(Root() / "content").string(), (Root() / "game.db").string(), {}});
    server->Start();
  }
  ~BenchServer() {
    server.reset();
    std::error_code ec;
    fs::remove_all(Root(), ec);
  }
  std::unique_ptr<testsupport::ServerProcess> server;
};

testsupport::ServerProcess& Server() {
  static BenchServer s;
  return *s.server;
}

void FreshDevice(const PatchSet& set) {
  engine::ResetForTests();
  GameFramework::TestResets::RunAll();
  engine::Debug::SetConsoleEnabled(false);
  std::error_code ec;
  fs::remove_all(Root() / "device", ec);
  engine::EngineSettings s;
  s.headless = true;
  s.application.persistentDataPath = (Root() / "device/persist").string();
  s.application.streamingAssetsPath = (Root() / "device/streaming").string();
  engine::Engine::Init(s);
  GameFramework::TestResets::Run("GamePath");
  GameFramework::TestResets::Run("PatchDefine");
  GameFramework::AppSetting::SetMineGameName("Tolvane");
  testsupport::InstallFake<testsupport::QuietFoundation>(GameFramework::FoundationServices());
  auto& app = testsupport::InstallFake<testsupport::QuietSdkApp>(GameFramework::SdkAppServices());
  app.packageName = set.package;
  app.versionName = "1.0";
  const fs::path list = GameFramework::AppSetting::StreamingAssetsURL() + "ABFiles.txt";
  fs::create_directories(list.parent_path());
  std::ofstream(list) << "1|v1";
}

// The main thread's own time, which a busy machine's other work does not add to.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// paced: frames come every 1/60 s as in a window, so a frame's share of the transfer is what it can be.
void RunPatch(benchmark::State& state, const PatchSet& set, bool paced = false) {
  auto& server = Server();
  double worstMs = 0, worstCpuMs = 0, waitMs = 0, frameMs = 0;
  std::int64_t frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    FreshDevice(set);
    const std::string base = server.Url("/patch");
    auto m = PatchManager::Create(base, base, PatchProcess::V2);
    int code = -1;
    m->PatchUpdateOverEventHandler = [&](int c) { code = c; };
    state.ResumeTiming();
    m->StartBackDownPatch();
    auto nextFrame = Clock::now();
    while (code < 0) {
      // Between frames: the transfers' sockets or the digests get their moment; the frame takes what came.
      const auto w0 = Clock::now();
      if (paced) {
        nextFrame += std::chrono::microseconds(16667);
        std::this_thread::sleep_until(nextFrame);
      } else {
        engine::WebRequestManager::Instance().WaitForActivity(1);
        if (engine::WebRequestManager::Instance().ActiveCount() == 0) engine::BackgroundJobs::Instance().WaitFinished(1);
      }
      const auto t0 = Clock::now();
      waitMs += std::chrono::duration<double, std::milli>(t0 - w0).count();
      ++frames;
      const double c0 = ThreadCpuMs();
      engine::Engine::Step(1.0 / 60.0);
      worstCpuMs = std::max(worstCpuMs, ThreadCpuMs() - c0);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      frameMs += ms;
      worstMs = std::max(worstMs, ms);
    }
    if (code != 1) state.SkipWithError("the patch was not adopted");
  }
  state.counters["worst_frame_ms"] = worstMs;
  state.counters["worst_frame_cpu_ms"] = worstCpuMs;
  // Frames of a run, and the share of its time spent in frames and between them.
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  state.counters["in_frames_ms"] = frameMs / static_cast<double>(state.iterations());
  state.counters["between_frames_ms"] = waitMs / static_cast<double>(state.iterations());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.Total()));
}
void BM_Patch50MB(benchmark::State& state) { RunPatch(state, Large()); }
BENCHMARK(BM_Patch50MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
// The same patch under a window's 60 frames a second.
void BM_Patch50MBAt60Fps(benchmark::State& state) { RunPatch(state, Large(), true); }
BENCHMARK(BM_Patch50MBAt60Fps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_Patch106SmallFiles(benchmark::State& state) { RunPatch(state, Small()); }
BENCHMARK(BM_Patch106SmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

std::size_t ToFile(char* data, std::size_t size, std::size_t n, void* file) {
  return std::fwrite(data, size, n, static_cast<std::FILE*>(file));
}

std::string Md5OfFile(const std::string& path) {
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  EVP_DigestInit_ex(ctx, EVP_md5(), nullptr);
  std::ifstream in(path, std::ios::binary);
  std::vector<char> buf(1 << 16);
  while (in.read(buf.data(), static_cast<std::streamsize>(buf.size())) || in.gcount() > 0)
    EVP_DigestUpdate(ctx, buf.data(), static_cast<std::size_t>(in.gcount()));
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  EVP_DigestFinal_ex(ctx, md, &len);
  EVP_MD_CTX_free(ctx);
  std::string hex;
  char two[3];
  for (unsigned int i = 0; i < len; ++i) {
    std::snprintf(two, sizeof two, "%02x", md[i]);
    hex += two;
  }
  return hex;
}

// keepAlive: one handle for every file, so its connection is used again.
void CurlPlusMd5(benchmark::State& state, const PatchSet& set, bool keepAlive) {
  auto& server = Server();
  fs::create_directories(Root() / "curl");
  for (auto _ : state) {
    CURL* c = nullptr;
    for (std::size_t i = 0; i < set.sizes.size(); ++i) {
      const std::string name = Stored(static_cast<int>(i));
      const std::string target = (Root() / "curl" / name).string();
      std::FILE* f = std::fopen(target.c_str(), "wb");
      if (!c) c = curl_easy_init();
      const std::string url = server.Url("/patch/" + set.folder + "/2/" + name);
      curl_easy_setopt(c, CURLOPT_URL, url.c_str());
      curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, ToFile);
      curl_easy_setopt(c, CURLOPT_WRITEDATA, f);
      if (curl_easy_perform(c) != CURLE_OK) state.SkipWithError("curl failed");
      if (!keepAlive) curl_easy_cleanup(c), c = nullptr;
      std::fclose(f);
      benchmark::DoNotOptimize(Md5OfFile(target));
    }
    if (c) curl_easy_cleanup(c);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * set.Total()));
}

void BM_CurlPlusMd5_50MB(benchmark::State& state) { CurlPlusMd5(state, Large(), false); }
BENCHMARK(BM_CurlPlusMd5_50MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_CurlPlusMd5_106SmallFiles(benchmark::State& state) { CurlPlusMd5(state, Small(), true); }
BENCHMARK(BM_CurlPlusMd5_106SmallFiles)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

}  // namespace

BENCHMARK_MAIN();
