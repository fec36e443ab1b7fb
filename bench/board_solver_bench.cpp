// deps: game_board_core
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/board/core/SortArithmetic.h"

namespace {

using Board = std::vector<std::vector<int>>;
struct Level {
  Board board;
  int capacity = 4;
};

struct Outcome {
  bool answered = false;
  bool solved = false;
  int steps = 0;
};

Outcome Solve(Board board, int capacity, bool memo = true, int maxFrames = -1) {
  auto& solver = Tolvane::SortArithmetic::Instance();
  solver.SetNoWayMemo(memo);
  Outcome out;
  solver.GetSolution(board, capacity, [&](Tolvane::IStep*, bool solved, int) {
    out.answered = true;
    out.solved = solved;
  }, false);
  solver.ResumeUntilDone(maxFrames);
  out.steps = solver.stepCount();
  return out;
}

Board Deal(std::mt19937& rng, int colours, int capacity, int empties) {
  std::vector<int> layers;
  for (int c = 1; c <= colours; ++c)
    for (int k = 0; k < capacity; ++k) layers.push_back(c);
  std::shuffle(layers.begin(), layers.end(), rng);
  Board board(static_cast<std::size_t>(colours));
  for (std::size_t i = 0; i < layers.size(); ++i) board[i / static_cast<std::size_t>(capacity)].push_back(layers[i]);
  for (int e = 0; e < empties; ++e) board.emplace_back();
  return board;
}

const std::vector<Level>& ShippedLevels() {
  static const std::vector<Level> levels = [] {
    std::vector<Level> out;
    const auto path = std::filesystem::path(TOLVANE_BENCH_SOURCE_DIR) /
                      "content/Tolvane/data/config/LevelConfig.json";
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    const std::string all = text.str();
    const auto brace = all.find('{');
    if (brace == std::string::npos) return out;
    for (const auto& row : nlohmann::json::parse(all.substr(brace)).value("Datas", nlohmann::json::array())) {
      Level level;
      level.capacity = row.at("cupWaterNum").get<int>();
      for (const auto& w : row.at("waters")) {
        std::vector<int> tube;
        std::stringstream parts(w.get<std::string>());
        for (std::string part; std::getline(parts, part, '/');)
          if (!part.empty() && part[0] != '#' && part[0] != '0') tube.push_back(std::stoi(part));
        level.board.push_back(tube);
      }
      out.push_back(std::move(level));
    }
    return out;
  }();
  return levels;
}

const std::vector<Board>& SolvableLarge() {
  static const std::vector<Board> boards = [] {
    std::mt19937 rng(4242);
    std::vector<Board> out;
    while (out.size() < 200) {
      const int colours = 12 + static_cast<int>(out.size() % 3);
      Board b = Deal(rng, colours, 4, 2);
      const auto o = Solve(b, 4, true, 2000);
      if (o.answered && o.solved) out.push_back(std::move(b));
    }
    return out;
  }();
  return boards;
}

const std::vector<Board>& NoWayBoards() {
  static const std::vector<Board> boards = [] {
    std::mt19937 rng(777);
    std::vector<Board> out;
    // One empty tube leaves many deals without a way; larger boards first.
    for (int colours = 12; colours >= 4 && out.size() < 50; --colours) {
      for (int tries = 0; tries < 400 && out.size() < 50; ++tries) {
        Board b = Deal(rng, colours, 4, 1);
        const auto o = Solve(b, 4, true, 2000);
        if (o.answered && !o.solved) out.push_back(std::move(b));
        if (out.size() % 10 == 0 && tries > 40) break;  // spread over sizes
      }
    }
    std::stable_sort(out.begin(), out.end(), [](const Board& a, const Board& b) { return a.size() > b.size(); });
    return out;
  }();
  return boards;
}

void Report(benchmark::State& state, long long steps, long long answers) {
  state.counters["steps/s"] = benchmark::Counter(static_cast<double>(steps), benchmark::Counter::kIsRate);
  state.counters["answers/s"] = benchmark::Counter(static_cast<double>(answers), benchmark::Counter::kIsRate);
}

// Raw search speed on a board without a way, no memo: every step is counted work.
void BM_StepsPerSecond(benchmark::State& state) {
  const Board board{{0}, {0, 1, 1, 0}, {1, 1, 0}, {}, {0, 1, 0, 1, 0}};
  long long steps = 0;
  for (auto _ : state) steps += Solve(board, 5, false, 300).steps;
  Report(state, steps, 0);
}
BENCHMARK(BM_StepsPerSecond)->Unit(benchmark::kMillisecond);

void BM_ShippedLevelsAtStart(benchmark::State& state) {
  const auto& levels = ShippedLevels();
  long long steps = 0;
  long long answers = 0;
  for (auto _ : state) {
    for (const auto& level : levels) {
      steps += Solve(level.board, level.capacity).steps;
      ++answers;
    }
  }
  state.counters["levels"] = static_cast<double>(levels.size());
  Report(state, steps, answers);
}
BENCHMARK(BM_ShippedLevelsAtStart)->Unit(benchmark::kMillisecond);

void BM_SolvableTwelveToFourteenColours(benchmark::State& state) {
  const auto& boards = SolvableLarge();
  const bool memo = state.range(0) != 0;
  long long steps = 0;
  long long answers = 0;
  long long capped = 0;
  for (auto _ : state) {
    for (const auto& b : boards) {
      // Without the memo some boards run for very long; stop those after 100k steps.
      const auto o = Solve(b, 4, memo, 100);
      steps += o.steps;
      answers += o.answered ? 1 : 0;
      capped += o.answered ? 0 : 1;
    }
  }
  state.counters["capped"] = static_cast<double>(capped);
  Report(state, steps, answers);
}
BENCHMARK(BM_SolvableTwelveToFourteenColours)->Arg(1)->Arg(0)->ArgName("memo")->Unit(benchmark::kMillisecond);

void BM_NoWayLargestFirst(benchmark::State& state) {
  const auto& boards = NoWayBoards();
  long long steps = 0;
  long long answers = 0;
  for (auto _ : state) {
    for (const auto& b : boards) {
      steps += Solve(b, 4, true).steps;
      ++answers;
    }
  }
  state.counters["boards"] = static_cast<double>(boards.size());
  Report(state, steps, answers);
}
BENCHMARK(BM_NoWayLargestFirst)->Unit(benchmark::kMillisecond);

// The frames a level's start waits for its hint or no-way answer: the solver
// runs on at each frame end (two slices of 1000 steps). Goal: at most 30 on every shipped level.
void BM_FramesToAnswerAtShippedLevelStart(benchmark::State& state) {
  const auto& levels = ShippedLevels();
  int worst = 0, worstLevel = 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < levels.size(); ++i) {
      auto board = levels[i].board;
      auto& solver = Tolvane::SortArithmetic::Instance();
      solver.SetNoWayMemo(true);
      solver.GetSolution(board, levels[i].capacity, [](Tolvane::IStep*, bool, int) {}, false);
      const int frames = 1 + solver.ResumeUntilDone();
      if (frames > worst) {
        worst = frames;
        worstLevel = static_cast<int>(i) + 1;
      }
    }
  }
  state.counters["worst_frames"] = worst;
  state.counters["ratio_to_goal"] = worst / 30.0;
  state.counters["worst_level"] = worstLevel;
}
BENCHMARK(BM_FramesToAnswerAtShippedLevelStart)->Unit(benchmark::kMillisecond)->Iterations(1);

