/*
 * Gives game screens a cached UI module, a font change by language and the arithmetic for centred
 * rows and the middle area. The layout functions work only from their arguments, while the module
 * pointer and the font source are process-wide and are cleared by the registered test reset.
 */
#include "ui/core/UtilityHelper.h"

#include <algorithm>
#include <cctype>

#include "engine/core/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/GameFrameEntry.h"
#include "ui/lang/LangModule.h"
#include "framework/services/TestResets.h"

namespace Tolvane {

using GameFramework::ELangType;

GameFramework::UIModule* UtilityHelper::uiModule_ = nullptr;
std::function<engine::Font*()> UtilityHelper::defaultFont;

namespace {
// Process-wide statics: their reset is registered when the program starts.
[[maybe_unused]] const bool kReset = GameFramework::TestResets::Add("UtilityHelper", [] {
  UtilityHelper::SetUIModule(nullptr);
  UtilityHelper::defaultFont = nullptr;
});
}  // namespace

GameFramework::UIModule* UtilityHelper::UIModule() {
  // A null result is not kept, so a call made before the module exists simply looks again next
  // time.
  if (!uiModule_) uiModule_ = GameFramework::GameFrameEntry::HaveModule<GameFramework::UIModule>();
  return uiModule_;
}

namespace {
bool IsWholeNumber(const std::string& s) {
  if (s.empty()) return false;
  size_t i = (s[0] == '-' || s[0] == '+') ? 1 : 0;
  // A lone sign is not a number, which is why ChangeFont tests for "+" separately; "-12" passes,
  // "1.5" does not.
  if (i == s.size()) return false;
  // The character is taken as unsigned because isdigit is undefined for negative values, which
  // bytes of UTF-8 text can be.
  return std::all_of(s.begin() + static_cast<std::ptrdiff_t>(i), s.end(),
                     [](unsigned char c) { return std::isdigit(c); });
}
}  // namespace

void UtilityHelper::ChangeFont(engine::GameObject* root) {
  auto* lang = GameFramework::GameFrameEntry::HaveModule<GameFramework::LangModule>();
  // Without a language module the static language value decides.
  ELangType now = lang ? lang->LangType() : GameFramework::LangModule::LangTypeStatic;
  if (now == ELangType::ZH_CN || now == ELangType::EN || now == ELangType::Th || !root) return;
  engine::Font* target = defaultFont ? defaultFont() : nullptr;
  if (!target) return;
  for (auto* text : root->GetComponentsInChildren<engine::Text>(true)) {
    if (!text->font() || IsWholeNumber(text->text()) || text->text() == "+" || text->font() == target) continue;
    text->SetFont(target);
  }
}

std::vector<engine::Vector2> UtilityHelper::GetMidLayoutPos(int count, float spacing, float totalWidth, float y) {
  std::vector<engine::Vector2> out;
  if (count <= 0) return out;
  float c = totalWidth * 0.5f;
  int half = count / 2;
  for (int i = 0; i < count; ++i) {
    // An odd count puts an item on the centre, an even one straddles it. For width 720 and spacing
    // 100, three items give 260, 360, 460 and four give 210, 310, 410, 510.
    float x = count % 2 ? c - (half - i) * spacing : c + (spacing * 0.5f - (half - i) * spacing);
    out.push_back({x, y});
  }
  return out;
}

std::vector<float> UtilityHelper::GetMidLayoutPosHor(int count, float itemWidth, float totalWidth) {
  std::vector<float> out;
  if (count <= 0) return out;
  // Handled apart because the gap below divides by count minus one.
  if (count == 1) return {totalWidth * 0.5f};
  // Three items of 100 in 500 leave gaps of 100 and centres at 50, 250, 450, flush with both
  // edges. Items too wide for the row touch and overflow equally on both sides.
  float gap = std::max(0.0f, (totalWidth - count * itemWidth) / (count - 1));
  float step = gap + itemWidth;
  int half = count / 2;
  for (int i = 0; i < count; ++i)
    out.push_back(count % 2 ? totalWidth * 0.5f - step * (half - i) : totalWidth * 0.5f + (step * 0.5f - step * (half - i)));
  return out;
}

void UtilityHelper::AdaptiveMidRect(engine::RectTransform* top, engine::RectTransform* mid,
                                    engine::RectTransform* bottom, bool banner, float extra, const MidRectFit& fit) {
  if (!mid) return;
  constexpr float kBallBottomH = 350;
  // The ball look replaces both measured heights; otherwise a missing bar counts as zero.
  float topH = fit.ballLook ? fit.ballTopH : (top ? top->rect().height : 0.0f);
  float bottomH = fit.ballLook ? kBallBottomH : (bottom ? bottom->rect().height : 0.0f);
  if (banner && bottom) {
    const float y = fit.bannerH + extra;
    bottom->SetAnchoredPosition({0, y});
    // The lift is added to the bar's height, so the middle area ends at the raised bar's top.
    bottomH += y;
  }
  const float screenH = fit.screenH;
  mid->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, screenH - topH - bottomH);
  // The offset is from the screen's centre: with height 1280, top 200 and bottom 100, mid is 980
  // high and sits at 640 - (200 + 490) = -50.
  mid->SetAnchoredPosition({0, screenH * 0.5f - (topH + (screenH - bottomH - topH) * 0.5f)});
}

}  // namespace Tolvane
