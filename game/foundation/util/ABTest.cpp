/*
 * Settles which A/B-test channel the run uses, from the SDK's channel, the install state and a
 * list of from-to channel pairs. ABTestRunTime::Create has to come first, because I() is null
 * until then; SetAB then decides once and keeps the answer in channelID. When the SDK reports no
 * install version, SetAB has ABTestManager copy the pairs out of the run-time object and index
 * them by source channel. Both objects sit in function-local holders that the test resets empty.
 */
#include "game/foundation/util/ABTest.h"

#include "framework/CLog.h"
#include "framework/base/GameFrameworkException.h"
#include "game/foundation/data/UserDataPrefs.h"
#include "framework/services/TestResets.h"
#include "game/foundation/services/SdkCoreServices.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::FormatMessage;

// Channels 0 to 25 become a letter plus the suffix, so 2 gives "C包"; a number outside that range
// gives an empty name.
std::string AbElement::name() const {
  int c = static_cast<int>(channelID);
  if (c < 0 || c > 25) return "";
  return std::string(1, static_cast<char>('A' + c)) + "包";
}

ABData::ABData() {
  for (int i = 0; i < 26; ++i) abElements.push_back({static_cast<ChannelID>(i)});
  abElements.push_back({ChannelID::None});
}

namespace {
std::unique_ptr<ABTestManager>& ManagerHolder() {
  static std::unique_ptr<ABTestManager> m;
  // Registered once, on first use; the reset destroys the manager, so references from Instance()
  // dangle after it.
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("ABTestManager", [] { ManagerHolder().reset(); });
  return m;
}
std::unique_ptr<ABTestRunTime>& RunTimeHolder() {
  static std::unique_ptr<ABTestRunTime> r;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("ABTestRunTime", [] { RunTimeHolder().reset(); });
  return r;
}
}  // namespace

ABTestManager& ABTestManager::Instance() {
  if (!ManagerHolder()) ManagerHolder() = std::make_unique<ABTestManager>();
  return *ManagerHolder();
}

ABTestManager::ABTestManager() {
  aBVersionInfos[ABVersionEnum::Last].versionName = "上版本";
  aBVersionInfos[ABVersionEnum::Current].versionName = "当前版本";
  aBVersionInfos[ABVersionEnum::Old].versionName = "老版本";
  currentIndex = {{ABVersionEnum::Last, 0}, {ABVersionEnum::Current, 0}, {ABVersionEnum::Old, 0}};
}

// Rebuilds both tables from the run-time object, or empties them when there is none. The first
// pair of a source channel wins: with 0 to 1 and then 0 to 2, channel 0 keeps 1 and the result is
// false.
bool ABTestManager::Init() {
  ABTestRunTime* rt = ABTestRunTime::I();
  mappingData = rt && rt->mappingData ? *rt->mappingData : ABMappingData{};
  elementDic.clear();
  runTimeMapping.clear();
  bool ok = true;
  for (const auto& item : mappingData.mappingItemDatas) {
    int from = static_cast<int>(item.from.channelID);
    if (runTimeMapping.count(from)) {
      CLog::Error("AB测试映射中渠道[" + std::to_string(from) + "]连了多条线，只使用第一条");
      ok = false;
      continue;
    }
    elementDic.emplace_back(item.from, item.to);
    runTimeMapping.emplace(from, item.to);
  }
  return ok;
}

// Changes elementDic only; runTimeMapping keeps what Init built, and the next Init drops the edit.
void ABTestManager::SetMappingData(const AbElement& from, const AbElement& to) {
  for (auto& [k, v] : elementDic) {
    if (k.channelID == from.channelID) {
      v = to;
      return;
    }
  }
  elementDic.emplace_back(from, to);
}

// Only answers whether a pair starts at this channel; RemoveMappingData does the erasing.
bool ABTestManager::RemoveConnection(const AbElement& from) const {
  for (const auto& [k, v] : elementDic)
    if (k.channelID == from.channelID) return true;
  return false;
}

void ABTestManager::RemoveMappingData(const AbElement& from) {
  for (auto it = elementDic.begin(); it != elementDic.end(); ++it) {
    if (it->first.channelID == from.channelID) {
      elementDic.erase(it);
      return;
    }
  }
}

