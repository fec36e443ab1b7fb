/*
 * Lets layout objects take their text, picture and font settings from the current language. Text
 * and image components look their key up on Start, on a new key and on Refresh(), while the font
 * helpers apply their settings in Awake or OnEnable. Lookups go to the language module if there is
 * one, and otherwise fall back to the key, to empty image names or to the shared static language.
 */
#include "ui/lang/LangComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "ui/input/UIExtension.h"
#include "ui/lang/GameFrameWorkLang.h"
#include "ui/lang/LangModule.h"

namespace GameFramework {
namespace {
ELangType CurrentLang() {
  auto* m = GameFrameEntry::HaveModule<LangModule>();
  return m ? m->LangType() : LangModule::LangTypeStatic;
}
std::vector<std::string> ImageEntry(const std::string& key) {
  auto* m = GameFrameEntry::HaveModule<LangModule>();
  // Two empty strings match what the module gives for an unknown key, so callers handle both cases
  // alike.
  return m ? m->GetImageData(key) : std::vector<std::string>{std::string(), std::string()};
}
}  // namespace

std::string LangText(const std::string& key) {
  auto* m = GameFrameEntry::HaveModule<LangModule>();
  return m ? m->Get(key) : key;
}

engine::Text* UILangText::Widget() {
  // The widget is remembered once found; until then each call searches again.
  if (!text_) text_ = gameObject().GetComponent<engine::Text>();
  return text_.Get();
}

void UILangText::SetKey(const std::string& k) {
  // An unchanged key does no lookup, so after a language change Refresh() is needed to renew the
  // text.
  if (k == key) return;
  key = k;
  SetValue(Lookup(key));
}

std::string UILangText::Value() const {
  // A const method cannot fill the cache, so it searches the object when text_ is still unset.
  auto* t = text_ ? text_.Get() : gameObject().GetComponent<engine::Text>();
  return t ? t->text() : std::string();
}

void UILangText::SetValue(const std::string& value) {
  if (auto* t = Widget()) t->SetText(value);
}

// Overriding the lookup is enough to switch source, since Start, SetKey and Refresh in the base
// class all go through it.
std::string GFUILangText::Lookup(const std::string& k) const { return GameFrameWorkLang::Get(k); }

engine::Image* MLangImage::Target() {
  if (!image_) image_ = gameObject().GetComponent<engine::Image>();
  return image_.Get();
}

void MLangImage::Start() {
  engine::Image* img = Target();
  auto e = ImageEntry(key);
  // An empty atlas name means there is no picture for the key, and the image keeps the sprite it
  // has.
  if (img && e.size() >= 2 && !e[1].empty()) UIExtension::SetSprite(img, e[0], e[1], autoSetSize);
}

void MLangImage::Refresh() {
  auto e = ImageEntry(key);
  if (e.size() >= 2) CLog::LogByColor(engine::Color(1, 0, 0, 1), "str0:" + e[0] + " str1:" + e[1]);
  engine::Image* img = Target();
  if (img && e.size() >= 2 && !e[1].empty()) UIExtension::SetSprite(img, e[0], e[1], autoSetSize);
}

void MLangImage::SetKey(const std::string& k) {
  if (k == key) return;
  key = k;
  auto e = ImageEntry(key);
  // Until Target() has filled image_, a new key is only stored, and Start() or Refresh() applies
  // it later.
  if (image_ && e.size() >= 2) UIExtension::SetSprite(image_.Get(), e[0], e[1], autoSetSize);
}

std::function<bool()> ApplicationLang::isUseApplicationGame;

std::string ApplicationLang::GetFormatStr() const {
  // The switch may be unset, and calling an empty std::function would throw, so it is tested
  // first.
  bool app = isUseApplicationGame && isUseApplicationGame();
  return app ? applicationContent : LangText(langKey);
}

void ApplicationLang::OnEnable() {
  // Format texts are not written here; GetFormatStr() still supplies the pattern to code that
  // fills it in.
  if (isFormatLang) return;
  if (auto* text = gameObject().GetComponent<engine::Text>()) text->SetText(GetFormatStr());
}

std::string Lang::Value() const { return LangText(key_); }

std::string Lang::GetValue(ELangType lang) const {
  auto* m = GameFrameEntry::HaveModule<LangModule>();
  return m ? m->Get(key_, lang) : key_;
}

void LangFontFit::OnEnable() {
  auto* text = gameObject().GetComponent<engine::Text>();
  if (!text || langeAtribs.empty()) return;
  ELangType now = CurrentLang();
  for (const auto& a : langeAtribs) {
    // The first entry for the current language is applied and ends the search; with no match the
    // text keeps its own settings.
    if (a.eLangType != now) continue;
    text->SetResizeTextForBestFit(a.bestFit);
    text->SetFontStyle(a.fontStyle);
    // A spacing of 0 counts as not set and becomes 1.
    text->SetLineSpacing(a.lineSpacing == 0 ? 1.0f : a.lineSpacing);
    return;
  }
}

void FontBold::Awake() {
  auto* text = gameObject().GetComponent<engine::Text>();
  if (!text) return;
  ELangType now = CurrentLang();
  // These three languages keep the normal weight and the others turn bold, decided once when the
  // object awakes.
  bool plain = now == ELangType::ZH_CN || now == ELangType::EN || now == ELangType::Th;
  text->SetFontStyle(plain ? engine::FontStyle::Normal : engine::FontStyle::Bold);
}

void FitTextTool::Update() {
  auto* text = gameObject().GetComponent<engine::Text>();
  // Measuring only when the string differs keeps the per-frame cost low; a changed limit alone
  // does not trigger a new fit.
  if (text && text->text() != lastText_) CheckFitText();
}

void FitTextTool::CheckFitText() {
  auto* text = gameObject().GetComponent<engine::Text>();
  if (!text) return;
  lastText_ = text->text();
  width_ = text->preferredWidth();
  height_ = text->preferredHeight();
  // A limit of 0 or less means no limit. With maxH 50, a preferred height of 80 becomes 50 and one
  // of 30 stays 30.
  if (maxH > 0 && maxH < height_) height_ = maxH;
  if (maxW > 0 && maxW < width_) width_ = maxW;
  // Objects without a RectTransform cannot be resized, so only the measured values are kept.
  auto* rt = dynamic_cast<engine::RectTransform*>(&transform());
  if (!rt) return;
  if (fitHeight) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height_);
  if (fitWdith) rt->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, width_);
}

}  // namespace GameFramework
