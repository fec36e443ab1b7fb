/*
 * Gives the patch states their shared life cycle and helpers. Each entry makes a fresh visit token
 * and each leave drops it; web answers and deferred calls hold the token weakly, so a late one
 * does nothing. List files are read and written through the file manager's encrypting calls, and a
 * damaged list is logged and treated as absent. FinishPatch is the common way out of the download
 * flow: it reports, stores the code and changes state.
 */
#include "net/patch/FsmBase.h"

#include <filesystem>
#include <system_error>

#include "framework/CLog.h"
#include "framework/base/TypeName.h"
#include "framework/files/FileManager.h"
#include "net/patch/PatchDefine.h"
#include "net/patch/PatchHelper.h"
#include "net/patch/PatchManager.h"
#include "net/patch/PatchStates.h"
#include "net/web/WebRequestEventArgs.h"
#include "net/web/WebRequestManager.h"

namespace CommonGameModule::Patch {

using namespace GameFramework;
using Tools::FileManager;

namespace {
bool exiting = false;
// Its destructor runs during static teardown and raises the flag. The flag is a plain bool with no
// destructor, so it can still be read afterwards.
struct ExitWatch {
  ~ExitWatch() { exiting = true; }
};

bool IsHttpUrl(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }
}  // namespace

bool ProgramExiting() { return exiting; }

// Made after the framework's own statics, so it goes before them.
void WatchProgramExit() { static ExitWatch watch; }

void FsmBase::OnInit(Fsm* fsm) {
  FsmState::OnInit(fsm);
  m_ProcedureOwner = fsm;
}

void FsmBase::OnEnter(Fsm* fsm) {
  FsmState::OnEnter(fsm);
  // A new token per entry, not a reused one, so a callback from an earlier visit stays dead even
  // when the same state is entered again.
  visit_ = std::make_shared<char>();
  CLog::LogByColor(LogTAG::Fsm, "4688BC", "Enter '" + TypeName::Of(typeid(*this)) + "' procedure.");
}

void FsmBase::OnUpdate(Fsm* fsm, float elapseSeconds, float realElapseSeconds) {
  FsmState::OnUpdate(fsm, elapseSeconds, realElapseSeconds);
}

void FsmBase::OnLeave(Fsm* fsm, bool isShutdown) {
  FsmState::OnLeave(fsm, isShutdown);
  visit_.reset();
  if (ProgramExiting()) return;
  CLog::LogByColor(LogTAG::Fsm, "4688BC", "Leave '" + TypeName::Of(typeid(*this)) + "' procedure.");
}

void FsmBase::OnDestroy(Fsm* fsm) {
  FsmState::OnDestroy(fsm);
  if (!ProgramExiting()) Owner().ForgetMachine(fsm->Name());
}

// The token is taken when the wrapper is made, not when it runs. Wrapped before the first entry or
// after a leave, fn never runs.
std::function<void()> FsmBase::WhileCurrent(std::function<void()> fn) const {
  return [visit = std::weak_ptr<char>(visit_), fn = std::move(fn)] {
    if (!visit.expired()) fn();
  };
}

std::shared_ptr<PatchManifest> ReadListFile(const std::string& path, const char* what, std::string* textOut) {
  const std::string text = FileManager::Instance().ReadFilByEncrypt(path);
  if (textOut) *textOut = text;
  if (text.empty()) {
    CLog::Log(LogTAG::Patch, std::string(what) + "---清单为空");
    return nullptr;
  }
  // A damaged list in force or in Temp/ reads as no list: the shipped bundles stay usable.
  try {
    auto m = ReadPatchList(text);
    CLog::Log(LogTAG::Patch, what);
    return m;
  } catch (const std::exception& e) {
    CLog::Error(std::string("PatchSystem:补丁清单无法读取，不使用：") + path + " " + e.what());
    // The text was already handed out above, so it is cleared again to match the null result.
    if (textOut) textOut->clear();
    return nullptr;
  }
}

void SaveListFile(const std::string& path, const std::string& text) {
  std::error_code ec;
  std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
  FileManager::Instance().SaveFileByEncrypt(path, text, false);
}

void FsmBase::ReadSandboxCoreManifest() {
  // With no readable list, the owner keeps the manifest it already had.
  if (auto core = ReadListFile(PatchDefine::Path_CoreMainfestFile(), "PatchSystem:沙盒核心资源补丁清单读取完成", nullptr))
    Owner().CorePatchManifest = core;
}

// typeid(*this) names the concrete state in the report. The code is stored before the state change
// so that the next state can read it on entry.
void FsmBase::FinishPatch(ErrorCode code) {
  PatchHelper::ReporDownPatchFsmSuccess(TypeName::Of(typeid(*this)), ErrorCodeName(code));
  Owner().DownPatchResult = code;
  ChangeState<F_DownPatchOver>(m_ProcedureOwner);
}

void FsmBase::Fetch(const std::string& url,
                    std::function<void(bool, const std::string&, const std::string&)> done) {
  // This branch calls done before Fetch returns, while the http branch answers through the request
  // manager's callback; callers must cope with both.
  if (!IsHttpUrl(url)) {
    // The app's own list lies in the streaming folder on this platform.
    auto bytes = FileManager::Instance().ReadFileBytes(url);
    if (!bytes) return done(false, {}, "file not found " + url);
    return done(true, std::string(bytes->begin(), bytes->end()), {});
  }
  WebRequestManager::Instance()->AddWebRequest(
      url, [visit = std::weak_ptr<char>(visit_), done](int code, GameFrameworkEventArgs* args) {
        // kStart is only a notice that the request began; done waits for the success or failure
        // that follows.
        if (visit.expired() || code == WebRequestManager::kStart) return;
        if (code == WebRequestManager::kSuccess) {
          auto* ok = dynamic_cast<WebRequestSuccessEventArgs*>(args);
          if (!ok) return done(false, {}, "request answered without a body");
          const ByteArray& b = ok->GetWebResponseBytes();
          done(true, std::string(b.begin(), b.end()), {});
        } else {
          auto* fail = dynamic_cast<WebRequestFailureEventArgs*>(args);
          done(false, {}, fail ? fail->ErrorMessage + fail->WebRequestUri : "request failed");
        }
      });
}

}  // namespace CommonGameModule::Patch
