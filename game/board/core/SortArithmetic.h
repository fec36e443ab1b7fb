#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "game/board/core/IStep.h"

namespace Tolvane {

// The solver: a depth-first search over pours with its own strict pour test
// and a weight order for sources and targets. It runs as a resumable search on
// an explicit stack: after every 1000 counted steps it pauses until the end of
// the frame, where it runs on for two such slices at most before it pauses
// again, and a newer request abandons an older one.
class SortArithmetic : public IStep {
 public:
  using ResultCallback = std::function<void(IStep* step, bool solved, int depth)>;
  // Called when the search pauses; the engine side calls resume at the end of the frame.
  using FrameEndScheduler = std::function<void(std::function<void()> resume)>;

  static SortArithmetic& Instance();
  static void ResetInstance();

  SortArithmetic();
  ~SortArithmetic() override;

  // Starts a new request over the caller's lists (one per tube, colour ids
  // bottom first) and runs it until it first pauses or ends. The lists must
  // stay alive and unchanged until the answer arrives or a newer request (or
  // Cancel) replaces this one. After a found solution they hold the solved board.
  void GetSolution(std::vector<std::vector<int>>& tubes, int capacity, ResultCallback onResult, bool tapAllowed);

  void SetFrameEndScheduler(FrameEndScheduler scheduler) { scheduler_ = std::move(scheduler); }
  bool IsPaused() const { return paused_; }
  // Continues a paused request for up to two slices (what the end of the frame does).
  void ResumeAtFrameEnd();
  // Resumes a paused request, as the ends of frames would, until it answers.
  // With maxResumes >= 0, a request still paused after that many resumes is
  // cancelled (it never answers). Returns the resumes made.
  int ResumeUntilDone(int maxResumes = -1);
  // Abandons the current request: it never answers.
  void Cancel();

  // A record of positions proven to have no way (on by default); answers are the same either way.
  void SetNoWayMemo(bool on) { memoOn_ = on; }

  int from() const override { return from_; }
  void SetFrom(int value) override { from_ = value; }
  int to() const override { return to_; }
  void SetTo(int value) override { to_ = value; }

  int requestId() const { return requestId_; }
  void SetRequestId(int id) { requestId_ = id; }
  int stepCount() const { return stepCount_; }
  int pauseCount() const { return pauseCount_; }
  int capacity() const { return capacity_; }

 private:
  using Cell = std::uint16_t;
  struct Frame {
    int deep = 0;
    int si = 0;
    int ti = 0;
    int source = -1;
    int target = -1;
    int moved = 0;
    bool tap = false;
    bool entered = false;
    bool pauseChecked = false;
    bool childPending = false;
  };
  struct MemoTable;

  bool Load(const std::vector<std::vector<int>>& tubes);
  void Run();
  bool EnterLevel(Frame& f);
  bool NextPour(Frame& f);
  void WriteBack();
  void Finish(bool solved, int depth, bool withStep);
  void SchedulePause();

  int Len(int t) const { return len_[static_cast<std::size_t>(t)]; }
  const Cell* TubeCells(int t) const { return cells_.data() + static_cast<std::size_t>(t) * stride_; }
  Cell* TubeCells(int t) { return cells_.data() + static_cast<std::size_t>(t) * stride_; }
  bool IsSingle(int t) const;
  int TopRun(int t) const;
  int BottomRun(int t) const;
  bool IsSolved() const;
  bool CanPour(int source, int target, int& run, bool& tap);
  void PourRun(int source, int target, int run, bool tap, int depth);
  void UndoPour(int target, int source, int count, bool tap);
  void Rank(Frame& f);
  bool MemoHasNoWay();
  void MemoRecordNoWay();
  std::size_t BuildKey(bool tapAvailable);

  int from_ = 0;
  int to_ = 0;
  int stepCount_ = 0;
  int capacity_ = 4;
  int tapDepth_ = -1;
  bool tapAllowed_ = false;
  bool found_ = false;
  int pauseCount_ = 1;
  int requestId_ = INT_MIN;
  ResultCallback onResult_;
  FrameEndScheduler scheduler_;

  // The request in progress.
  std::vector<std::vector<int>>* tubes_ = nullptr;
  bool active_ = false;
  bool paused_ = false;
  bool stepSet_ = false;  // the first level has made a pour, so its step is the solver
  int tubeCount_ = 0;
  int stride_ = 0;
  std::vector<int> colourIds_;         // dense colour -> caller's id
  std::vector<Cell> cells_;            // tube t, layer j (bottom 0) at t * stride_ + j
  std::vector<int> len_;
  std::vector<std::int64_t> colourWeights_;
  std::vector<std::int64_t> targetWeight_;
  std::vector<std::int64_t> sourceWeight_;
  std::vector<int> orders_;            // per depth: source order then target order
  std::vector<Frame> frames_;
  std::size_t depth_ = 0;              // frames in use

  bool memoOn_ = true;
  std::unique_ptr<MemoTable> memo_;
  std::vector<int> keyOrder_;
  std::vector<Cell> key_;
  std::shared_ptr<int> life_;
};

}  // namespace Tolvane
