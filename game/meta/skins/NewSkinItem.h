#pragma once
// The cell view of one skin on the skin screen and the avatar pop-up: the
// skin's picture over its owned, locked or in-use look, the mark of a skin
// earned elsewhere with its description bubble, and the effect preview.
// Bound to an object of the level hub's pool, given back on recycling.

#include <string>
#include <utility>

#include "game/foundation/util/NormalTimeHelper.h"
#include "game/meta/skins/SkinItemCtrl.h"
#include "ui/core/BaseItem.h"

namespace Tolvane {

class NewSkinItem final : public GameFramework::BaseItem, public INewSkinItemView {
 public:
  static constexpr const char* kPath = "ui/MainMenu/items/NewSkinItem";
  static constexpr const char* kAtlas = "SkinUI";
  static constexpr const char* kStickAtlas = "StickSkinUI";

  explicit NewSkinItem(engine::GameObject* go);
  ~NewSkinItem() override;

  void SetSize(float width, float height) override;
  void SetData(NewSkinConst::SkinType type) override;
  void SetData(int skinId, NewSkinConst::SkinType type) override;
  void SetIconSprite(engine::Sprite* sprite) override;
  void SetIconSprite(const std::string& name, const std::string& atlas) override;
  void RefreshStateShow(NewSkinConst::SkinItemState state) override;
  void Recycle() override;
  engine::RectTransform* RectTrans() const override;
  void ShowTaskFlagDescriShow(bool show);
  void OnPointerDownItem();
  // The bubble's x: left of the last cell of a row of three, right of the others.
  static float BubbleX(NewSkinConst::SkinType type, int siblingIndex);
  // The description of a skin earned elsewhere; empty when its rows are missing.
  static std::string DescriptionOf(const NewSkinConfig& row);
  // A try-out's time left: whole minutes above 59 seconds, else seconds (the
  // text's key and its number), and that text.
  static std::pair<const char*, int> TryoutTime(int seconds);
  static std::string TryoutTimeText(int seconds);

  int skinId = -1;
  NewSkinConst::SkinType skinType = NewSkinConst::SkinType::cupSkin;
  const NewSkinConfig* config = nullptr;

 private:
  void Show(const char* name, bool on) const;
  // While the festival wears this skin on trial, the description counts its time down.
  bool ShowTryout();
  void RefreshTryoutTime();
  bool recycled_ = false;
  NormalTimeHelper tryoutTimer_;
};

}  // namespace Tolvane
