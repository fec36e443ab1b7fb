#pragma once
// The game's UI helpers: the cached UI module, the tip screen, the font
// change, and centred row positions.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "ui/core/UIModule.h"

namespace engine {
class Font;
class GameObject;
class RectTransform;
}  // namespace engine

namespace Tolvane {

class UtilityHelper {
 public:
  // Fetched from the module registry on first use and kept; it can be set.
  static GameFramework::UIModule* UIModule();
  static void SetUIModule(GameFramework::UIModule* m) { uiModule_ = m; }

  template <class TTipUI>
  static void ShowTips(const std::string& text, bool flag = false) {
    if (auto* m = UIModule()) m->Show<TTipUI>({text, flag});
  }
  template <class TTipUI>
  static void HideTips() {
    if (auto* m = UIModule())
      if (auto tip = m->GetUI<TTipUI>()) tip->CloseSelf();
  }

  // The game's default font (the tuning component's); none leaves texts alone.
  static std::function<engine::Font*()> defaultFont;
  // Gives every text under root, inactive ones too, the default font, except
  // in Chinese, English and Thai, and except whole numbers and "+".
  static void ChangeFont(engine::GameObject* root);

  // count points spaced `spacing` apart, symmetric about totalWidth / 2.
  static std::vector<engine::Vector2> GetMidLayoutPos(int count, float spacing, float totalWidth, float y);
  // count x values of items itemWidth wide spread over totalWidth (gaps never negative).
  static std::vector<float> GetMidLayoutPosHor(int count, float itemWidth, float totalWidth);

  // What the board area's fitting reads of the game: the ball look (the
  // alternative home, the ball background or the ball board) with its own
  // top height, the UI's height and the banner's.
  struct MidRectFit {
    bool ballLook = false;
    float ballTopH = 0;
    float screenH = 1280;
    float bannerH = 0;
  };
  // Sizes mid to fill the space between the top and the bottom bar; with the
  // banner flag the bottom bar first rises above the banner by extra.
  static void AdaptiveMidRect(engine::RectTransform* top, engine::RectTransform* mid, engine::RectTransform* bottom,
                              bool banner, float extra, const MidRectFit& fit);

 private:
  static GameFramework::UIModule* uiModule_;
};

}  // namespace Tolvane
