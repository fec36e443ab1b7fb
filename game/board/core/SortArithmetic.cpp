#include "game/board/core/SortArithmetic.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

#include "game/board/core/BoardLog.h"

namespace Tolvane {

namespace {
constexpr std::int64_t kNever = -65535;
constexpr int kStepsPerPause = 1000;
// Pauses a frame's end runs through: one slice of 1000 steps costs well under
// a millisecond, and the largest shipped boards need about 40 of them.
constexpr int kSlicesPerFrameEnd = 2;
constexpr std::size_t kMemoSlots = std::size_t{1} << 15;

std::unique_ptr<SortArithmetic>& InstanceSlot() {
  static std::unique_ptr<SortArithmetic> instance;
  return instance;
}
}  // namespace

// Open addressing over whole keys, so a hit is never a hash collision. The
// keys lie one after the other in the order they were found, so a search
// touches the key store's pages in turn rather than one page per entry.
struct SortArithmetic::MemoTable {
  static constexpr std::size_t kEntries = kMemoSlots / 2;  // full enough past this

  // Raw pages from the allocator: the table is laid out without a pass over
  // it, and its pages are touched only as the search reaches them.
  struct Free {
    void operator()(void* p) const { std::free(p); }
  };
  template <class T>
  using Buffer = std::unique_ptr<T[], Free>;
  template <class T>
  static Buffer<T> Allocate(std::size_t n, bool zeroed) {
    auto* p = static_cast<T*>(zeroed ? std::calloc(n, sizeof(T)) : std::malloc(n * sizeof(T)));
    if (!p) throw std::bad_alloc();
    return Buffer<T>(p);
  }

  std::size_t keyWords = 0;
  std::size_t keyCapacity = 0;  // words per entry the key store holds
  Buffer<std::uint64_t> hashes;
  Buffer<std::uint32_t> stamps;  // a slot is taken in the current generation only
  Buffer<std::uint32_t> entry;   // the slot's key in the store
  Buffer<Cell> keys;
  std::uint32_t generation = 0;
  std::size_t used = 0;

  // Memory is kept across requests; a new generation empties the table at once.
  void Reset(std::size_t words) {
    if (!hashes) {
      hashes = Allocate<std::uint64_t>(kMemoSlots, false);
      entry = Allocate<std::uint32_t>(kMemoSlots, false);
      stamps = Allocate<std::uint32_t>(kMemoSlots, true);
    }
    if (keyCapacity < words) {
      keys = Allocate<Cell>(kEntries * words, false);
      keyCapacity = words;
    }
    keyWords = words;
    if (++generation == 0) {
      std::fill(stamps.get(), stamps.get() + kMemoSlots, 0u);
      generation = 1;
    }
    used = 0;
  }

  static std::uint64_t Hash(const Cell* key, std::size_t words) {
    std::uint64_t h = 1469598103934665603ULL;
    for (std::size_t i = 0; i < words; ++i) {
      h ^= key[i];
      h *= 1099511628211ULL;
    }
    return h ^ (h >> 29);
  }

  bool Same(std::size_t slot, std::uint64_t h, const Cell* key) const {
    return hashes[slot] == h && std::memcmp(&keys[entry[slot] * keyWords], key, keyWords * sizeof(Cell)) == 0;
  }

  bool Contains(const Cell* key) const {
    const std::uint64_t h = Hash(key, keyWords);
    for (std::size_t i = h & (kMemoSlots - 1);; i = (i + 1) & (kMemoSlots - 1)) {
      if (stamps[i] != generation) return false;
      if (Same(i, h, key)) return true;
    }
  }

