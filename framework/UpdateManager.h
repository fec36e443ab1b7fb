#pragma once
// The frame-handle host on the persistent object "UpdateManager": calls
// registered per-frame handles (force handles first, then normal ones) and
// fixed-step handles, and hosts step-wise routines for code that is not a
// component. Removals are queued and applied at the start of the next frame
// step; a handle added during a walk is first called in the next frame.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/routine/RoutineScheduler.h"
#include "framework/Delegate.h"

namespace GameFramework {

struct UpdateData {
  std::string actionName;
  std::string handle;
};

class UpdateManager : public engine::Behaviour {
 public:
  using UpdateHandle = Delegate<void()>;

  // Finds or creates the host; a destroyed host is replaced by a fresh one.
  static UpdateManager* Instance();
  // The live host, or nullptr when none has been made (or it was destroyed).
  static UpdateManager* Existing();

  static int AddHandle(const UpdateHandle& handle);
  static int AddForceHandle(const UpdateHandle& handle);
  static int AddFixedHandle(const UpdateHandle& handle);
  static void RemoveHandle(const UpdateHandle& handle);
  static void RemoveHandleById(int id);
  static void AddUpdateData(int id, const std::string& actionName, const std::string& handleName);

  // Routines on the host: they keep running across scene changes and end with its object.
  static engine::RoutineHandle StartRoutine(engine::Routine routine);
  static void StopRoutine(const engine::RoutineHandle& handle);
  static void StopAllRoutines();

  bool isPause = false;

  // The engine's calls.
  void Update() override { FrameStep(); }
  void FixedUpdate() override { FixedStep(); }
  void FrameStep();
  void FixedStep();

  // Views for tools and tests.
  using HandlePtr = std::shared_ptr<const UpdateHandle>;
  const std::vector<HandlePtr>& HandleList() const { return handles_; }
  const std::vector<HandlePtr>& ForceHandleList() const { return force_; }
  const std::vector<HandlePtr>& FixedUpdateHandle() const { return fixed_; }
  const std::map<int, HandlePtr>& IndexDict() const { return ids_; }
  int HandleCount() const { return static_cast<int>(handles_.size()); }
  int ForceHandleCount() const { return static_cast<int>(force_.size()); }
  int FixedHandleCount() const { return static_cast<int>(fixed_.size()); }
  int IndexCount() const { return static_cast<int>(ids_.size()); }
  const std::map<int, UpdateData>& DebugData() const { return debug_; }

 private:
  using Shared = HandlePtr;
  int NewId();
  int Add(std::vector<Shared>& list, const UpdateHandle& handle);
  void RemoveNow(const UpdateHandle& handle);
  static void Walk(std::vector<Shared>& list);

  std::map<int, Shared> ids_;
  int lastId_ = 0;
  std::vector<Shared> handles_, force_, fixed_;
  std::vector<int> removeIds_;
  std::vector<UpdateHandle> removeHandles_;
  std::map<int, UpdateData> debug_;
};

}  // namespace GameFramework
