#pragma once
// What the game asks of skins, titles and ranking: the background, tube,
// head and completion-effect skins (NewSkinUIControl and its skin controls),
// the rank list (RankControl) and the titles (TitleControl).

#include <cstdint>
#include <functional>
#include <string>

#include "framework/services/Seam.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

namespace Tolvane {

class ISkinServices {
 public:
  virtual ~ISkinServices() = default;

  // The background skin: loads the picture in use, then calls back (with
  // nullptr when there is none).
  virtual void SetCurBgSprite(std::function<void(engine::Texture2D*)> done) = 0;
  // Follows the skin in use of one kind (NewSkinConst::SkinType): the action
  // runs after each change until it is removed; one registration per key.
  virtual void AddRefreshSkinAction(int kind, const std::string& key, std::function<void()> action) = 0;
  virtual void RemoveRefreshSkinAction(int kind, const std::string& key) = 0;
  // The home's add-coin shortcut: the skin page (SkinUIPageType) of a kind
  // that still has a coin skin locked, and the page the skin screen shows.
  virtual int AddCoinSkinPage() = 0;
  virtual int CurShowSkinPage() = 0;
  // The open skin screen redraws its unlock area for the page it shows
  // (the home turned to its skin page); nothing when it is closed.
  virtual void RefreshSkinScreenButtons() = 0;
  // The skin screen's open task description closes (NewSkinUIControl.HideTaskFlag with no cell).
  virtual void HideSkinTaskFlag() = 0;
  virtual void UnlockSkinBySkinID(int kind, int id, std::function<void(int, int)> done) = 0;
  virtual void RandomUnlockOneCoinSkin(int kind, std::function<void(int, int)> done) = 0;
  // NewSkinUIControl.isUnlockAllCoinSkin: every coin-bought skin is owned.
  virtual bool IsUnlockAllCoinSkin() = 0;
  // The background skin's resource id (12: the ball look, 15: its own button look).
  virtual int BgSkinResId() = 0;
  // The background skin in use (BgSkinControl.CurUseSkinId) and its
  // colour-adjust type (BgColorAdjustType: Soft 0, Dark 1), which the screens'
  // restyling adapters follow.
  virtual int CurBgSkinId() = 0;
  virtual int BgColorAdjustType() = 0;
  // The skin button's red dot, looked at again once the coins change.
  virtual void CheckSkinUnlockRedPoint() = 0;
  // HeadSkinControl.GetSkinName / HeadFrameSkinControl.GetSkinName: picture names by resource index.
  virtual std::string GetHeadSkinName(int resIndex) = 0;
  virtual std::string GetHeadFrameSkinName(int resIndex) = 0;
  // The skin page icon of a tube, background or effect skin (kind, resource
  // index), handed over once loaded; nullptr when there is none.
  virtual void LoadSkinIconSprite(int kind, int resIndex, std::function<void(engine::Sprite*)> done) = 0;

  // The tube skin in use. Its glass frame and inside are loose pictures,
  // handed over once loaded; a picture that cannot be had is never handed over.
  virtual int CurUseSkinId() = 0;
  virtual void SetCurCupFrameSprite(std::function<void(engine::Sprite*)> done) = 0;
  virtual void SetCurCupInsideSprite(std::function<void(engine::Sprite*)> done) = 0;
  // Sprite name of the cap in the atlas "MainFunUI".
  virtual std::string GetCurCapName() = 0;
  // The background skin's tube-inside alpha.
  virtual float GetCupInsideAph() = 0;
  // The completion-effect skin.
  virtual int GetCupComEffID() = 0;
  virtual std::string GetReceiveWaveEffABPath() = 0;
  virtual int ComEffectSkinResId() = 0;
  // The completion-effect skin in use (its control's CurUseSkinId); a
  // preview puts another in use for the screen's time only, never saved.
  virtual int CurComEffectSkinId() = 0;
  virtual void PreviewComEffectSkin(int id) = 0;

