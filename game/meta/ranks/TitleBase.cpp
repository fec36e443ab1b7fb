/*
 * Builds a title from its config row and style row, then judges it by comparing a live counter
 * with the target. The constructor fills the texts, icons and colour once, while curValue is asked
 * anew on each progress read and on each check until the title is earned. The counters come from
 * the level hub, the title control, the task control and the skin reads, so those have to be up
 * before a title is checked.
 */
#include "game/meta/ranks/TitleBase.h"

#include <algorithm>

#include "game/foundation/config/ConfigHelper.h"
#include "game/foundation/config/ConfigMgr.h"
#include "game/foundation/util/ExtesionMethod.h"
#include "game/foundation/util/LangSource.h"
#include "game/level/LevelControl.h"
#include "game/meta/ranks/SkinReads.h"
#include "game/meta/ranks/TitleControl.h"
#include "game/meta/rewards/TaskControl.h"

namespace Tolvane {

namespace {
// Replaces the first {0} and leaves a text without one unchanged.
std::string Format0(std::string text, const std::string& arg) {
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, arg);
  return text;
}
TitleControl& Titles() { return *TitleControl::I(); }
}  // namespace

TitleBase::TitleBase(TitleType type, int target) : titleType(type), targetV(target) {
  titleConfig = ConfigHelper::Instance().GetPlayerTitleConfig(static_cast<int>(type), target);
  InitTitleInfo();
}

void TitleBase::InitTitleInfo() {
  titleCol = engine::Color{1, 1, 1, 1};
  // With no row for this type and target, TitleID stays 0, the texts stay empty and the colour
  // stays white.
  if (!titleConfig) return;
  TitleID = titleConfig->titleID;
  ColorID = titleConfig->colorID;
  TitleName = LangSource::Get(titleConfig->titleNameLangeKey);
  TitleDesc = LangSource::Get(titleConfig->titleDescLangKey);
  ConfigMgr::Instance().dicTitleStyle.ForEach([this](const TitleStyleConfig& r) {
    // The style is matched by the title's colorID against the style row's titleID, and the first
    // match wins because later rows return early.
    if (styleConfig || r.titleID != ColorID) return;
    styleConfig = &r;
  });
  if (!styleConfig) return;
  // A colour text that cannot be parsed leaves the white set above.
  if (auto c = engine::Color::FromHtml(styleConfig->texColorValue)) titleCol = *c;
  IconName = styleConfig->imgIconName;
  IconBgName = styleConfig->imgBgName;
  ImgAtlaName = styleConfig->imgAtlasName;
}

bool TitleBase::CheckTitleGet() {
  // Once earned, the counter is no longer read, so a later drop cannot take the title back.
  if (isComGet) return true;
  isComGet = curValue() >= targetV;
  return isComGet;
}

bool TitleBase::needShowRedPoint() const {
  const auto& ids = Titles().needShowRedPointIDs;
  return std::find(ids.begin(), ids.end(), TitleID) != ids.end();
}

std::string TitleBase::GetTitleDesc() const { return Format0(TitleDesc, std::to_string(targetV)); }

std::string TitleBase::GetProDataStr() const {
  return "(" + std::to_string(curValue()) + "/" + std::to_string(targetV) + ")";
}

std::string TitleBase::DateText(const DataInfo& d) {
  return std::to_string(d.year) + "." + ExtesionMethod::IntToString(d.month, true) + "." +
         ExtesionMethod::IntToString(d.day, true);
}

std::string TitleBase::GetDataStr() const { return Format0(LangSource::Get("Spuzzle_ComData"), DateText(getDataInfo)); }

int ComLevelTitle::curValue() const {
  auto* hub = LevelControl::I();
  // The larger index less one is the count: a highest index of 12 and a current index of 10 give
  // 11.
  return std::max(hub->CurMaxLevelIndex(), hub->CurLevelIndex()) - 1;
}
int ComLevelNoItemTitle::curValue() const { return static_cast<int>(Titles().ComLevelNoItem().size()); }
int ChangeNameTitle::curValue() const { return Titles().ChangeNameCount(); }
int SignDayTitle::curValue() const { return TaskControl::I()->SignDays(); }
int VideoPlayTitle::curValue() const { return Titles().VideoPlayNum(); }
int GetHeadAndHeadFrameTitle::curValue() const { return SkinReads::HeadAndHeadFrameUnlockNum(); }
int GetSkinTitle::curValue() const { return SkinReads::CurUnlockSkinNum(); }
int GetCoinTitle::curValue() const { return Titles().GetCoinNum(); }

}  // namespace Tolvane