  void Insert(const Cell* key) {
    if (used >= kEntries) return;  // full enough: the search goes on without new entries
    const std::uint64_t h = Hash(key, keyWords);
    for (std::size_t i = h & (kMemoSlots - 1);; i = (i + 1) & (kMemoSlots - 1)) {
      if (stamps[i] != generation) {
        stamps[i] = generation;
        hashes[i] = h;
        entry[i] = static_cast<std::uint32_t>(used);
        std::memcpy(&keys[used * keyWords], key, keyWords * sizeof(Cell));
        ++used;
        return;
      }
      if (Same(i, h, key)) return;
    }
  }
};

SortArithmetic& SortArithmetic::Instance() {
  auto& slot = InstanceSlot();
  if (!slot) slot = std::make_unique<SortArithmetic>();
  return *slot;
}

void SortArithmetic::ResetInstance() { InstanceSlot().reset(); }

SortArithmetic::SortArithmetic() : memo_(std::make_unique<MemoTable>()), life_(std::make_shared<int>(0)) {}

SortArithmetic::~SortArithmetic() = default;

void SortArithmetic::GetSolution(std::vector<std::vector<int>>& tubes, int capacity, ResultCallback onResult,
                                 bool tapAllowed) {
  capacity_ = capacity;
  tapDepth_ = -1;
  onResult_ = std::move(onResult);
  stepCount_ = 0;
  pauseCount_ = 1;
  found_ = false;
  tapAllowed_ = tapAllowed;
  requestId_ = requestId_ >= 2147483646 ? INT_MIN : requestId_ + 1;

  tubes_ = &tubes;
  active_ = false;
  paused_ = false;
  stepSet_ = false;
  depth_ = 0;
  if (!Load(tubes)) return;
  active_ = true;
  frames_[0] = Frame{};
  depth_ = 1;
  const int id = requestId_;
  Run();
  if (active_ && paused_ && requestId_ == id) SchedulePause();
}

bool SortArithmetic::Load(const std::vector<std::vector<int>>& tubes) {
  tubeCount_ = static_cast<int>(tubes.size());
  std::size_t longest = 0;
  std::size_t layers = 0;
  colourIds_.clear();
  for (const auto& tube : tubes) {
    longest = std::max(longest, tube.size());
    layers += tube.size();
    colourIds_.insert(colourIds_.end(), tube.begin(), tube.end());
  }
  std::sort(colourIds_.begin(), colourIds_.end());
  colourIds_.erase(std::unique(colourIds_.begin(), colourIds_.end()), colourIds_.end());
  if (colourIds_.size() > 0xFFFF) {
    // Cannot happen on a real board; the request ends without an answer.
    BoardLog::Error("SortArithmetic: too many colours on the board");
    return false;
  }
  // A pour never grows a tube past the capacity, so the longest tube bounds every tube.
  stride_ = static_cast<int>(std::max<std::size_t>(longest, static_cast<std::size_t>(std::max(capacity_, 0))));
  const std::size_t t = static_cast<std::size_t>(tubeCount_);
  cells_.assign(t * static_cast<std::size_t>(stride_), 0);
  len_.assign(t, 0);
  for (std::size_t i = 0; i < t; ++i) {
    const auto& tube = tubes[i];
    len_[i] = static_cast<int>(tube.size());
    for (std::size_t j = 0; j < tube.size(); ++j) {
      const auto at = std::lower_bound(colourIds_.begin(), colourIds_.end(), tube[j]);
      cells_[i * static_cast<std::size_t>(stride_) + j] = static_cast<Cell>(at - colourIds_.begin());
    }
  }
  colourWeights_.assign(colourIds_.size(), 0);
  targetWeight_.assign(t, 0);
  sourceWeight_.assign(t, 0);
  // Every pour merges runs, fills an empty tube from a mixed one or completes a
  // tube, so a path holds at most about 2 x layers + tubes pours (one tap aside).
  const std::size_t maxFrames = 2 * layers + 2 * t + 8;
  if (frames_.size() < maxFrames) frames_.resize(maxFrames);
  if (orders_.size() < maxFrames * 2 * t) orders_.resize(maxFrames * 2 * t);
  keyOrder_.resize(t);
  key_.resize(1 + t * (static_cast<std::size_t>(stride_) + 1));
  if (memoOn_) memo_->Reset(key_.size());
  return true;
}

void SortArithmetic::ResumeAtFrameEnd() {
  if (!active_ || !paused_) return;
  const int id = requestId_;
  for (int slice = 0; slice < kSlicesPerFrameEnd && active_ && paused_ && requestId_ == id; ++slice) {
    paused_ = false;
    Run();
  }
  // One resume per frame end, however many slices ran; an answer's callback
  // may have started a newer request, which schedules its own.
  if (active_ && paused_ && requestId_ == id) SchedulePause();
}

int SortArithmetic::ResumeUntilDone(int maxResumes) {
  int resumes = 0;
  while (IsPaused()) {
    if (maxResumes >= 0 && resumes >= maxResumes) {
      Cancel();
      break;
    }
    ResumeAtFrameEnd();
    ++resumes;
  }
  return resumes;
}

void SortArithmetic::Cancel() {
  active_ = false;
  paused_ = false;
  tubes_ = nullptr;
  depth_ = 0;
}

void SortArithmetic::SchedulePause() {
  if (!scheduler_) return;
  const int id = requestId_;
  std::weak_ptr<int> alive = life_;
  scheduler_([this, id, alive] {
    if (alive.expired() || requestId_ != id) return;
    ResumeAtFrameEnd();
  });
}

bool SortArithmetic::IsSingle(int t) const {
  const Cell* c = TubeCells(t);
  for (int j = 1, n = Len(t); j < n; ++j) {
    if (c[j] != c[0]) return false;
  }
  return true;
}

int SortArithmetic::TopRun(int t) const {
  const Cell* c = TubeCells(t);
  const int n = Len(t);
  int j = n - 1;
  while (j > 0 && c[j - 1] == c[n - 1]) --j;
  return n - j;
}

int SortArithmetic::BottomRun(int t) const {
  const Cell* c = TubeCells(t);
  const int n = Len(t);
  int j = 1;
  while (j < n && c[j] == c[0]) ++j;
  return j;
}

bool SortArithmetic::IsSolved() const {
  for (int t = 0; t < tubeCount_; ++t) {
    const int n = Len(t);
    if (n != 0 && (n < capacity_ || !IsSingle(t))) return false;
  }
  return true;
}

bool SortArithmetic::CanPour(int source, int target, int& run, bool& tap) {
  const int ns = Len(source);
  const int nt = Len(target);
  if (source == target || ns == 0 || nt >= capacity_) return false;
  tap = false;
  if (nt == 0) {
    if (IsSingle(source)) return false;
    run = TopRun(source);
    return true;
  }
  const int room = capacity_ - nt;
  const Cell targetTop = TubeCells(target)[nt - 1];
  if (TubeCells(source)[ns - 1] == targetTop) {
    run = TopRun(source);
    if (ns < capacity_ && IsSingle(source) && IsSingle(target)) run = std::min(run, room);
    ++stepCount_;
    return run <= room;
  }
  if (tapAllowed_ && tapDepth_ == -1 && TubeCells(source)[0] == targetTop) {
    run = BottomRun(source);
    ++stepCount_;
    tap = true;
    return run <= room;
  }
  return false;
}

void SortArithmetic::PourRun(int source, int target, int run, bool tap, int depth) {
  Cell* s = TubeCells(source);
  Cell* t = TubeCells(target);
  int& ns = len_[static_cast<std::size_t>(source)];
  int& nt = len_[static_cast<std::size_t>(target)];
  if (tap) {
    const Cell colour = s[0];
    std::memmove(s, s + run, static_cast<std::size_t>(ns - run) * sizeof(Cell));
    for (int k = 0; k < run; ++k) t[nt + k] = colour;
    tapDepth_ = depth;
  } else {
    for (int k = 0; k < run; ++k) t[nt + k] = s[ns - 1 - k];
  }
  ns -= run;
  nt += run;
  stepCount_ += run;
}

void SortArithmetic::UndoPour(int target, int source, int count, bool tap) {
  Cell* s = TubeCells(source);
  Cell* t = TubeCells(target);
  int& ns = len_[static_cast<std::size_t>(source)];
  int& nt = len_[static_cast<std::size_t>(target)];
  if (tap) {
    std::memmove(s + count, s, static_cast<std::size_t>(ns) * sizeof(Cell));
    for (int k = 0; k < count; ++k) s[k] = t[nt - 1 - k];
    tapDepth_ = -1;
  } else {
    for (int k = 0; k < count; ++k) s[ns + k] = t[nt - 1 - k];
  }
  ns += count;
  nt -= count;
}

void SortArithmetic::Rank(Frame& f) {
  std::fill(colourWeights_.begin(), colourWeights_.end(), 0);
  for (int t = 0; t < tubeCount_; ++t) {
    const int n = Len(t);
    if (n >= capacity_ && IsSingle(t)) continue;
    const Cell* c = TubeCells(t);
    std::int64_t running = capacity_;
    for (int j = n - 1; j >= 0; --j) {
      colourWeights_[c[j]] += running;
      if (j == n - 1 || c[j] != c[j + 1]) --running;
    }
  }
  for (int t = 0; t < tubeCount_; ++t) {
    const int n = Len(t);
    const Cell* c = TubeCells(t);
    auto& tw = targetWeight_[static_cast<std::size_t>(t)];
    auto& sw = sourceWeight_[static_cast<std::size_t>(t)];
    if (n == 0) {
      tw = 5000;
      sw = kNever;
      continue;
    }
    const bool single = IsSingle(t);
    std::int64_t sum = 0;
    for (int j = 0; j < n; ++j) sum += colourWeights_[c[j]];
    if (n >= capacity_) {
      tw = kNever;
      sw = single ? kNever : sum;
    } else if (single) {
      tw = static_cast<std::int64_t>(n) * 9999;
      sw = static_cast<std::int64_t>(n) * 1000;
    } else {
      tw = sum;
      // Sum over k of the totals of the k topmost layers: a layer p from the top counts n - p + 1 times.
      std::int64_t nested = 0;
      for (int j = 0; j < n; ++j) nested += colourWeights_[c[j]] * (j + 1);
      sw = 500 + nested;
    }
  }
  const std::size_t t = static_cast<std::size_t>(tubeCount_);
  int* sources = orders_.data() + static_cast<std::size_t>(f.deep) * 2 * t;
  int* targets = sources + t;
  // Stable, highest weight first: equal weights keep tube order.
  auto order = [&](int* out, const std::vector<std::int64_t>& weight) {
    for (int i = 0; i < tubeCount_; ++i) {
      int j = i;
      while (j > 0 && weight[static_cast<std::size_t>(out[j - 1])] < weight[static_cast<std::size_t>(i)]) {
        out[j] = out[j - 1];
        --j;
      }
      out[j] = i;
    }
  };
  order(sources, sourceWeight_);
  order(targets, targetWeight_);
}

std::size_t SortArithmetic::BuildKey(bool tapAvailable) {
  for (int i = 0; i < tubeCount_; ++i) keyOrder_[static_cast<std::size_t>(i)] = i;
  auto less = [&](int a, int b) {
    if (Len(a) != Len(b)) return Len(a) < Len(b);
    return std::memcmp(TubeCells(a), TubeCells(b), static_cast<std::size_t>(Len(a)) * sizeof(Cell)) < 0;
  };
  for (int i = 1; i < tubeCount_; ++i) {
    const int v = keyOrder_[static_cast<std::size_t>(i)];
    int j = i;
    while (j > 0 && less(v, keyOrder_[static_cast<std::size_t>(j - 1)])) {
      keyOrder_[static_cast<std::size_t>(j)] = keyOrder_[static_cast<std::size_t>(j - 1)];
      --j;
    }
    keyOrder_[static_cast<std::size_t>(j)] = v;
  }
  std::size_t at = 0;
  key_[at++] = tapAvailable ? 1 : 0;
  for (int i = 0; i < tubeCount_; ++i) {
    const int tube = keyOrder_[static_cast<std::size_t>(i)];
    key_[at++] = static_cast<Cell>(Len(tube));
    const Cell* c = TubeCells(tube);
    for (int j = 0; j < Len(tube); ++j) key_[at++] = c[j];
  }
  std::fill(key_.begin() + static_cast<std::ptrdiff_t>(at), key_.end(), 0);
  return at;
}

// The outcome of a level with no solution depends only on the board and on
// whether the path may still tap: tube order changes which pour is found first,
// never whether one exists, so the key takes the tubes in a canonical order.
bool SortArithmetic::MemoHasNoWay() {
  const bool tapAvailable = tapAllowed_ && tapDepth_ == -1;
  BuildKey(tapAvailable);
  if (memo_->Contains(key_.data())) return true;
  if (!tapAvailable && tapAllowed_) {
    key_[0] = 1;  // no way even with a tap left means no way without one
    return memo_->Contains(key_.data());
  }
  return false;
}

void SortArithmetic::MemoRecordNoWay() {
  BuildKey(tapAllowed_ && tapDepth_ == -1);
  memo_->Insert(key_.data());
}

void SortArithmetic::WriteBack() {
  if (!tubes_) return;
  auto& tubes = *tubes_;
  for (int t = 0; t < tubeCount_ && static_cast<std::size_t>(t) < tubes.size(); ++t) {
    auto& list = tubes[static_cast<std::size_t>(t)];
    list.resize(static_cast<std::size_t>(Len(t)));
    const Cell* c = TubeCells(t);
    for (int j = 0; j < Len(t); ++j) list[static_cast<std::size_t>(j)] = colourIds_[c[j]];
  }
}

void SortArithmetic::Finish(bool solved, int depth, bool withStep) {
  // The request is over before the answer goes out: the callback may start a new one.
  active_ = false;
  paused_ = false;
  depth_ = 0;
  tubes_ = nullptr;
  auto callback = onResult_;
  if (callback) callback(withStep ? static_cast<IStep*>(this) : nullptr, solved, depth);
}

// Returns false when the request ended (answered) inside.
bool SortArithmetic::EnterLevel(Frame& f) {
  if (IsSolved()) {
    found_ = true;
    WriteBack();
    Finish(true, f.deep, f.deep > 0 || stepSet_);
    return false;
  }
  f.entered = true;
  if (memoOn_ && f.deep > 0 && MemoHasNoWay()) {
    f.si = tubeCount_;  // nothing left to try
    return true;
  }
  Rank(f);
  f.si = 0;
  f.ti = 0;
  return true;
}

// Finds and makes the next allowed pour of the level; false when none is left.
bool SortArithmetic::NextPour(Frame& f) {
  const std::size_t t = static_cast<std::size_t>(tubeCount_);
  const int* sources = orders_.data() + static_cast<std::size_t>(f.deep) * 2 * t;
  const int* targets = sources + t;
  for (; f.si < tubeCount_; ++f.si, f.ti = 0) {
    const int source = sources[f.si];
    for (; f.ti < tubeCount_; ++f.ti) {
      const int target = targets[f.ti];
      int run = 0;
      bool tap = false;
      if (!CanPour(source, target, run, tap)) continue;
      PourRun(source, target, run, tap, f.deep);
      f.source = source;
      f.target = target;
      f.moved = run;
      f.tap = tap;
      if (f.deep == 0) {
        stepSet_ = true;
        from_ = source;
        to_ = target;
      }
      ++f.ti;
      return true;
    }
  }
  return false;
}

void SortArithmetic::Run() {
  while (active_ && !paused_ && depth_ > 0) {
    Frame& f = frames_[depth_ - 1];
    if (!f.entered) {
      if (!f.pauseChecked) {
        f.pauseChecked = true;
        if (stepCount_ > pauseCount_ * kStepsPerPause) {
          ++pauseCount_;
          paused_ = true;
          return;
        }
      }
      if (!EnterLevel(f)) return;
    }
    if (f.childPending) {
      f.childPending = false;
      UndoPour(f.target, f.source, f.moved, f.tap);
    }
    if (NextPour(f)) {
      f.childPending = true;
      const int childDeep = f.deep + 1;  // f may move when the stack grows
      if (depth_ >= frames_.size()) frames_.resize(frames_.size() * 2);
      if (orders_.size() < frames_.size() * 2 * static_cast<std::size_t>(tubeCount_)) {
        orders_.resize(frames_.size() * 2 * static_cast<std::size_t>(tubeCount_));
      }
      Frame& child = frames_[depth_];
      child = Frame{};
      child.deep = childDeep;
      ++depth_;
      continue;
    }
    // Every pair tried at this level.
    found_ = false;
    if (f.deep == 0) {
      Finish(false, 0, stepSet_);
      return;
    }
    if (memoOn_) MemoRecordNoWay();
    --depth_;
  }
}

}  // namespace Tolvane
