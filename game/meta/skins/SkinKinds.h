#pragma once
// The five skin kinds: their tables and item sizes, and how the skin in use
// becomes pictures, names and colours on the board and the screens.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "game/meta/skins/NewSkinControl.h"

namespace engine {
class Image;
class Sprite;
class Texture2D;
}  // namespace engine

namespace Tolvane {

class CupSkinControl final : public NewSkinControl<CupSkinData> {
 public:
  CupSkinControl();
  // The lipstick mode draws its own tube, whatever the player chose.
  int CurUseSkinId() const override;
  void SetCurCupFrameSprite(std::function<void(engine::Sprite*)> done);
  void SetCurCupInsideSprite(std::function<void(engine::Sprite*)> done);
  std::string GetCurCapName();
  void SetCapImgLayout(engine::Image* cap);
  int GetCupComEffID();
  std::string GetReceiveWaveEffABPath();
  void LoadIconSprite(int resIndex, std::function<void(engine::Sprite*)> done);
  // The icon of a tube skin given as a task reward.
  void LoadTaskIconSprite(int resIndex, std::function<void(engine::Sprite*)> done);

 protected:
  void InitSkinControl() override;
  int OldUseSkinId(const SkinData& old) const override;
  int legacyDefaultId() const override { return 201; }
};

class BgSkinControl final : public NewSkinControl<BgSkinData> {
 public:
  BgSkinControl();
  NewSkinConst::BgColorAdjustType colorAdjustType();
  void SetCurBgSprite(std::function<void(engine::Texture2D*)> done);
  float GetCupInsideAph();
  engine::Color GetTexCurColor();
  std::string GetTipGuideBg(engine::Color& color);
  std::string GetTipGuideArrow();
  void LoadIconSprite(int resIndex, std::function<void(engine::Sprite*)> done);
  // The icon of a background skin given as a task reward.
  void LoadTaskIconSprite(int resIndex, std::function<void(engine::Sprite*)> done);

 protected:
  void InitSkinControl() override;
  int OldUseSkinId(const SkinData& old) const override;
  int legacyDefaultId() const override { return 101; }

 private:
  engine::Color iosGuideColor_, guideColor_;
};

class HeadSkinControl final : public NewSkinControl<HeadSkinData> {
 public:
  HeadSkinControl();
  static std::string GetSkinName(int resIndex) { return NewSkinConst::GetHeadName(resIndex); }
  std::string curSkinName() { return GetSkinName(curResId()); }

 protected:
  void InitSkinControl() override;
  int OldUseSkinId(const SkinData& old) const override;
  int legacyDefaultId() const override { return 301; }
};

class HeadFrameSkinControl final : public NewSkinControl<HeadFrameSkinData> {
 public:
  HeadFrameSkinControl();
  static std::string GetSkinName(int resIndex) { return NewSkinConst::GetHeadFrameName(resIndex); }
  std::string curSkinName() { return GetSkinName(curResId()); }

 protected:
  void InitSkinControl() override;
  int OldUseSkinId(const SkinData& old) const override;
  int legacyDefaultId() const override { return 401; }
};

class ComEffectSkinControl final : public NewSkinControl<ComEffectSkinData> {
 public:
  ComEffectSkinControl();
  void LoadIconSprite(int resIndex, std::function<void(engine::Sprite*)> done);

 protected:
  void InitSkinControl() override;
};

struct NewSkinControlFactory {
  // A new control of the kind; null for a value outside the five kinds.
  static std::unique_ptr<NewSkinControlBase> CreateSkinControl(NewSkinConst::SkinType type);
};

}  // namespace Tolvane
