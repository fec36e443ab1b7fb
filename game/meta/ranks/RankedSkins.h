#pragma once
// The skins face with its rank and title answers from the rank and title
// controls; every skin answer comes from the skin answers it wraps (the skin
// holder's, or a fresh player's until the holder stands).

#include <cstdint>
#include <memory>
#include <string>

#include "game/foundation/services/SkinServices.h"

namespace Tolvane {

class RankedSkins : public ISkinServices {
 public:
  explicit RankedSkins(std::unique_ptr<ISkinServices> skins);

  void SetCurBgSprite(std::function<void(engine::Texture2D*)> done) override;
  void AddRefreshSkinAction(int kind, const std::string& key, std::function<void()> action) override;
  void RemoveRefreshSkinAction(int kind, const std::string& key) override;
  int AddCoinSkinPage() override;
  int CurShowSkinPage() override;
  void RefreshSkinScreenButtons() override;
  void HideSkinTaskFlag() override;
  void UnlockSkinBySkinID(int kind, int id, std::function<void(int, int)> done) override;
  void RandomUnlockOneCoinSkin(int kind, std::function<void(int, int)> done) override;
  bool IsUnlockAllCoinSkin() override;
  int BgSkinResId() override;
  int CurBgSkinId() override;
  int BgColorAdjustType() override;
  void CheckSkinUnlockRedPoint() override;
  std::string GetHeadSkinName(int resIndex) override;
  std::string GetHeadFrameSkinName(int resIndex) override;
  void LoadSkinIconSprite(int kind, int resIndex, std::function<void(engine::Sprite*)> done) override;
  int CurUseSkinId() override;
  void SetCurCupFrameSprite(std::function<void(engine::Sprite*)> done) override;
  void SetCurCupInsideSprite(std::function<void(engine::Sprite*)> done) override;
  std::string GetCurCapName() override;
  float GetCupInsideAph() override;
  int GetCupComEffID() override;
  std::string GetReceiveWaveEffABPath() override;
  int ComEffectSkinResId() override;
  int CurComEffectSkinId() override;
  void PreviewComEffectSkin(int id) override;

  void CheckOpenEvDayRankRefreshUI() override;
  int CurPlayerRank() override;
  void SetCurPlayerRank(int rank) override;
  // Whole points; the record keeps hundredths.
  std::int64_t CurPlayerScore() override;
  void AddPlayerScore(int score) override;
  void OnSave() override;
  std::string RankPlayerImgName() override;
  std::string RankPlayerName() override;
  std::string RankPlayerFrameName() override;

  void AddComLevelNoItem(int level) override;
  void CheckHaveComTitle(int titleType) override;
  void AddVideoPlayNum() override;
  void AddGetCoinNum(int n) override;

 private:
  std::unique_ptr<ISkinServices> skins_;
};

struct RanksInstall {
  // The rank and title records and controls, and the skins face answering
  // ranks and titles from them and skins from `skins`.
  static void Install(std::unique_ptr<ISkinServices> skins);
};

}  // namespace Tolvane
