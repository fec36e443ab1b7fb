#pragma once
// Components that layouts carry to localise themselves: texts and images
// that follow the language (IUILang), and text settings per language.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/lang/ELangType.h"
#include "ui/lang/IUILang.h"

namespace GameFramework {

// The current language module's text of a key (the key itself without a module).
std::string LangText(const std::string& key);

class UILangText : public engine::Behaviour, public IUILang {
 public:
  std::string key;
  void Start() override { SetValue(Lookup(key)); }
  std::string Key() const override { return key; }
  void SetKey(const std::string& k) override;
  std::string Value() const override;
  void SetValue(const std::string& value) override;
  void Refresh() override { SetValue(Lookup(key)); }

 protected:
  virtual std::string Lookup(const std::string& k) const { return LangText(k); }
  engine::Text* Widget();
  engine::Ref<engine::Text> text_;
};

// The same with the framework's own texts.
class GFUILangText : public UILangText {
 protected:
  std::string Lookup(const std::string& k) const override;
};

class MLangImage : public engine::Behaviour, public IUILang {
 public:
  std::string key;
  bool autoSetSize = true;
  void Start() override;
  std::string Key() const override { return key; }
  void SetKey(const std::string& k) override;
  std::string Value() const override { return value_; }
  void SetValue(const std::string& v) override { value_ = v; }
  void Refresh() override;
  engine::Image* Target();

 private:
  engine::Ref<engine::Image> image_;
  std::string value_;
};

// Shows a fixed text when the game runs as an application game, else the key's text.
class ApplicationLang : public engine::Behaviour {
 public:
  std::string langKey;
  std::string applicationContent;
  bool isFormatLang = false;
  // ProcessControl.isUseApplicationGame of the game's process switches.
  static std::function<bool()> isUseApplicationGame;
  void OnEnable() override;
  std::string GetFormatStr() const;
};

// One key's text: Value in the current language, GetValue(lang) the raw lookup.
class Lang {
 public:
  Lang() = default;
  explicit Lang(std::string key) : key_(std::move(key)) {}
  std::string Value() const;
  std::string GetValue(ELangType lang) const;

 private:
  std::string key_;
};

struct LangeAtrib {
  ELangType eLangType = ELangType::ZH_CN;
  bool bestFit = false;
  engine::FontStyle fontStyle = engine::FontStyle::Normal;
  float lineSpacing = 1;
};

class LangFontFit : public engine::Behaviour {
 public:
  std::vector<LangeAtrib> langeAtribs;
  void OnEnable() override;
};

class FontBold : public engine::Behaviour {
 public:
  void Awake() override;
};

class FitTextTool : public engine::Behaviour {
 public:
  float maxW = -1;
  float maxH = -1;
  bool fitWdith = false;
  bool fitHeight = false;
  void Start() override { CheckFitText(); }
  void OnEnable() override { CheckFitText(); }
  void Update() override;
  void CheckFitText();

 private:
  std::string lastText_;
  float width_ = 0, height_ = 0;
};

}  // namespace GameFramework
