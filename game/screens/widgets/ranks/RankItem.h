#pragma once
// One row of a rank list: rank, picture (a country flag, or an avatar head
// with its frame), name and value. One pooled layout serves every list:
// RankItem_Ins in the rank list screens, RankItem_gs in the settle screen's
// sliding list (driven by RankItemMono).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/tween/Sequence.h"
#include "framework/text/BigNumExtension.h"
#include "game/screens/widgets/ranks/CircleListCtrlMono.h"
#include "ui/core/BaseItem.h"

namespace engine {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine

namespace Tolvane {

struct RankItemData {
  int rankIndex = 0;
  std::string countryN;  // flag or head sprite
  std::string name;
  std::string score;     // display text of the value
};

// The colours of the rank rows (RankControl's playerInfoColor, aiInfoColor_N, aiInfoColor_R).
struct RankColours {
  static constexpr const char* kPlayerInfo = "#FCFFB6";
  static constexpr const char* kAiName = "#6D69A1";
  static constexpr const char* kAiRank = "#00BFCF";
};

// The player's own row text: rank;picture;display name;score.
std::string PlayerRankRowText(int rank, const GameFramework::BigInteger& score);
// The level hub's pool, where every rank row and list cell lives.
void SpawnPooled(const std::string& path, std::function<void(engine::GameObject*)> done);
void UnSpawnPooled(engine::GameObject* go);
// Competitors and the player show country flags (rankImgFlag 0), else heads with frames.
bool RankUsesCountryFlags();

class RankItem : public GameFramework::BaseItem {
 public:
  static constexpr const char* kPath = "ui/MainMenu/items/RankItem";
  ~RankItem() override;
  void Awake() override;
  virtual void ApplyRowColours();
  // Leaves the skin changes the player's row follows.
  virtual void Recycle();
  virtual void RefreshRowShow();
  virtual void SetData(const std::optional<RankItemData>& data, bool isPlayer, bool isScoreRank);

  engine::Text* ValueText() const;
  engine::Text* TextOf(const char* name) const;
  engine::Image* ImageOf(const char* name) const;
  engine::CanvasGroup* GroupOf(const char* name) const;

  std::optional<RankItemData> Data;
  bool isPlayer = false;
  bool isScoreRank = true;
  // The player's value shown on the point list (the achievement points).
  GameFramework::BigInteger playerPoints = 0;

 protected:
  void ShowPicture(const std::string& sprite);
  void FadeBadges();
  void RefreshPlayerHead();
  void RefreshPlayerFrame();
  engine::Image* imgBg = nullptr;

 private:
  void FollowPlayerSkins(bool on);
  std::string followKey_;
  std::shared_ptr<RankItem*> alive_ = std::make_shared<RankItem*>(this);
};

class RankItem_Ins : public RankItem {
 public:
  void SetData(const std::optional<RankItemData>& data, bool isPlayer, bool isScoreRank) override;
  void ApplyRowColours() override;
  void RefreshRowShow() override;
  void Recycle() override;
  void RefreshName(const std::string& name);
  void RefreshHead(const std::string& head, const std::string& frame);
  engine::RectTransform* RectTrans() const { return rectTransform(); }
};

class RankItem_gs : public RankItem {
 public:
  void SetData(const GameFramework::BigInteger& scoreGain, bool isPlayer, int newRank, int rankUp);
  void RefreshRowShow() override;
  void Recycle() override;
  void RefreshDataShow(const std::string& rowText);
  void SetRank(int r);
  void PlaySpecialShowAnim(float scale, float y, bool hideInfo, std::function<void()> done);

  int rankIndex = 0;
  int finalRank = 0;
  // The settle screen's times: scale and move, badge fade.
  float playerItemScaleT = 0.25f, upInfoHideT = 0.2f;
  engine::Sequence showAnim;
};

class RankItemMono : public CircleListItemMono {
 public:
  void BindItem(std::unique_ptr<RankItem_gs> item);
  void BindItem(std::unique_ptr<RankItem_gs> item, const GameFramework::BigInteger& scoreGain, const HeDataType& row,
                bool isPlayer, int newRank, int rankUp, CircleListCtrlMono* list);
  void MoveToNext(float duration) override;
  void Update() override;
  void RefreshItemData(const HeDataType& row) override;
  void UpRank();
  void SetRank(int r);
  int RankIndex() const;
  void PlaySpecialShowAnim(float scale, float y, bool hideInfo, std::function<void()> done);
  void Recycle();
  RankItem_gs* View() const { return view_.get(); }

 private:
  std::unique_ptr<RankItem_gs> view_;
};

}  // namespace Tolvane