// The solver's share of one frame on the largest boards without a way, from a
// fresh solver (its dead-end record is laid out on the first request): the
// worst frame, the first one included, framed as the game runs it: the asking
// frame runs the first slice only, each later frame's end one resume.
// Goal: at most 2 ms.
double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

void BM_WorstSolverFrame(benchmark::State& state) {
  const auto& boards = NoWayBoards();
  double worst = 0, worstCpu = 0, first = 0;
  for (auto _ : state) {
    Tolvane::SortArithmetic::ResetInstance();
    for (std::size_t b = 0; b < boards.size() && b < 10; ++b) {
      auto board = boards[b];
      auto& solver = Tolvane::SortArithmetic::Instance();
      solver.SetNoWayMemo(true);
      bool done = false;
      auto t0 = std::chrono::steady_clock::now();
      double c0 = ThreadCpuMs();
      solver.GetSolution(board, 4, [&](Tolvane::IStep*, bool, int) { done = true; }, false);
      for (;;) {
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        worst = std::max(worst, ms);
        worstCpu = std::max(worstCpu, ThreadCpuMs() - c0);
        if (b == 0 && first == 0) first = ms;
        if (done || !solver.IsPaused()) break;
        t0 = std::chrono::steady_clock::now();
        c0 = ThreadCpuMs();
        solver.ResumeAtFrameEnd();
      }
    }
  }
  state.counters["worst_frame_ms"] = worst;
  state.counters["cpu_ratio_to_goal"] = worstCpu / 2.0;
  // The thread's own time in its worst frame: on a loaded machine the wall time also counts waits for a core.
  state.counters["worst_frame_cpu_ms"] = worstCpu;
  state.counters["first_frame_ms"] = first;
}
BENCHMARK(BM_WorstSolverFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
