/*
 * Answers questions about the loaded configuration rows and makes the random draws that depend on
 * them. Every table lookup goes through the ConfigMgr singleton, so its tables must be loaded
 * first, and returned row pointers point at rows held there. Searches by something other than the
 * key scan the table and keep the first match in table order. The reward draws share one scratch
 * list, rewardCandidates, which is refilled on each draw.
 */
#include "game/foundation/config/ConfigHelper.h"

#include <cstdio>

#include "framework/CLog.h"
#include "framework/base/GameFrameworkException.h"
#include "framework/random/RandomHelper.h"
#include "game/foundation/config/ConfigHelperServices.h"
#include "game/foundation/config/LangConfigHelper.h"
#include "game/foundation/services/SkinServices.h"
#include "framework/text/TextHelpers.h"

namespace Tolvane {

using GameFramework::CLog;
using GameFramework::RandomHelper;

namespace {
ConfigMgr& Mgr() { return ConfigMgr::Instance(); }
using GameFramework::Text::EndsWith;
}  // namespace

// Formats the colour as upper-case RRGGBB and takes the first row whose colorName ends with it, so
// a leading "#" does not matter and alpha is ignored. For example, (255, 128, 0) becomes "FF8000"
// and matches "#FF8000". Only colorName is compared, not colorName_SM, and no match gives 0.
int ConfigHelper::ColorToName(engine::Color colour) const {
  engine::Color32 c(colour);
  // Six hex digits and the terminator need seven bytes.
  char rgb[8];
  std::snprintf(rgb, sizeof rgb, "%02X%02X%02X", c.r, c.g, c.b);
  int found = 0;
  bool done = false;
  Mgr().dicWaterColor.ForEach([&](const WaterColorConfig& row) {
    if (!done && EndsWith(row.colorName, rgb)) {
      found = row.id;
      done = true;
    }
  });
  return found;
}

// The id serves only to name the row in the log. Falling back to white means callers always get a
// usable colour from bad text.
engine::Color ConfigHelper::ParseColour(const std::string& text, int id) const {
  if (auto c = engine::Color::FromHtml(text)) return *c;
  CLog::Error("WaterColorConfig[" + std::to_string(id) + "]颜色[" + text + "]无法解析，使用白色");
  return engine::Color::white();
}

engine::Color ConfigHelper::NameToColor(int id) const {
  const WaterColorConfig* row = Mgr().dicWaterColor.Find(id);
  if (!row) return engine::Color::white();
  // A blind level takes its colour from the _SM column of the same row, so the water's id stays
  // the same in both modes.
  bool blind = ConfigHelperServices()->CurIsBlindlessModel();
  return ParseColour(blind ? row->colorName_SM : row->colorName, id);
}

engine::Color ConfigHelper::NameToShinmingColor(int id) const {
  const WaterColorConfig* row = Mgr().dicWaterColor.Find(id);
  return row ? ParseColour(row->shimingParCol, id) : engine::Color::white();
}

engine::Color ConfigHelper::NameToParColor(int id) const {
  const WaterColorConfig* row = Mgr().dicWaterColor.Find(id);
  return row ? ParseColour(row->bubbleParCol, id) : engine::Color::white();
}

// An unknown id falls back to row 1, so the result is null only when row 1 is missing too.
const StickResConfig* ConfigHelper::GetStickResConfig(int id) const {
  if (const auto* r = Mgr().dicStickRes.Find(id)) return r;
  return Mgr().dicStickRes.Find(1);
}

const NewSkinConfig* ConfigHelper::GetNewSkinConfig(int id) const { return Mgr().dicNewSkin.Find(id); }

// Uses the per-kind maps built by ConfigMgr::ClassifySkinConfig, which are empty until that has
// run. Kinds 0, 2, 3 and 4 have their own map and any other value, not just 1, reads the
// background map.
const NewSkinConfig* ConfigHelper::GetNewSkinConfig(int kind, int id) const {
  auto& m = Mgr();
  const std::map<int, const NewSkinConfig*>* skins = kind == 0   ? &m.cupSkinConfig
                                                     : kind == 2 ? &m.headSkinConfig
                                                     : kind == 3 ? &m.headFrameSkinConfig
                                                     : kind == 4 ? &m.comEffectSkinConfig
                                                                 : &m.bgSkinConfig;
  auto it = skins->find(id);
  return it == skins->end() ? nullptr : it->second;
}

// The group is the title id without its last three digits, so id 3007 belongs to group 3. Ids must
// keep that layout for the lookup to work.
const PlayerTitleConfig* ConfigHelper::GetPlayerTitleConfig(int group, int target) const {
  const PlayerTitleConfig* found = nullptr;
  Mgr().dicPlayerTitle.ForEach([&](const PlayerTitleConfig& r) {
    if (!found && r.titleID / 1000 == group && r.titleTarget == target) found = &r;
  });
  return found;
}

const TaskConfig* ConfigHelper::GetTaskConfig(int group, int target) const {
  const TaskConfig* found = nullptr;
  Mgr().dicTask.ForEach([&](const TaskConfig& r) {
    if (!found && r.TaskID / 1000 == group && r.TaskTarget == target) found = &r;
  });
  return found;
}

// Task 102005 gives type 102 by the same division by 1000. The row is fetched mutable because the
// description of type 102 is replaced in the table itself when the arch rank is open, so later
// readers of that row see the new text key as well.
const TaskTypeConfig* ConfigHelper::GetTaskTypeConfigByTaskID(int taskId) const {
  TaskTypeConfig* row = Mgr().dicTaskType.FindMutable(taskId / 1000);
  if (!row) return nullptr;
  if (row->TaskTypeId == 102 && Mgr().Switches().IsOpenArchRank()) row->TaskDescri = "Task113_Des";
  return row;
}

// An index that no row carries gives task type 101.
int ConfigHelper::GetTaskTypeByRankIndex(int index) const {
  int found = 101;
  bool done = false;
  Mgr().dicTaskType.ForEach([&](const TaskTypeConfig& r) {
    if (!done && r.TaskRankIndex == index) {
      found = r.TaskTypeId;
      done = true;
    }
  });
  return found;
}

const ItemConfig* ConfigHelper::GetItemConfigByItemType(int type) const {
  const ItemConfig* found = nullptr;
  Mgr().dicItem.ForEach([&](const ItemConfig& r) {
    if (!found && r.ItemType == type) found = &r;
  });
  return found;
}

// Considers only rows with the same start type and step, and stop marks that the answer is
// settled, even when that answer is null. In the general case the first row whose start parameter
// reaches param wins: with param 5, rows at 3 and 5 give the second one.
const GuideConfig* ConfigHelper::GetGuideConfig(int startType, int step, int param, int itemType) const {
  const GuideConfig* result = nullptr;
  bool stop = false;
  Mgr().dicGuide.ForEach([&](const GuideConfig& r) {
    if (stop || r.GuideStartType != startType || r.GuideStep != step) return;
    const int s = r.GuideStartParam;
    // For start type 1 a row that reaches param must also target the item type. A mismatch only
    // skips the row, so a later one can still match.
    if (startType == 1 && s >= param) {
      if (r.GuideTargetParam == itemType) {
        result = &r;
        stop = true;
      }
      return;
    }
    // For item type 4 the comparison is turned round: the first row targeting 4 decides alone, and
    // it counts only if its start parameter is at most param. A start parameter of 8 with param 5
    // settles on null.
    if (itemType == 4 && r.GuideTargetParam == 4) {
      result = s <= param ? &r : nullptr;
      stop = true;
      return;
    }
    if (s >= param) {
      result = &r;
      stop = true;
    }
  });
  return result;
}

// Candidates carry the row's position as their value, so a pick can be used as an index into rows
// even though some rows were skipped. A row takes part only with exactly four numbers, of which
// the first is the kind and the last the weight.
std::vector<int> ConfigHelper::GetRandomRewardData(const std::vector<ListArrayInt>& rows, int count) {
  rewardCandidates.clear();
  auto& level = ConfigHelperServices().Get();
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& d = rows[i].datas;
    if (d.size() != 4) continue;
    int kind = d[0];
    // Kinds 1 to 4 are boosters and are left out while locked; other kinds are not checked.
    if (kind >= 1 && kind <= 4 && !level.IsBoosterUnlocked(kind)) continue;
    rewardCandidates.emplace_back(static_cast<int>(i), d[3]);
  }
  std::vector<int> picks;
  if (rewardCandidates.empty()) {
    CLog::Error("奖励随机失败：没有可参与随机的奖励行");
    return picks;
  }
  // Candidates stay in the list between draws, so one row can come up several times. A draw that
  // yields nothing is skipped, and the result may then be shorter than count.
  for (int n = 0; n < count; ++n) {
    const RandomData* pick = RandomHelper::GetRandomWeight(rewardCandidates);
    if (pick) picks.push_back(pick->Value());
  }
  return picks;
}

