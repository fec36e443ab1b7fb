/*
 * Searches depth first for pours that leave each tube either empty or full of one colour. Solve
 * resets the counters and starts Level, which ranks the tubes, tests a pair with CanPour, moves
 * layers with PourRun, calls itself, and takes the pour back with UndoPour if that branch fails.
 * Pours change the caller's board in place: it ends solved after a found way, restored after an
 * exhausted search, and in mid-search when the budget runs out. CanPour and PourRun share one step
 * counter, which drives both the budget and the pause count.
 */
#pragma once

// A plain recursive transcription of the search, kept beside the tests to check
// the resumable solver against. It reads colours 0..99 only and never pauses;
// it counts where the solver would pause.
#include <vector>

namespace boardtest {

struct ReferenceAnswer {
  bool called = false;
  bool stepNull = true;
  bool solved = false;
  int depth = 0;
  int from = 0;
  int to = 0;
  int pauses = 0;
  bool gaveUp = false;  // the step budget ran out first
};

class ReferenceSolver {
 public:
  // Gives up (gaveUp) once more than budget steps are counted: boards without a
  // way can take exponential time in a plain search.
  ReferenceAnswer Solve(std::vector<std::vector<int>>& tubes, int capacity, bool tapAllowed, int budget) {
    budget_ = budget;
    gaveUp_ = false;
    tubes_ = &tubes;
    capacity_ = capacity;
    tapAllowed_ = tapAllowed;
    tapDepth_ = -1;
    stepCount_ = 0;
    // Starts at 1 so that the first pause falls due past 1000 steps; the answer therefore
    // subtracts one.
    pauseCount_ = 1;
    found_ = false;
    answer_ = {};
    Level(0, true);
    // These two are not reset between calls, so they have a meaning just when stepNull is false.
    answer_.from = from_;
    answer_.to = to_;
    answer_.pauses = pauseCount_ - 1;
    answer_.gaveUp = gaveUp_;
    return answer_;
  }

 private:
  struct Node {
    int index;
    int weight;
  };

  std::vector<int>& T(int i) { return (*tubes_)[static_cast<std::size_t>(i)]; }
  int Count() const { return static_cast<int>(tubes_->size()); }

  // An empty tube counts as single, since the loop finds no differing layer.
  static bool Single(const std::vector<int>& t) {
    for (std::size_t i = 1; i < t.size(); ++i)
      if (t[i] != t[0]) return false;
    return true;
  }
  // Uses at least rather than equal, because a damaged board can hold a tube above its capacity.
  bool Full(const std::vector<int>& t) const { return static_cast<int>(t.size()) >= capacity_; }
  bool Complete(const std::vector<int>& t) const { return Full(t) && Single(t); }

  bool IsSolved() {
    for (int i = 0; i < Count(); ++i) {
      auto& t = T(i);
      if (!Single(t) || !(t.empty() || Full(t))) return false;
    }
    return true;
  }

  static int TopRun(const std::vector<int>& t) {
    int n = 0;
    for (int i = static_cast<int>(t.size()) - 1; i >= 0 && t[static_cast<std::size_t>(i)] == t.back(); --i) ++n;
    return n;
  }
  static int BottomRun(const std::vector<int>& t) {
    int n = 0;
    for (std::size_t i = 0; i < t.size() && t[i] == t[0]; ++i) ++n;
    return n;
  }

  // Also counts steps, but not for pairs turned away by the early checks, so moving a count
  // changes where pauses fall.
  bool CanPour(int s, int d, int depth) {
    auto& src = T(s);
    auto& dst = T(d);
    if (s == d || src.empty() || Full(dst)) return false;
    // Moving a one-colour tube into an empty one would just swap their places.
    if (dst.empty()) return !Single(src);
    const int room = capacity_ - static_cast<int>(dst.size());
    if (dst.back() == src.back()) {
      int run = TopRun(src);
      // Only between two one-colour tubes may a run be split. With capacity 4, {5, 5} onto {5, 5,
      // 5} is cut from 2 to the 1 free place; any other run must fit whole.
      if (Single(src) && Single(dst) && !Full(src)) run = room < run ? room : run;
      ++stepCount_;
      return run <= room;
    }
    // A tap pour takes the bottom run instead, and a path may hold one at most.
    if (tapAllowed_ && tapDepth_ == -1 && src.front() == dst.back()) {
      ++stepCount_;
      return BottomRun(src) <= room;
    }
    return false;
  }

