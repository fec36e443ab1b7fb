/*
 * Filters, formats and writes log lines. The header's templates check Passes or IsShowLog where a
 * channel is switchable, join the arguments and call a Write function here, which hands the line
 * to engine::Debug. The switch and mask are separate atomics read without a lock, while the main
 * thread id sits behind a mutex.
 */
#include "framework/CLog.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <optional>

#include "engine/core/Color.h"
#include "engine/core/Debug.h"
#include "engine/core/Time.h"
#include "framework/LocalClock.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
std::atomic<bool> showLog{true};
std::atomic<int> activeMask{CLog::kDefaultMask};

struct MainThread {
  std::mutex lock;
  std::optional<std::thread::id> id;
};
MainThread& Main() {
  static MainThread m;
  // A static initialiser runs once, so the hook is registered a single time. The hook takes the
  // lock through ClearMainThread, so it must not run while that lock is held.
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("CLog", [] {
    showLog = true;
    activeMask = CLog::kDefaultMask;
    CLog::ClearMainThread();
  });
  return m;
}

// Indexed by bit number; a null entry is a bit without a name. The length must match the loop
// bound in LogTagName.
const char* const kTagNames[] = {"AssetBundles", "Audio",     "Config",   "GameModel", "Download",
                                 "Effect",       "Fsm",       "Lang",     "NetWork",   "Time",
                                 "UI",           "Report",    nullptr,    "Login",     "Patch",
                                 "SDK",          "Ads",       "GFDefault", "GameTAG1", "GameTAG2",
                                 "GameTAG3",     "GameTAG4",  "GameTAG5", "GameTAG6",  "AssetBundlesDetailed"};
}  // namespace

// Bits 0 and 1 give "AssetBundles, Audio". Zero, or any bit left unnamed, turns the whole result
// into the number: bits 0 and 12 give "4097".
std::string LogTagName(LogTAG tag) {
  int v = static_cast<int>(tag);
  std::string out;
  int rest = v;
  for (int bit = 0; bit < 25; ++bit) {
    if ((v & (1 << bit)) && kTagNames[bit]) {
      if (!out.empty()) out += ", ";
      out += kTagNames[bit];
      rest &= ~(1 << bit);
    }
  }
  if (out.empty() || rest != 0) return std::to_string(v);
  return out;
}

void CLog::SetIsShowLog(bool on) {
  engine::Debug::Log(on ? "开启日志" : "关闭日志");
  showLog.store(on, std::memory_order_relaxed);
}
bool CLog::IsShowLog() { return showLog.load(std::memory_order_relaxed); }
void CLog::ActiveLogTag(LogTAG mask) { activeMask.store(static_cast<int>(mask), std::memory_order_relaxed); }
int CLog::ActiveMask() { return activeMask.load(std::memory_order_relaxed); }

bool CLog::Passes(LogTAG tag) {
  if (!IsShowLog()) return false;
  // Every bit of the tag must be in the mask. The default mask covers bits 0 to 23, so
  // AssetBundlesDetailed, bit 24, stays silent until enabled.
  return (static_cast<int>(tag) & ~ActiveMask()) == 0;
}

void CLog::SetMainThread(std::thread::id id) {
  std::lock_guard g(Main().lock);
  Main().id = id;
}
void CLog::ClearMainThread() {
  std::lock_guard g(Main().lock);
  Main().id.reset();
}

std::string CLog::ColorToHex(const engine::Color& c) {
  auto byte = [](float f) {
    // Clamping keeps each channel to two hex digits, so the text fits the buffer; 0.5 becomes 128,
    // "80". Alpha is dropped.
    float clamped = f < 0 ? 0 : (f > 1 ? 1 : f);
    return static_cast<int>(std::lround(clamped * 255.0f));
  };
  char buf[8];
  std::snprintf(buf, sizeof(buf), "%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return buf;
}

std::string CLog::Prefix() {
  LocalDateTime now = LocalClock::Now();
  bool onMain;
  {
    std::lock_guard g(Main().lock);
    // With no id set, every thread counts as off the main one and the frame number is left out.
    onMain = Main().id && *Main().id == std::this_thread::get_id();
  }
  char buf[48];
  if (onMain)
    std::snprintf(buf, sizeof(buf), "[%02d:%02d:%02d:%03d-%d]", now.Hour(), now.Minute(), now.Second(),
                  now.Millisecond(), engine::Time::FrameCount());
  else
    std::snprintf(buf, sizeof(buf), "[%02d:%02d:%02d:%03d-]", now.Hour(), now.Minute(), now.Second(),
                  now.Millisecond());
  return buf;
}

// Without a colour only the tag is tinted; with one, given without "#", the tint spans the text
// too.
void CLog::WriteTagged(LogTAG tag, std::string_view colour, const std::string& text) {
  std::string line = Prefix();
  if (colour.empty()) {
    line += "<color=#F1EB0C>[";
    line += LogTagName(tag);
    line += ":] </color>";
    line += text;
  } else {
    line += "<color=#";
    line += colour;
    line += ">[";
    line += LogTagName(tag);
    line += ":]";
    line += text;
    line += "</color>";
  }
  engine::Debug::Log(line);
}

void CLog::WriteWarning(const std::string& text) { engine::Debug::LogWarning(Prefix() + text); }
void CLog::WriteError(const std::string& text) { engine::Debug::LogError(Prefix() + text); }
void CLog::WritePlain(const std::string& text) { engine::Debug::Log(text); }

}  // namespace GameFramework
