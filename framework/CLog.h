#pragma once
// The logging front of the framework and the game. A tagged line reads
// "[HH:mm:ss:fff-frame]" + coloured tag + the arguments joined by ", ";
// warnings obey the show-log switch, errors always print. Callable from any
// thread: off the main thread the frame field is empty.

#include <string>
#include <string_view>
#include <thread>

#include "framework/LogTAG.h"
#include "framework/LogText.h"

namespace engine {
struct Color;
}

namespace GameFramework {

class CLog {
 public:
  static constexpr int kDefaultMask = 0xFFFFFF;

  // --- tagged lines ---
  template <class... A>
  static void Log(LogTAG tag, const A&... args) {
    if (Passes(tag)) WriteTagged(tag, {}, JoinLogArgs(args...));
  }
  template <class... A>
  static void Log(const A&... args) {
    Log(LogTAG::GameTAG1, args...);
  }
  template <class... A>
  static void LogByColor(LogTAG tag, std::string_view hexColour, const A&... args) {
    if (Passes(tag)) WriteTagged(tag, hexColour, JoinLogArgs(args...));
  }
  template <class... A>
  static void LogByColor(LogTAG tag, const engine::Color& colour, const A&... args) {
    if (Passes(tag)) WriteTagged(tag, ColorToHex(colour), JoinLogArgs(args...));
  }
  template <class... A>
  static void LogByColor(const engine::Color& colour, const A&... args) {
    LogByColor(LogTAG::GameTAG1, colour, args...);
  }
  // The argument-array forms.
  static void LogArgs(LogTAG tag, const ArgList& args) {
    if (Passes(tag)) WriteTagged(tag, {}, ObjectsToString(args));
  }

  // --- warning, error, untagged channels ---
  template <class... A>
  static void Warning(const A&... args) {
    if (IsShowLog()) WriteWarning(JoinLogArgs(args...));
  }
  template <class... A>
  static void Error(const A&... args) {
    WriteError(JoinLogArgs(args...));
  }
  template <class... A>
  static void LogProcedure(const A&... args) {
    if (IsShowLog()) WritePlain("<color=#4688BC>[Fsm:]" + JoinLogArgs(args...) + "</color>");
  }
  template <class... A>
  static void Sys(const A&... args) {
    if (IsShowLog()) WritePlain("<color=#FF8000>[SYS:]" + JoinLogArgs(args...) + "</color>");
  }

  // --- tag shortcuts ---
  template <class... A> static void LangLog(const A&... a) { Log(LogTAG::Lang, a...); }
  template <class... A> static void UILog(const A&... a) { Log(LogTAG::UI, a...); }
  template <class... A> static void NetLog(const A&... a) { LogByColor(LogTAG::NetWork, "D95BA5", a...); }
  template <class... A> static void FrameworkLog(const A&... a) { Log(LogTAG::GFDefault, a...); }
  template <class... A> static void AssetBundlesLog(const A&... a) { Log(LogTAG::AssetBundles, a...); }
  template <class... A> static void SDKLog(const A&... a) { Log(LogTAG::SDK, a...); }
  template <class... A> static void AdsLog(const A&... a) { Log(LogTAG::Ads, a...); }
  template <class... A> static void ReportLog(const A&... a) { LogByColor(LogTAG::Report, "00FF00", a...); }
  template <class... A> static void GameModelLog(const A&... a) { Log(LogTAG::GameModel, a...); }
  template <class... A> static void AudioLog(const A&... a) { Log(LogTAG::Audio, a...); }
  template <class... A> static void EffectLog(const A&... a) { Log(LogTAG::Effect, a...); }
  template <class... A> static void DownloadLog(const A&... a) { Log(LogTAG::Download, a...); }

  // --- switches ---
  static void SetIsShowLog(bool on);
  static bool IsShowLog();
  static void ActiveLogTag(LogTAG mask);
  static void ActiveLogTag(int mask) { ActiveLogTag(static_cast<LogTAG>(mask)); }
  static int ActiveMask();
  // Whether a line of this tag would be written now.
  static bool Passes(LogTAG tag);

  // The main thread: lines logged on it carry the engine's frame number.
  static void SetMainThread(std::thread::id id);
  static void ClearMainThread();

  static std::string ObjectsToString(const ArgList& args, const char* prefix = nullptr) {
    return GameFramework::ObjectsToString(args, prefix);
  }
  static std::string ColorToHex(const engine::Color& colour);
  // "[HH:mm:ss:fff-frame]" for the calling thread now.
  static std::string Prefix();

 private:
  static void WriteTagged(LogTAG tag, std::string_view colour, const std::string& text);
  static void WriteWarning(const std::string& text);
  static void WriteError(const std::string& text);
  static void WritePlain(const std::string& text);
};

}  // namespace GameFramework