  // RankControl: the once-a-day refresh, the player's rank, score, picture
  // and chosen name, and its save.
  virtual void CheckOpenEvDayRankRefreshUI() = 0;
  virtual int CurPlayerRank() = 0;
  virtual void SetCurPlayerRank(int rank) = 0;
  virtual std::int64_t CurPlayerScore() = 0;
  virtual void AddPlayerScore(int score) = 0;
  virtual void OnSave() = 0;
  virtual std::string RankPlayerImgName() = 0;
  virtual std::string RankPlayerName() = 0;
  // The head frame the player wears, for the player's rank rows.
  virtual std::string RankPlayerFrameName() = 0;

  // TitleControl.
  virtual void AddComLevelNoItem(int level) = 0;
  virtual void CheckHaveComTitle(int titleType) = 0;
  virtual void AddVideoPlayNum() = 0;  // VideoPlayNum += 1
  virtual void AddGetCoinNum(int n) = 0;  // GetCoinNum += n
};

// No skins or ranks: the first tube skin without pictures on the first
// background (no background picture to load), the first completion effect
// (a preview held here), every unlock granted as asked, the head pictures
// named as the head skin controls name them, no chosen name, and the rank
// starting at 1000 with counters kept here.
class NoSkins : public ISkinServices {
 public:
  void SetCurBgSprite(std::function<void(engine::Texture2D*)> done) override;
  // The skin in use never changes here.
  void AddRefreshSkinAction(int, const std::string&, std::function<void()>) override {}
  void RemoveRefreshSkinAction(int, const std::string&) override {}
  // The tube page, where the skin screen opens.
  int AddCoinSkinPage() override { return 1; }
  int CurShowSkinPage() override { return 1; }
  // No skin screen.
  void RefreshSkinScreenButtons() override {}
  void HideSkinTaskFlag() override {}
  void UnlockSkinBySkinID(int kind, int id, std::function<void(int, int)> done) override {
    if (done) done(kind, id);
  }
  void RandomUnlockOneCoinSkin(int kind, std::function<void(int, int)> done) override;
  // Only the default skins are owned.
  bool IsUnlockAllCoinSkin() override { return false; }
  // The first background.
  int BgSkinResId() override { return 1; }
  int CurBgSkinId() override { return 201; }
  int BgColorAdjustType() override { return 0; }
  void CheckSkinUnlockRedPoint() override {}
  std::string GetHeadSkinName(int resIndex) override { return "head_" + std::to_string(resIndex); }
  std::string GetHeadFrameSkinName(int resIndex) override { return "head_frame_" + std::to_string(resIndex); }
  // No pictures to load.
  void LoadSkinIconSprite(int, int, std::function<void(engine::Sprite*)> done) override {
    if (done) done(nullptr);
  }

  int CurUseSkinId() override { return 1; }
  // No tube pictures to hand over.
  void SetCurCupFrameSprite(std::function<void(engine::Sprite*)>) override {}
  void SetCurCupInsideSprite(std::function<void(engine::Sprite*)>) override {}
  std::string GetCurCapName() override { return {}; }
  float GetCupInsideAph() override { return 1.0f; }
  int GetCupComEffID() override { return 1002; }
  std::string GetReceiveWaveEffABPath() override { return "effect/ui/qyx_effect_shuihua"; }
  int ComEffectSkinResId() override { return 1002; }
  int CurComEffectSkinId() override { return comEffectSkinId; }
  void PreviewComEffectSkin(int id) override { comEffectSkinId = id; }

  void CheckOpenEvDayRankRefreshUI() override {}
  int CurPlayerRank() override { return rank; }
  void SetCurPlayerRank(int r) override { rank = r; }
  std::int64_t CurPlayerScore() override { return score; }
  void AddPlayerScore(int s) override { score += s; }
  void OnSave() override { ++saves; }
  // No device country is known on the desktop: the common flag.
  std::string RankPlayerImgName() override { return "country_com"; }
  std::string RankPlayerName() override { return {}; }
  std::string RankPlayerFrameName() override { return GetHeadFrameSkinName(1); }

  void AddComLevelNoItem(int) override {}
  void CheckHaveComTitle(int) override {}
  void AddVideoPlayNum() override { ++videos; }
  void AddGetCoinNum(int n) override { coins += n; }

  int rank = 1000;
  std::int64_t score = 0;
  int saves = 0, videos = 0, coins = 0;
  int comEffectSkinId = 1;
};

GameFramework::Seam<ISkinServices>& SkinServices();

}  // namespace Tolvane
