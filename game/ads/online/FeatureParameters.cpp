/*
 * Fetches the feature records, keeps them in one function-local store and passes two results
 * outward: the level-table variant as a return value and the pour speed into the process control.
 * Install registers a service whose query runs ReadAtPostLoad, which fills the store; the
 * pour-speed hook then works on the record stored there. The New-Year record stays out of that
 * pass and is fetched on first request. The getters lend pointers into the store, so they give
 * null until the pass has run.
 */
#include "game/ads/online/FeatureParameters.h"

#include "framework/CLog.h"
#include "framework/services/TestResets.h"
#include "game/ads/services/AdGame.h"
#include "game/foundation/services/OnlineParamServices.h"
#include "game/startup/process/ProcessControl.h"

namespace Tolvane {
namespace {

struct Records {
  std::unique_ptr<QyxFixPushSpeedConfigData> fixPushSpeed;
  std::unique_ptr<QyxLevelListControlData> levelList;
  std::unique_ptr<QyxEnterH5SwiftControlData> h5Swift;
  std::unique_ptr<QyxEnterH5GameNameData> h5GameName;
  std::unique_ptr<QyxEnterH5GameURLData> h5GameUrl;
  std::unique_ptr<QyxEnterH5GameCenterURLData> h5GameCenterUrl;
  std::unique_ptr<DragonActivityTimeData> dragon;
};

// The reset is registered once, on the first call, and empties the store so that one test's
// records do not reach the next.
Records& R() {
  static Records r;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("FeatureParameters", [] { r = Records{}; });
  return r;
}

ProcessControl* Process() { return ProcessControl::HasInstance() ? ProcessControl::I() : nullptr; }

}  // namespace

namespace {
// The configuration post-processing reads the parameters through here.
class FeatureParamServices final : public IOnlineParamServices {
 public:
  // Not a plain query: each call fetches and replaces the records before it answers, so pointers
  // taken earlier from the getters no longer hold.
  std::optional<int> LevelListTypeIndex() override { return FeatureParameters::ReadAtPostLoad(); }
};
}  // namespace

void FeatureParameters::Install() {
  OnlineParamServices().Install(std::make_unique<FeatureParamServices>());
  if (auto* p = Process()) p->fixPushSpeedConfigData.checkCurFixPushSp = [] { CheckCurFixPushSp(); };
}

int FeatureParameters::ReadAtPostLoad() {
  auto& r = R();
  r.fixPushSpeed = OnLineConfigFactory::GetOnLineConfigData<QyxFixPushSpeedConfig>();
  r.levelList = OnLineConfigFactory::GetOnLineConfigData<QyxLevelListControl>();
  r.h5Swift = OnLineConfigFactory::GetOnLineConfigData<QyxEnterH5SwiftControl>();
  r.h5GameName = OnLineConfigFactory::GetOnLineConfigData<QyxEnterH5GameName>();
  r.h5GameUrl = OnLineConfigFactory::GetOnLineConfigData<QyxEnterH5GameURL>();
  r.h5GameCenterUrl = OnLineConfigFactory::GetOnLineConfigData<QyxEnterH5GameCenterURL>();
  // The process configuration alone decides whether the speeds apply.
  if (auto* p = Process()) {
    if (r.fixPushSpeed) r.fixPushSpeed->isOpen = p->fixPushSpeedConfigData.isOpen;
    // Set here too because Install skips the hook when no process control exists yet.
    p->fixPushSpeedConfigData.checkCurFixPushSp = [] { CheckCurFixPushSp(); };
  }
  return r.levelList ? r.levelList->levelTypeIndex : 0;
}

void FeatureParameters::CheckCurFixPushSp() {
  auto& r = R();
  auto* p = Process();
  if (!r.fixPushSpeed || !p) return;
  r.fixPushSpeed->isOpen = p->fixPushSpeedConfigData.isOpen;
  r.fixPushSpeed->CheckCurFixPushSp();
  // While closed, the process control keeps whatever speed it had.
  if (!r.fixPushSpeed->isOpen) return;
  // A malformed speed reads as 0, and tubes at speed 0 would never finish a pour.
  if (r.fixPushSpeed->curFixPushSp <= 0) {
    GameFramework::CLog::Error("QyxFixPushSpeedConfig——速度无效:" + std::to_string(r.fixPushSpeed->curFixPushSp) +
                               "，使用基础速度");
    // The base ratio is scaled by 100, so 1.5 becomes 150; the cast drops any fraction left.
    r.fixPushSpeed->curFixPushSp = static_cast<int>(AdGame().CupSpeedRatioBase() * 100.0f);
  }
  p->fixPushSpeedConfigData.curFixPushSp = r.fixPushSpeed->curFixPushSp;
}

const DragonActivityTimeData& FeatureParameters::DragonActivity() {
  auto& r = R();
  if (!r.dragon) r.dragon = OnLineConfigFactory::GetOnLineConfigData<DragonActivityTime>();
  // An empty record takes the place of a null one, so the reference is valid and later calls do
  // not fetch again.
  if (!r.dragon) r.dragon = std::make_unique<DragonActivityTimeData>();
  return *r.dragon;
}

const QyxFixPushSpeedConfigData* FeatureParameters::fixPushSpeed() { return R().fixPushSpeed.get(); }
const QyxLevelListControlData* FeatureParameters::levelList() { return R().levelList.get(); }
const QyxEnterH5SwiftControlData* FeatureParameters::h5Swift() { return R().h5Swift.get(); }
const QyxEnterH5GameURLData* FeatureParameters::h5GameUrl() { return R().h5GameUrl.get(); }
const QyxEnterH5GameNameData* FeatureParameters::h5GameName() { return R().h5GameName.get(); }
const QyxEnterH5GameCenterURLData* FeatureParameters::h5GameCenterUrl() { return R().h5GameCenterUrl.get(); }

}  // namespace Tolvane
