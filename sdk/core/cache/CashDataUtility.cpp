#include "sdk/core/cache/CashDataUtility.h"

#include <random>
#include <set>

#include "engine/core/DamagedCopy.h"

#include "framework/CLog.h"
#include "framework/LocalClock.h"
#include "framework/TimeHelper.h"
#include "framework/services/TestResets.h"
#include "framework/settings/AppSetting.h"
#include "framework/files/FileManager.h"
#include "framework/files/GamePath.h"
#include "sdk/core/util/PlainName.h"

namespace ZanthSDK {

using GameFramework::CLog;

namespace {

struct Records {
  CashData game;
  GlobalCashData global;
  // Files read as damaged: a copy is kept before each is first written over.
  std::set<std::string> damaged;
};

Records& R() {
  static Records r = [] {
    GameFramework::TestResets::Add("CashDataUtility", [] { R() = Records{}; });
    return Records{};
  }();
  return r;
}

template <class T>
void Load(const std::string& path, T& record, const char* badLine, const char* readLine) {
  auto& files = GameFramework::Tools::FileManager::Instance();
  if (path.empty() || !files.IsFileExists(path)) return;
  const std::string text = files.ReadFileText(path);
  try {
    T loaded{};
    nlohmann::json::parse(text).get_to(loaded);
    record = std::move(loaded);
  } catch (const std::exception&) {
    // One line, without the file's bytes (they may be anything, of any size).
    CLog::Warning(std::string(badLine) + path + " is damaged (" + std::to_string(text.size()) +
                  " bytes); a copy is kept before it is written again");
    R().damaged.insert(path);
    return;
  }
  CLog::SDKLog(readLine + text);
}

void Save(const std::string& path, const std::string& text) {
  if (path.empty()) return;
  if (R().damaged.count(path)) {
    // Without its copy the damaged file stays as it is; the next save tries again.
    if (engine::DamagedCopy::Keep(path) == engine::DamagedCopy::Result::Failed) return;
    R().damaged.erase(path);
  }
  GameFramework::Tools::FileManager::Instance().SaveFile(path, text);
}

// 32 lower-case hex digits of a random id (not from the game's random
// stream, which replays stay bound to).
std::string RandomHex32() {
  static const char* digits = "0123456789abcdef";
  std::random_device device;
  std::string out;
  for (int i = 0; i < 32; ++i) out += digits[device() % 16];
  return out;
}

}  // namespace

CashData& CashDataUtility::SDKCashData() { return R().game; }
GlobalCashData& CashDataUtility::SDKGlobalCashData() { return R().global; }

std::string CashDataUtility::CashDataPath() {
  const std::string& name = GameFramework::AppSetting::MineGameName();
  if (!PlainName::Is(name)) {
    CLog::Warning("SDK缓存：游戏名不是普通文件名，不读写缓存文件：" + name);
    return {};
  }
  return GameFramework::GamePath::Instance().UserDataPath() + name + CashDataEnd;
}

std::string CashDataUtility::GlobalCashDataPath() {
  return GameFramework::GamePath::Instance().UserDataPath() + GlobalCashDataName;
}

void CashDataUtility::LoadCashData() {
  Load(CashDataPath(), R().game, "CashData数据异常：", "读取SDK数据:");
  Load(GlobalCashDataPath(), R().global, "GlobalCashData数据异常：", "读取SDK全局数据:");
  auto& g = R().global;
  if (g.dev_id.empty())
    g.dev_id = RandomHex32() +
               std::to_string(GameFramework::TimeHelper::ToTimestampLong(GameFramework::LocalClock::Now()));
}

void CashDataUtility::SaveCashData() {
  const std::string text = nlohmann::json(R().game).dump();
  CLog::SDKLog("缓存SDK数据:" + text);
  Save(CashDataPath(), text);
}

void CashDataUtility::SaveGlobalCashData() {
  const std::string text = nlohmann::json(R().global).dump();
  CLog::SDKLog("缓存SDK全局数据:" + text);
  Save(GlobalCashDataPath(), text);
}

}  // namespace ZanthSDK
