/*
 * Runs started routines step by step. Starting one drives it at once to its first wait; after
 * that, one walk in the Routines phase and one in the EndOfFrame phase test each live record's
 * wait and drive those that are over. A finished or stopped chain is unlinked and its frames
 * destroyed, but its record stays in the list with a null root until Compact runs with no walk or
 * drive in progress, because code further up the stack may still be using it.
 */
#include "engine/routine/RoutineScheduler.h"

#include <unordered_map>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Time.h"

namespace engine {

namespace {

using detail::RoutineRecord;
using detail::WaitKind;

// Clock values are sums of frame steps; a tiny tolerance keeps a wait of
// exactly n steps from slipping one frame through rounding.
constexpr double kClockSlack = 1e-4;

// Records are held by pointer so their addresses survive growth of the vector, while byId lists
// only live chains. Ids start at 1, so a default handle with id 0 finds nothing.
struct Scheduler {
  std::vector<std::unique_ptr<RoutineRecord>> records;
  std::unordered_map<std::uint64_t, RoutineRecord*> byId;
  std::uint64_t nextId = 1;
  std::uint64_t eofSerial = 0;
  bool walking = false;
  int busy = 0;  // drives and chain destructions in progress
  bool registered = false;
};

Scheduler& S() {
  static Scheduler s;
  return s;
}

void LogEnd(std::exception_ptr error) {
  if (!error) return;
  try {
    std::rethrow_exception(error);
  } catch (const OperationCanceledException&) {
    // A cancelled routine ends quietly.
  } catch (const std::exception& e) {
    Debug::LogException(e);
  } catch (...) {
    Debug::LogError("A routine ended with an unknown exception");
  }
}

void Forget(RoutineRecord& r) {
  S().byId.erase(r.id);
  r.root = r.current = r.next = nullptr;
  r.wait = {};
  r.host.Reset();
}

void DestroyChain(RoutineRecord& r) {
  if (r.destroying || !r.root) return;
  r.destroying = true;
  ++S().busy;
  detail::PromiseBase* innermost = r.current ? r.current : r.root;
  // Unlink first: frame destructors may call back into the scheduler.
  Forget(r);
  detail::DestroyFrames(innermost);
  r.destroying = false;
  --S().busy;
}

// The error lives in the root's promise, so it is copied out before the frame is destroyed.
void Finish(RoutineRecord& r) {
  std::exception_ptr error = r.root->error;
  detail::PromiseBase* root = r.root;
  Forget(r);
  root->self.destroy();
  LogEnd(error);
}

bool HostGone(const RoutineRecord& r) { return r.hasHost && !r.host; }

void Drive(RoutineRecord& r) {
  ++S().busy;
  r.running = true;
  // Each resume returns when the frame suspends. Awaiting a child, or a child ending, sets next
  // and the loop goes on; any other wait leaves next null and ends it. The raised busy count keeps
  // a nested Compact from freeing r meanwhile.
  while (r.next && !r.stopRequested) {
    detail::PromiseBase* p = std::exchange(r.next, nullptr);
    p->self.resume();
    if (HostGone(r)) r.stopRequested = true;
  }
  r.running = false;
  if (r.stopRequested) {
    DestroyChain(r);
  } else if (r.done) {
    Finish(r);
  }
  --S().busy;
}

void Resume(RoutineRecord& r) {
  r.wait.kind = WaitKind::None;
  r.next = r.current;
  Drive(r);
}

enum class Pass { Routines, EndOfFrame };

// A cancelled token makes a wait ready in either pass. Clock, async and condition waits otherwise
// need a later frame than the one they began in, so a wait of 0 seconds still gives up one frame.
bool Ready(RoutineRecord& r, Pass pass) {
  const detail::WaitState& w = r.wait;
  if (w.token.IsCancellationRequested()) return true;
  const int frame = Time::FrameCount();
  // A wait begun during pass 7 holds serial 7, so pass 8 lets it through and the pass it began in
  // does not.
  if (pass == Pass::EndOfFrame) return w.kind == WaitKind::EndOfFrame && w.eofSerial < S().eofSerial;
  switch (w.kind) {
    case WaitKind::Frames: return frame >= w.targetFrame;
    case WaitKind::Seconds: return frame > w.frame && Time::GameTimeAsDouble() + kClockSlack >= w.until;
    case WaitKind::RealSeconds:
      return frame > w.frame && static_cast<double>(Time::RealtimeSinceStartup()) + kClockSlack >= w.until;
    case WaitKind::Async: return frame > w.frame && (!w.op || w.op->IsDone());
    case WaitKind::Until: {
      if (frame <= w.frame) return false;
      // Held aside while it runs: the condition may stop its own routine.
      std::function<bool()> done = std::move(r.wait.done);
      bool over;
      try {
        over = done();
      } catch (...) {
        r.waitError = std::current_exception();
        over = true;
      }
      // Put back only while the routine is alive and still waiting; in a stopped record it would
      // keep its captures alive for nothing.
      if (r.root && r.wait.kind == WaitKind::Until) r.wait.done = std::move(done);
      return over;
    }
    default: return false;
  }
}

void Compact() {
  if (S().walking || S().busy > 0) return;  // a record may be in use up the stack
  std::erase_if(S().records, [](const std::unique_ptr<RoutineRecord>& r) { return !r->root; });
}

void Walk(Pass pass) {
  auto& s = S();
  if (s.walking) return;
  s.walking = true;
  if (pass == Pass::EndOfFrame) ++s.eofSerial;
  const size_t n = s.records.size();  // routines started during the walk wait for the next one
  // Goes by index because a driven routine may start others and reallocate records; the walking
  // flag keeps Compact from shifting entries meanwhile.
  for (size_t i = 0; i < n; ++i) {
    RoutineRecord& r = *s.records[i];
    if (!r.root || r.running) continue;
    if (HostGone(r)) {
      DestroyChain(r);
      continue;
    }
    if (!Ready(r, pass)) continue;
    if (!r.root || r.running) continue;  // the condition stopped it
    Resume(r);
  }
  s.walking = false;
  Compact();
}

void EnsureRegistered() {
  auto& s = S();
  if (s.registered) return;
  s.registered = true;
  auto& loop = FrameLoop::Instance();
  loop.AddSystem(FramePhase::Routines, [] { Walk(Pass::Routines); });
  loop.AddSystem(FramePhase::EndOfFrame, [] { Walk(Pass::EndOfFrame); });
  loop.AddResetHandler([] { RoutineScheduler::Reset(); });
}

RoutineRecord* Find(std::uint64_t id) {
  auto it = S().byId.find(id);
  return it == S().byId.end() ? nullptr : it->second;
}

void StopRecord(RoutineRecord& r) {
  if (!r.root) return;
  if (r.running) {
    r.stopRequested = true;  // destroyed when it next suspends
  } else {
    DestroyChain(r);
  }
}

}  // namespace

namespace detail {
std::uint64_t CurrentEndOfFrameSerial() { return S().eofSerial; }
}  // namespace detail

// Takes ownership of root. A null host pointer means no host was asked for, while a pointer to an
// empty Ref means the host is gone, and the frame is then destroyed without having run.
RoutineHandle RoutineScheduler::StartChain(const Ref<Object>* host, detail::PromiseBase* root) {
  if (!root) return {};
  if (host && !*host) {
    Debug::LogWarning("Routine not started: its host object is destroyed");
    root->self.destroy();
    return {};
  }
  EnsureRegistered();
  auto& s = S();
  // Clears dead records when many routines start between walks: 100 records with 40 live get
  // compacted, 100 with 60 live do not.
  if (s.records.size() > 64 && s.records.size() > 2 * s.byId.size()) Compact();
  auto record = std::make_unique<RoutineRecord>();
  RoutineRecord& r = *record;
  r.id = s.nextId++;
  if (host) {
    r.host = *host;
    r.hasHost = true;
  }
  r.root = r.current = root;
  root->record = &r;
  s.byId[r.id] = &r;
  s.records.push_back(std::move(record));
  // The first step runs inside this call, so the routine may already be over when the caller gets
  // the handle.
  const RoutineHandle handle(r.id);
  r.next = root;
  Drive(r);
  return handle;
}

RoutineHandle RoutineScheduler::Start(const Ref<Object>& host, Routine routine) {
  return StartChain(&host, routine.Release());
}

RoutineHandle RoutineScheduler::Start(Routine routine) { return StartChain(nullptr, routine.Release()); }

void RoutineScheduler::Stop(const RoutineHandle& handle) {
  if (RoutineRecord* r = Find(handle.id_)) StopRecord(*r);
}

void RoutineScheduler::StopAll(const Ref<Object>& host) {
  const Object* target = host.Get();
  if (!target) return;
  auto& s = S();
  // The size is read again each round, because destroying frames may start further routines.
  for (size_t i = 0; i < s.records.size(); ++i) {
    RoutineRecord& r = *s.records[i];
    if (r.root && r.hasHost && r.host.Get() == target) StopRecord(r);
  }
}

void RoutineScheduler::StopAll() {
  auto& s = S();
  for (size_t i = 0; i < s.records.size(); ++i) StopRecord(*s.records[i]);
}

bool RoutineScheduler::IsRunning(const RoutineHandle& handle) {
  RoutineRecord* r = Find(handle.id_);
  return r && r->root && !r->stopRequested && !HostGone(*r);
}

int RoutineScheduler::Count() {
  int n = 0;
  for (auto& r : S().records) n += (r->root && !r->stopRequested && !HostGone(*r)) ? 1 : 0;
  return n;
}

int RoutineScheduler::Count(const Ref<Object>& host) {
  const Object* target = host.Get();
  if (!target) return 0;
  int n = 0;
  for (auto& r : S().records) n += (r->root && !r->stopRequested && r->hasHost && r->host.Get() == target) ? 1 : 0;
  return n;
}

// Ids keep counting up across a reset, so an old handle cannot match a routine started later.
void RoutineScheduler::Reset() {
  StopAll();
  Compact();
}

bool RoutineHandle::IsRunning() const { return RoutineScheduler::IsRunning(*this); }
void RoutineHandle::Stop() const { RoutineScheduler::Stop(*this); }

}  // namespace engine
