/*
 * Turns the progress record into JSON text and back, and builds the records for a first start and
 * for an upgrade from the older format. Writing and reading expand the same field list, so both
 * sides agree on the keys. Writing uses ordered JSON to keep the list's order, while reading finds
 * keys by name and accepts them in any order.
 */
#include "game/level/LevelData.h"

#include "game/foundation/data/LegacyRecords.h"

namespace Tolvane {

// The field name itself becomes the JSON key, so renaming a field makes its value in existing
// saves unreadable, and a field missing from this list is neither saved nor loaded.
#define LEVELDATA_FIELDS(F)                                                                                      \
  F(curleveIndex) F(curMaxLevelIndex) F(coinNum) F(savePortCoin) F(isFirstEnterGame) F(isUnlockSavePort)         \
  F(isOncePassLv) F(oncePassLvs) F(isHaveShowOncePassPop) F(SavePortShakeStartTimeSpan) F(ReplayAddCupLevels)    \
  F(isOpenQuickPassLv) F(isAlreadyUnlockPassLv) F(isFirstUnlockQucikPass) F(isComQucikPassGuide)                 \
  F(restartNumRecod) F(isHaveShowStickModel) F(curShinmingLevelGap) F(isAlreadyShinming) F(shinmingLevelIndexs) \
  F(curDiamondLevelGap) F(alGetDiamongLevelIndexs) F(haveDiamondLevelIndexs) F(curGoldCoinLevelGap)             \
  F(alGetGoldCoinLevelIndexs) F(haveGoldCoinLevelIndexs) F(archieveIsAlreadyUnlock) F(skinIsAlreadyUnlock)      \
  F(rankIsAlreadyUnlock) F(spuzzleIsAlreadyUnlock) F(curIsBlindlessModel)

void to_json(nlohmann::ordered_json& j, const LevelData& d) {
  j = nlohmann::ordered_json::object();
#define WRITE(f) j[#f] = d.f;
  LEVELDATA_FIELDS(WRITE)
#undef WRITE
}

namespace {
// A key that is missing or null keeps the field's zero; a key of the wrong
// type makes the whole text unreadable (it is not our record).
template <class T>
void Read(const nlohmann::json& j, const char* key, T& out) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return;
  out = it->get<T>();
}
}  // namespace

void from_json(const nlohmann::json& j, LevelData& d) {
  if (!j.is_object()) throw nlohmann::json::type_error::create(302, "LevelData is not an object", &j);
#define READ(f) Read(j, #f, d.f);
  LEVELDATA_FIELDS(READ)
#undef READ
}

LevelData LevelData::Fresh(int initCoinNum) {
  LevelData d;
  d.curleveIndex = 1;
  d.curMaxLevelIndex = 1;
  d.coinNum = initCoinNum;
  d.isFirstEnterGame = true;
  d.isOncePassLv = true;
  return d;
}

// Only these six values carry over; the other fields start at zero, false or empty.
LevelData LevelData::FromOlder(const LevelSaveData& old) {
  LevelData d;
  d.curleveIndex = old.CurLevelIndex;
  d.curMaxLevelIndex = old.CurMaxLevelIndex;
  d.coinNum = old.coinNum;
  d.savePortCoin = old.curSavePortCoinNum;
  d.isFirstEnterGame = old.isFirstEnterGame;
  d.isOncePassLv = old.curLevelIsFirstCom;
  return d;
}

std::string LevelData::ToJson() const {
  nlohmann::ordered_json j = *this;
  return j.dump();
}

// Malformed text throws from parse and a wrongly typed key from get, so a caller never receives a
// half-read record.
LevelData LevelData::FromJson(const std::string& text) { return nlohmann::json::parse(text).get<LevelData>(); }

}  // namespace Tolvane
