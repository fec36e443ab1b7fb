// deps: net tolvane_test_httpd CURL::libcurl
#include <benchmark/benchmark.h>
#include <curl/curl.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/host/Engine.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebRequestManager.h"
#include "framework/services/TestResets.h"
#include "net/download/DownloadManager.h"
#include "net/web/WebRequestManager.h"
#include "tests/support/ServerProcess.h"

// The network layer against the loopback server process: a large download
// through the download manager beside libcurl alone, the main thread's worst
// frame while twenty downloads stream, and the request manager's own cost per
// frame with twenty agents busy; a file:// read, as the start reads its local
// files.

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kBig = 100u << 20;
constexpr std::size_t kMedium = 8u << 20;

fs::path Root() { return fs::temp_directory_path() / ("tolvane-net-bench-" + std::to_string(getpid())); }

// One server for the whole program, over a content folder made here; both go
// when the program ends.
struct BenchServer {
  BenchServer() {
    fs::create_directories(Root() / "content");
    for (auto [name, size] : {std::pair{"big.bin", kBig}, std::pair{"medium.bin", kMedium}}) {
      std::ofstream out(Root() / "content" / name, std::ios::binary);
      std::string block(1 << 20, 'z');
      for (std::size_t done = 0; done < size; done += block.size()) out.write(block.data(), block.size());
    }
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

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void FreshEngine() {
  engine::ResetForTests();
  GameFramework::TestResets::RunAll();
  engine::Debug::SetConsoleEnabled(false);
  engine::Engine::Init(engine::EngineSettings{});
}

void Frame() {
  engine::WebRequestManager::Instance().WaitAndPoll(1);
  engine::Engine::Step(1.0 / 60.0);
}

void BM_DownloadManager100MB(benchmark::State& state) {
  auto& server = Server();
  FreshEngine();
  const std::string target = (Root() / "dm.bin").string();
  for (auto _ : state) {
    auto* d = GameFramework::DownloadManager::Instance();
    bool done = false;
    d->DownloadSuccess.Add(GameFramework::DownloadManager::Handler<GameFramework::DownloadSuccessEventArgs>(
        [&](GameFramework::DownloadManager&, const GameFramework::DownloadSuccessEventArgs&) { done = true; }));
    d->AddDownload(target, server.Url("/big.bin"));
    while (!done) Frame();
    d->DownloadSuccess.Clear();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBig));
}
BENCHMARK(BM_DownloadManager100MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

std::size_t ToFile(char* data, std::size_t size, std::size_t count, void* file) {
  return std::fwrite(data, size, count, static_cast<std::FILE*>(file)) * size;
}

void BM_CurlAlone100MB(benchmark::State& state) {
  auto& server = Server();
  const std::string url = server.Url("/big.bin");
  const std::string target = (Root() / "curl.bin").string();
  for (auto _ : state) {
    std::FILE* f = std::fopen(target.c_str(), "wb");
    CURL* c = curl_easy_init();
    curl_easy_setopt(c, CURLOPT_URL, url.c_str());
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, ToFile);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, f);
    if (curl_easy_perform(c) != CURLE_OK) state.SkipWithError("curl failed");
    curl_easy_cleanup(c);
    std::fclose(f);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * kBig));
}
BENCHMARK(BM_CurlAlone100MB)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// The longest frame (the engine's step: transfer poll, helpers, file writes,
// events) while twenty downloads stream; the rest of a 60 Hz frame is slept.
void BM_WorstFrameTwentyDownloads(benchmark::State& state) {
  auto& server = Server();
  FreshEngine();
  double worst = 0, worstAfterStart = 0, worstCpu = 0, worstStreamingCpu = 0;
  std::int64_t frames = 0;
  std::vector<double> times;
  for (auto _ : state) {
    auto* d = GameFramework::DownloadManager::Instance();
    int done = 0;
    d->DownloadSuccess.Add(GameFramework::DownloadManager::Handler<GameFramework::DownloadSuccessEventArgs>(
        [&](GameFramework::DownloadManager&, const GameFramework::DownloadSuccessEventArgs&) { ++done; }));
    for (int i = 0; i < 20; ++i)
      d->AddDownload((Root() / ("twenty-" + std::to_string(i))).string(), server.Url("/medium.bin"));
    while (done < 20) {
      const auto start = Clock::now();
      const double cpuStart = ThreadCpuMs();
      engine::Engine::Step(1.0 / 60.0);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      const double cpu = ThreadCpuMs() - cpuStart;
      worstCpu = std::max(worstCpu, cpu);
      if (frames > 0) worstStreamingCpu = std::max(worstStreamingCpu, cpu);
      worst = std::max(worst, ms);
      if (frames > 0) worstAfterStart = std::max(worstAfterStart, ms);
      times.push_back(ms);
      ++frames;
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    d->DownloadSuccess.Clear();
  }
  std::sort(times.begin(), times.end());
  state.counters["worst_frame_ms"] = worst;
  // The main thread's own time in its worst frame: on a loaded machine the
  // wall clock also counts the time other processes held the core.
  state.counters["worst_frame_cpu_ms"] = worstCpu;
  state.counters["worst_streaming_frame_cpu_ms"] = worstStreamingCpu;
  // The frame that starts the twenty (files, handles, connections) apart.
  state.counters["worst_streaming_frame_ms"] = worstAfterStart;
  state.counters["p99_frame_ms"] = times.empty() ? 0 : times[times.size() * 99 / 100];
  state.counters["frames"] = static_cast<double>(frames);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * 20 * kMedium));
}
BENCHMARK(BM_WorstFrameTwentyDownloads)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// The request manager's own step (pool, agents, time-outs) with twenty agents
// waiting on replies that do not come.
void BM_RequestManagerStepTwentyAgents(benchmark::State& state) {
  auto& server = Server();
  server.SetFaults(R"({"faults": [{"path": "/held", "kind": "hang", "ms": 60000}]})");
  FreshEngine();
  auto* m = GameFramework::WebRequestManager::Instance();
  m->SetTimeout(1e9f);  // busy for the whole measurement
  for (int i = 0; i < 20; ++i) {
    m->AddWebRequest(server.Url("/held"), [](int, GameFramework::GameFrameworkEventArgs*) {});
    Frame();
  }
  if (m->WorkingAgentCount() != 20) state.SkipWithError("the twenty agents are not busy");
  for (auto _ : state) m->Update();
  m->RemoveAllWebRequests();
  server.ClearFaults();
}
BENCHMARK(BM_RequestManagerStepTwentyAgents)->Unit(benchmark::kMicrosecond);

// A file:// read whole, from its start to its end in the next poll, into
// memory: the start reads its lists and small bundles this way.
void BM_FileUrlRead(benchmark::State& state) {
  const fs::path file = Root() / ("read-" + std::to_string(state.range(0)) + ".bin");
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << std::string(static_cast<std::size_t>(state.range(0)), 'r');
  const std::string url = "file://" + file.string();
  auto& web = engine::WebRequestManager::Instance();
  for (auto _ : state) {
    auto req = engine::WebRequest::Get(url);
    req->SendWebRequest();
    web.Poll();
    if (req->DownloadData().size() != static_cast<std::size_t>(state.range(0))) state.SkipWithError("short read");
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
  std::error_code ec;
  fs::remove(file, ec);
  fs::remove(file.parent_path(), ec);  // only when nothing else is left in it
}
BENCHMARK(BM_FileUrlRead)->Arg(4 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

}  // namespace