ABTestRunTime* ABTestRunTime::I() { return RunTimeHolder().get(); }

// A second call returns false and ignores its mapping; the first object stays.
bool ABTestRunTime::Create(std::optional<ABMappingData> mapping) {
  if (RunTimeHolder()) return false;
  RunTimeHolder() = std::make_unique<ABTestRunTime>();
  RunTimeHolder()->mappingData = std::move(mapping);
  return true;
}

void ABTestRunTime::SetSdkChannel(int id) {
  SdkCoreServices()->SetAppChannelId(id);
}

// A listed channel is kept and the SDK is left alone; otherwise the SDK is set to -1. An unlisted
// -1 logs no error and leaves channelID unset.
void ABTestRunTime::PickFromCurrentList(int c) {
  const auto& current = mappingData ? mappingData->currentABelements : std::vector<AbElement>{};
  CLog::Log("当前AB版本信息", static_cast<int>(current.size()));
  for (const auto& e : current) {
    if (static_cast<int>(e.channelID) == c) {
      channelID = c;
      return;
    }
  }
  if (c != -1) {
    channelID = -1;
    if (!current.empty())
      CLog::Error(FormatMessage("AB测试编辑器当前版本中不包含渠道号{0}，默认为不做AB测试，返回渠道号{1},渠道号设置为-1",
                                std::to_string(c), "-1"));
    else
      CLog::Error(FormatMessage("AB测试编辑器没添加当前版本各个包的信息，默认为不做AB测试，返回渠道号{0},渠道号设置为-1", "-1"));
  }
  SetSdkChannel(-1);
}

int ABTestRunTime::SetAB() {
  if (channelID) return *channelID;
  auto& sdk = SdkCoreServices().Get();
  const int sdkChannel = sdk.GetAppChannelId();
  if (sdk.IsInstallVersion()) {
    PickFromCurrentList(sdkChannel);
  } else {
    auto& manager = ABTestManager::Instance();
    manager.Init();
    const auto& items = manager.mappingData.mappingItemDatas;
    bool fromNone = false;
    for (const auto& item : items) fromNone = fromNone || item.from.channelID == ChannelID::None;
    if (items.empty()) {
      PickFromCurrentList(sdkChannel);
    } else if (fromNone) {
      // One pair from None is enough: the first pair's target is used whatever the SDK channel is.
      SetSdkChannel(-1);
      channelID = static_cast<int>(items.front().to.channelID);
    } else {
      const std::string versionKey = sdk.GetVersionName();
      int flag = GameFramework::UserDataPrefs::GetInt(versionKey, 0);
      auto& mapping = manager.runTimeMapping;
      if (flag == 0) {
        auto it = mapping.find(sdkChannel);
        if (it != mapping.end()) {
          channelID = static_cast<int>(it->second.channelID);
          SetSdkChannel(*channelID);
        } else {
          PickFromCurrentList(sdkChannel);
        }
        // Written even when no pair matched, so this lookup runs once per version name.
        GameFramework::UserDataPrefs::SetInt(versionKey, 1);
      } else if (!mapping.empty()) {
        auto it = mapping.find(sdkChannel);
        if (it == mapping.end()) {
          // front() exists here because Init fills elementDic and runTimeMapping together.
          channelID = static_cast<int>(manager.elementDic.front().second.channelID);
          CLog::Error(FormatMessage("AB测试编辑器没连渠道号为：{0}的线，返回渠道号ID{1},渠道号设置为-1",
                                    std::to_string(sdkChannel), std::to_string(*channelID)));
          SetSdkChannel(-1);
        } else {
          PickFromCurrentList(sdkChannel);
        }
      } else {
        channelID = -1;
        CLog::Error(FormatMessage("AB测试编辑器没有映射连线，返回渠道号ID{0},渠道号设置为-1", "-1"));
        SetSdkChannel(-1);
      }
    }
  }
  // Reached unset when the SDK channel is -1 and the current list lacks it.
  if (!channelID) channelID = -1;
  return *channelID;
}

}  // namespace Tolvane