  // Expects a pair that CanPour accepted and must choose the same branch and run length. The
  // returned count is what UndoPour needs.
  int PourRun(int s, int d, int depth) {
    auto& src = T(s);
    auto& dst = T(d);
    const int room = capacity_ - static_cast<int>(dst.size());
    int moved = 0;
    if (dst.empty() || dst.back() == src.back()) {
      int run = TopRun(src);
      if (!dst.empty() && Single(src) && Single(dst) && !Full(src)) run = room < run ? room : run;
      for (int k = 0; k < run; ++k) {
        dst.push_back(src.back());
        src.pop_back();
        ++stepCount_;
        ++moved;
      }
    } else {
      const int run = BottomRun(src);
      for (int k = 0; k < run; ++k) {
        dst.push_back(src.front());
        src.erase(src.begin());
        ++stepCount_;
        ++moved;
      }
      // Remembers the level of the tap pour, so that its undo knows to put layers back at the
      // bottom.
      tapDepth_ = depth;
    }
    return moved;
  }

  void UndoPour(int d, int s, int count, int depth) {
    auto& src = T(s);
    auto& dst = T(d);
    const bool tap = depth == tapDepth_;
    for (int k = 0; k < count; ++k) {
      const int c = dst.back();
      dst.pop_back();
      if (tap) {
        src.insert(src.begin(), c);
      } else {
        src.push_back(c);
      }
    }
    if (tap) tapDepth_ = -1;
  }

  void Level(int deep, bool stepNull) {
    // Once set, this unwinds the whole recursion without undoing pours.
    if (stepCount_ > budget_) gaveUp_ = true;
    if (gaveUp_) return;
    if (stepCount_ > pauseCount_ * 1000) ++pauseCount_;
    if (IsSolved()) {
      found_ = true;
      answer_ = {true, stepNull, true, deep};
      return;
    }
    int weights[100] = {};
    for (int i = 0; i < Count(); ++i) {
      auto& t = T(i);
      if (Complete(t)) continue;
      // The weight falls by one after the first layer of each run, counted from the top. With
      // capacity 4, {1, 1, 2} adds 4 to colour 2 and 3 + 2 to colour 1.
      int running = capacity_;
      for (int j = static_cast<int>(t.size()) - 1; j >= 0; --j) {
        weights[t[static_cast<std::size_t>(j)]] += running;
        if (j == static_cast<int>(t.size()) - 1 || t[static_cast<std::size_t>(j)] != t[static_cast<std::size_t>(j) + 1]) --running;
      }
    }
    std::vector<Node> targets(static_cast<std::size_t>(Count()));
    std::vector<Node> sources(static_cast<std::size_t>(Count()));
    for (int i = 0; i < Count(); ++i) {
      auto& t = T(i);
      const int n = static_cast<int>(t.size());
      int sum = 0;
      for (int c : t) sum += weights[c];
      int tw = 0;
      int sw = 0;
      if (n == 0) {
        tw = 5000;
        sw = -65535;
      } else if (Full(t) && Single(t)) {
        tw = sw = -65535;
      } else if (Full(t)) {
        tw = -65535;
        sw = sum;
      } else if (Single(t)) {
        tw = n * 9999;
        sw = n * 1000;
      } else {
        tw = sum;
        sw = 500;
        // Layers nearer the top are added more often: for two layers the top counts twice and the
        // bottom once.
        for (int k = 1; k <= n; ++k)
          for (int j = n - k; j < n; ++j) sw += weights[t[static_cast<std::size_t>(j)]];
      }
      targets[static_cast<std::size_t>(i)] = {i, tw};
      sources[static_cast<std::size_t>(i)] = {i, sw};
    }
    auto bubble = [](std::vector<Node>& v) {
      for (std::size_t a = 0; a < v.size(); ++a)
        for (std::size_t b = 0; b + 1 < v.size() - a; ++b)
          if (v[b].weight < v[b + 1].weight) std::swap(v[b], v[b + 1]);
    };
    bubble(targets);
    bubble(sources);
    for (auto& s : sources) {
      for (auto& d : targets) {
        if (!CanPour(s.index, d.index, deep)) continue;
        const int moved = PourRun(s.index, d.index, deep);
        stepNull = false;
        // Kept for a failed search, which reports the last first pour tried.
        if (deep == 0) {
          from_ = s.index;
          to_ = d.index;
        }
        Level(deep + 1, false);
        if (gaveUp_) return;
        if (found_) {
          // Each level overwrites the pair while unwinding, so level 0 writes last and the first
          // pour remains. Returning before the undo leaves the board solved.
          from_ = s.index;
          to_ = d.index;
          return;
        }
        UndoPour(d.index, s.index, moved, deep);
      }
    }
    found_ = false;
    if (deep == 0) answer_ = {true, stepNull, false, 0};
  }

  std::vector<std::vector<int>>* tubes_ = nullptr;
  int capacity_ = 4;
  bool tapAllowed_ = false;
  int tapDepth_ = -1;
  int stepCount_ = 0;
  int pauseCount_ = 1;
  bool found_ = false;
  int from_ = 0;
  int to_ = 0;
  ReferenceAnswer answer_;
  int budget_ = 0;
  bool gaveUp_ = false;
};

}  // namespace boardtest