std::vector<std::vector<int>> ConfigHelper::InitRandomReward(int awardId, bool isAd, int count) {
  const NormalAwardConfig* award = Mgr().dicNormalAward.Find(awardId);
  if (!award) {
    CLog::Error("NormalAwardConfig中不存在奖励[" + std::to_string(awardId) + "]");
    return {};
  }
  const auto& list = isAd ? award->ADAwards : award->FreeAwards;
  std::vector<int> drawn = GetRandomRewardData(list, count);
  if (drawn.empty()) return {};
  std::vector<std::vector<int>> result;
  for (int i : drawn) result.push_back(list[static_cast<size_t>(i)].datas);
  // One drawn reward at a random position gives way to BestAward when BestTime fits the way of
  // claiming: 2 for the ad list, 1 for the free list. The early return on an empty draw keeps the
  // upper bound from becoming -1.
  int p = RandomHelper::Random(0, static_cast<int>(result.size()) - 1);
  if ((isAd && award->BestTime == 2) || (!isAd && award->BestTime == 1)) result[static_cast<size_t>(p)] = award->BestAward;
  return result;
}

std::vector<std::vector<int>> ConfigHelper::InitRandomReward(const std::vector<int>& awardIds, bool isAd, int count) {
  if (awardIds.empty()) return {};
  int id = awardIds[static_cast<size_t>(RandomHelper::Random(0, static_cast<int>(awardIds.size()) - 1))];
  return InitRandomReward(id, isAd, count);
}

