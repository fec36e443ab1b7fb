/*
 * Declares the common title object and one small subclass per kind, which differ in the type they
 * pass up and in the counter they read through curValue. The shared code compares that counter
 * with targetV, so a new kind needs an enum value, a curValue body and a case in
 * TitleControl::CreateTitle.
 */
#pragma once
// One player title: a row of the title table, the counter it is earned by,
// its style, whether it is earned (sticky) and when.

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "game/foundation/config/FeatureTables.h"
#include "game/meta/ranks/TitleData.h"

namespace Tolvane {

// The numbers are data keys: they select the config row and equal its titleID divided by 1000, so
// they cannot be renumbered freely.
enum class TitleType {
  ComLevel = 101,
  ComLevelNoItem = 102,
  ChangeName = 103,
  SignDay = 104,
  VideoPlay = 105,
  GetHeadAndHeadFrame = 106,
  GetSkin = 107,
  GetCoin = 108,
};

class TitleBase {
 public:
  TitleBase(TitleType type, int target);
  virtual ~TitleBase() = default;

  bool CheckTitleGet();
  // The base value of 0 means a plain TitleBase with a positive target is not earned.
  virtual int curValue() const { return 0; }

  bool needShowRedPoint() const;
  std::string GetTitleDesc() const;
  std::string GetProDataStr() const;
  std::string GetDataStr() const;
  // year.MM.DD, zeros for an unknown date.
  static std::string DateText(const DataInfo& d);

  int TitleID = 0;
  TitleType titleType;
  int targetV;
  int ColorID = 0;
  std::string TitleName, TitleDesc;
  std::string IconName, IconBgName, ImgAtlaName;
  engine::Color titleCol{1, 1, 1, 1};
  bool isComGet = false;
  // Not owned; both stay null when no matching row is found.
  const PlayerTitleConfig* titleConfig = nullptr;
  const TitleStyleConfig* styleConfig = nullptr;
  DataInfo getDataInfo;

 private:
  void InitTitleInfo();
};

// Each kind reads its own counter.
#define TOLVANE_TITLE_KIND(Name, Kind)                                          \
  class Name final : public TitleBase {                                        \
   public:                                                                      \
    explicit Name(int target) : TitleBase(TitleType::Kind, target) {}         \
    int curValue() const override;                                              \
  };
// The curValue bodies for these classes are in TitleBase.cpp.
TOLVANE_TITLE_KIND(ComLevelTitle, ComLevel)
TOLVANE_TITLE_KIND(ComLevelNoItemTitle, ComLevelNoItem)
TOLVANE_TITLE_KIND(ChangeNameTitle, ChangeName)
TOLVANE_TITLE_KIND(SignDayTitle, SignDay)
TOLVANE_TITLE_KIND(VideoPlayTitle, VideoPlay)
TOLVANE_TITLE_KIND(GetHeadAndHeadFrameTitle, GetHeadAndHeadFrame)
TOLVANE_TITLE_KIND(GetSkinTitle, GetSkin)
TOLVANE_TITLE_KIND(GetCoinTitle, GetCoin)
#undef TOLVANE_TITLE_KIND

}  // namespace Tolvane
