#pragma once
// The common base of the patch flows' states: the machine it belongs to, the
// enter and leave lines, the request helper whose answer reaches the state
// only while it is current, and the end of the download flow with a code.

#include <functional>
#include <memory>
#include <string>

#include "framework/Fsm.h"
#include "framework/FsmState.h"
#include "framework/IFsm.h"
#include "net/patch/PatchTypes.h"
#include "resources/PatchElement.h"
#include "resources/PatchManifest.h"

namespace CommonGameModule::Patch {

class PatchManager;
using GameFramework::PatchElement;
using GameFramework::PatchManifest;

class FsmBase : public GameFramework::FsmState<PatchManager> {
 public:
  using Fsm = GameFramework::IFsm<PatchManager>;

  void OnInit(Fsm* fsm) override;
  void OnEnter(Fsm* fsm) override;
  void OnUpdate(Fsm* fsm, float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(Fsm* fsm, bool isShutdown) override;
  void OnDestroy(Fsm* fsm) override;

 protected:
  PatchManager& Owner() const { return *m_ProcedureOwner->Owner(); }
  // The core list in force, read from its enciphered file (a damaged one is no list).
  void ReadSandboxCoreManifest();
  // Ends the download flow with the code.
  void FinishPatch(ErrorCode code);
  // GET of a URL (or, outside http, a local file) answered with ok, the reply
  // as text and the error; the answer is dropped once the state was left.
  void Fetch(const std::string& url, std::function<void(bool ok, const std::string& body, const std::string& error)> done);
  // fn, run later, only while this visit of the state lasts.
  std::function<void()> WhileCurrent(std::function<void()> fn) const;

  Fsm* m_ProcedureOwner = nullptr;

 private:
  std::shared_ptr<char> visit_;  // made on entry, dropped on leave
};

// A patch list from the enciphered file at path; null when empty or unreadable
// (the text is then cleared too). what: the line logged on success.
std::shared_ptr<PatchManifest> ReadListFile(const std::string& path, const char* what, std::string* textOut);

// True once the program's statics are being torn down (watched from the first
// machine on): the framework's tables may be gone already, so a manager kept
// to the exit leaves its machines to go with them and touches nothing.
bool ProgramExiting();
void WatchProgramExit();

// Whether the patch folder's copy of e has e's digest.
bool CheckFileMD5(const PatchElement& e);

// Saves an enciphered list file (its folder made first).
void SaveListFile(const std::string& path, const std::string& text);

}  // namespace CommonGameModule::Patch