// Walks the current rank table until a row's areaValue reaches rank, and draws from that row's
// range. With areas 10 and 50 and ranges {1,3} and {4,8}, rank 30 passes the first row and draws
// between 4 and 8. This relies on areaValue rising with the row number.
int ConfigHelper::GetRandomRankDownNum(int rank) {
  int low = 1, high = 2;
  const int count = Mgr().GetCurRankSubCount();
  for (int i = 0; i <= count; ++i) {
    // Without a row 0, index 0 falls back to row 1, so the walk still starts at the top of the
    // table.
    const IRSub* row = Mgr().GetCurRankSubConfig(i);
    if (!row) break;
    // A row with fewer than two values leaves the range of the previous rows in force, or 1 to 2
    // if none has set it.
    if (row->randValue.size() >= 2) {
      low = row->randValue[0];
      high = row->randValue[1];
    }
    if (row->areaValue >= rank) break;
  }
  if (high < low) std::swap(low, high);
  return RandomHelper::Random(low, high);
}

// Builds a rank list entry as image name, semicolon, player name; IsPlayerName takes the name back
// from behind the last semicolon.
std::string ConfigHelper::GetPlayerInfo() {
  std::string img = SkinServices()->RankPlayerImgName();
  std::string name = LangConfigHelper::Instance().PlayerName();
  if (name.empty()) {
    CLog::Error(GameFramework::FormatMessage("Error：当前语言下不存在玩家名字翻译：{0},默认使用英文！！！",
                                             std::to_string(static_cast<int>(LangSource::CurrentLang()))));
    name = "You";
  }
  return img + ";" + name;
}

// An entry without a semicolon is compared as a whole. With player info on, only the name in the
// current language counts; otherwise the entry must equal one of the fixed words exactly,
// including upper case.
bool ConfigHelper::IsPlayerName(const std::string& entry) const {
  size_t cut = entry.rfind(';');
  std::string last = cut == std::string::npos ? entry : entry.substr(cut + 1);
  if (Mgr().Switches().IsOpenPlayerInfo()) return last == LangConfigHelper::Instance().PlayerName();
  static const char* const kWords[] = {"我", "DU", "TU", "私", "VOUS", "ANDA", "YOU", "SAYA", "나", "TÚ", "ฉัน", "BẠN", "VOCÊ", "ТЫ"};
  for (const char* w : kWords)
    if (last == w) return true;
  return false;
}

// An empty symbol gives magnitude 2 without a search, while an unknown symbol is logged and gives
// 0.
int ConfigHelper::GetMagByMagName(const std::string& symbol) {
  if (symbol.empty()) return 2;
  int mag = 0;
  bool done = false;
  Mgr().dicLargeNum.ForEach([&](const LargeNumConfig& r) {
    if (!done && r.magName == symbol) {
      mag = r.mag;
      done = true;
    }
  });
  if (!done) CLog::Error("LargeNumConfig中不存在单位[" + symbol + "]");
  return mag;
}

// Returns a reference into the row, so it is valid only as long as the row is. Number 10 has no
// column and gives the shared empty string, which is static so that the reference outlives the
// call.
const std::string& ConfigHelper::NameInLanguage(const AINameConfig& row, int lang) {
  static const std::string empty;
  switch (lang) {
    case 0: return row.zh_ch;
    case 1: return row.zh_tw;
    case 2: return row.en;
    case 3: return row.ja;
    case 4: return row.ko;
    case 5: return row.ru;
    case 6: return row.sp;
    case 7: return row.fr;
    case 8: return row.po;
    case 9: return row.ge;
    case 11: return row.In;
    case 12: return row.It;
    case 13: return row.Ma;
    default: return empty;
  }
}

}  // namespace Tolvane
