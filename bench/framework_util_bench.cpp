// deps: framework
// Throughput of the utilities that sit on every save and load.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/SaveFolder.h"
#include "framework/files/FileManager.h"
#include "framework/json/Json.h"
#include "framework/ciphers/MD5Utils.h"
#include "framework/ciphers/XXTEAHelper.h"

using namespace GameFramework;
using namespace GameFramework::Tools;

namespace {

// Measures encryption, file saving, JSON reading and hashing on generated data. Bytes and
// PrefsText build the same input on every run, so results can be compared, and the single-utility
// benchmarks prepare it outside the timed loop. The level-end benchmark instead builds new records
// for each frame and reports by hand only the time spent in the save calls.
std::vector<uint8_t> Bytes(size_t n) {
  std::vector<uint8_t> b(n);
  // The cast keeps the low eight bits: i = 2 gives 269, stored as 13.
  for (size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(i * 131 + 7);
  return b;
}

struct Pref {
  std::string key;
  std::string value;
  int type = 0;
  // Ties each JSON name to its member, which lets the same struct be written by ToJson and read
  // back by the typed ToObject.
  static constexpr auto JsonFields() {
    return std::make_tuple(JsonField("key", &Pref::key), JsonField("value", &Pref::value),
                           JsonField("type", &Pref::type));
  }
};
struct Prefs {
  std::vector<Pref> datas;
  static constexpr auto JsonFields() { return std::make_tuple(JsonField("datas", &Prefs::datas)); }
};

// A preferences record of about the given size in bytes.
std::string PrefsText(size_t size) {
  Prefs p;
  std::string text;
  for (int i = 0; text.size() < size; ++i) {
    p.datas.push_back({"key_" + std::to_string(i), "value of entry " + std::to_string(i * 7), i % 5});
    // The text is refreshed only after entries 0, 256, 512 and so on, because serialising the
    // whole list for each entry would take quadratic time. It therefore grows in steps of 256
    // entries.
    if (i % 256 == 0) text = Json::ToJson(p);
  }
  return Json::ToJson(p);
}

void BM_XXTEAEncrypt(benchmark::State& state) {
  auto data = Bytes(static_cast<size_t>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(XXTEAHelper::Encrypt(data, std::string("lumavine")));
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_XXTEAEncrypt)->Arg(4096)->Arg(1 << 20);

void BM_XXTEADecrypt(benchmark::State& state) {
  // Encrypted once, before timing, with the same key the loop decrypts with.
  auto enc = XXTEAHelper::Encrypt(Bytes(static_cast<size_t>(state.range(0))), std::string("lumavine"));
  for (auto _ : state) benchmark::DoNotOptimize(XXTEAHelper::Decrypt(enc, std::string("lumavine")));
  state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_XXTEADecrypt)->Arg(1 << 20);

void BM_SafeSave100KB(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "tolvane-bench-save";
  std::filesystem::create_directories(dir);
  std::string path = (dir / "LevelManager").string();
  std::string text = PrefsText(100 * 1024);
  auto bytes = XXTEAHelper::Encrypt(std::vector<uint8_t>(text.begin(), text.end()), std::string("kestra"));
  for (auto _ : state) benchmark::DoNotOptimize(FileManager::Instance().SaveFileBytesSafe(path, bytes));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
  RemoveSaveFolder(dir);
}
BENCHMARK(BM_SafeSave100KB)->Unit(benchmark::kMicrosecond);

// The frame that ends a level: about 17 record saves, each a changed record.
// Arg 1 keeps the disk busy with another writer flushing 8 MB at a time; Arg 2
// is the reference: each save waits until it is flushed in place (as saves did
// in the frame before the writer thread).
// Manual time is the main thread's wall time in the frame; frames are 1/60 s
// apart, as in play. Goal: 2 ms idle, 4 ms busy (ratio_to_goal below 1).
void BM_LevelEndSaveFrame(benchmark::State& state) {
  const bool busy = state.range(0) == 1, waits = state.range(0) == 2;
  // The process id keeps two runs at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("tolvane-bench-frame-" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Atomic because the main thread sets it while the disk thread polls it.
  std::atomic<bool> stop{false};
  std::thread disk;
  if (busy)
    disk = std::thread([&] {
      const std::vector<uint8_t> block = Bytes(8u << 20);
      const std::string other = (dir / "other.bin").string();
      while (!stop) {
        std::FILE* f = std::fopen(other.c_str(), "wb");
        if (!f) break;
        std::fwrite(block.data(), 1, block.size(), f);
        // Must come before fsync, which only covers data that has already left the stdio buffer.
        std::fflush(f);
        ::fsync(::fileno(f));
        std::fclose(f);
      }
    });
  const std::string key = "kestra";
  int round = 0;
  double worst = 0;
  for (auto _ : state) {
    std::vector<std::vector<uint8_t>> records;
    for (int r = 0; r < 17; ++r) {
      std::string text = PrefsText(static_cast<size_t>(256 + r * 200));
      // The round number makes every frame's records differ from the last frame's, so no save
      // repeats the bytes already in its file.
      text += std::to_string(round);
      records.push_back(XXTEAHelper::Encrypt(std::vector<uint8_t>(text.begin(), text.end()), key));
    }
    // The clock starts once all 17 records are built and encrypted, leaving only the save calls in
    // the measured time.
    const auto t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < 17; ++r) {
      const std::string file = (dir / ("Record" + std::to_string(r))).string();
      benchmark::DoNotOptimize(FileManager::Instance().SaveFileBytesSafe(file, records[r]));
      // Inside the timed stretch, so the reference case pays for each flush before its next save.
      if (waits) FileManager::Instance().Flush(file);
    }
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    worst = std::max(worst, s * 1e3);
    state.SetIterationTime(s);
    ++round;
    // Sleeps about 1/60 s after the time has been reported, so the pause is not counted.
    std::this_thread::sleep_for(std::chrono::microseconds(16667));
  }
  // Pending saves are finished before the folder is removed. The disk thread is joined first as
  // well, since it writes there too and a std::thread destroyed while joinable ends the program.
  FileManager::Instance().Flush();
  stop = true;
  if (disk.joinable()) disk.join();
  state.counters["worst_frame_ms"] = worst;
  state.counters["goal_ms"] = busy ? 4 : 2;
  // Judged by the slowest frame, not the mean: a worst of 3 ms gives 0.75 in the busy case and 1.5
  // in the other two.
  state.counters["worst_ratio_to_goal"] = worst / (busy ? 4 : 2);
  RemoveSaveFolder(dir);
}
// The count is fixed at 120 frames, or 2,040 saves, because each pass also sleeps for a frame that
// manual time does not see.
BENCHMARK(BM_LevelEndSaveFrame)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(120);

void BM_JsonRead1MB(benchmark::State& state) {
  std::string text = PrefsText(1 << 20);
  // Reads into a generic JSON value; BM_JsonRecord1MB reads the same text into typed structs, so
  // the two can be compared.
  for (auto _ : state) benchmark::DoNotOptimize(Json::ToObject(text));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_JsonRead1MB)->Unit(benchmark::kMillisecond);

void BM_JsonRecord1MB(benchmark::State& state) {
  std::string text = PrefsText(1 << 20);
  for (auto _ : state) benchmark::DoNotOptimize(Json::ToObject<Prefs>(text));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}
BENCHMARK(BM_JsonRecord1MB)->Unit(benchmark::kMillisecond);

void BM_MD5_50MB(benchmark::State& state) {
  // 50 << 20 is 52,428,800 bytes, filled once before timing.
  auto data = Bytes(50u << 20);
  for (auto _ : state) benchmark::DoNotOptimize(MD5Utils::MD5ByteFile(data));
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(data.size()));
}
BENCHMARK(BM_MD5_50MB)->Unit(benchmark::kMillisecond);

}  // namespace
