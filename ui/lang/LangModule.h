#pragma once
// The framework module of localised texts and images: chooses the language
// once at start-up and answers every lookup by key in it.

#include <map>
#include <string>
#include <vector>

#include "framework/GameFrameModule.h"
#include "game/foundation/data/GlobalData.h"
#include "ui/lang/ELangType.h"
#include "ui/lang/LangTables.h"

namespace GameFramework {

class LangModule : public GameFrameModule {
 public:
  // Shared by code that holds no module; the global data's language in use.
  static inline ELangType& LangTypeStatic = GlobalData::curLangType;
  static ELangType DefaultLangStatic;
  static LocalELangLibrary LangLibraryStatic;
  static bool IsChinaPhone;
  static void ResetStatics();

  int Priority() const override { return 30; }
  void Init(const ArgList& args) override;
  void Start() override {}
  void Update(float, float) override {}
  void Shutdown() override;

  // Raw text of the key in lang (no line-break handling); the key itself when unknown.
  std::string Get(const std::string& key, ELangType lang);
  // In the current language, with each backslash-"n" made a line break.
  std::string Get(const std::string& key);
  std::string GetFormat(const std::string& key, ELangType lang, const ArgList& args);
  std::string GetFormat(const std::string& key, const ArgList& args) { return GetFormat(key, langType_, args); }
  // Element 0 the sprite name, element 1 the atlas; two empty strings for an unknown key.
  std::vector<std::string> GetImageData(const std::string& key, ELangType lang);
  std::vector<std::string> GetImageData(const std::string& key) { return GetImageData(key, langType_); }

  ELangType LangType() const { return langType_; }
  void SetLangType(ELangType value);

  void SetLocalLangLibrary(LocalELangLibrary library, ELangType appDefaultLang);
  static ELangType GetAPPLangType(LocalELangLibrary library, ELangType appDefaultLang);
  static bool CheckIsChinaPhone();

  // A table given from outside replaces the loaded one.
  void SetLangData(const std::map<std::string, LangData>* table);
  void SetImageData(const std::map<std::string, ImageData>* table);

 private:
  void LoadLangData();
  void LoadImageData();

  ELangType langType_ = ELangType::ZH_CN;
  bool tablesExist_ = false;  // made by Init
  std::map<std::string, LangData> texts_;
  bool textsLoaded_ = false;
  std::map<std::string, ImageData> images_;
  bool imagesLoaded_ = false;
};

// "{n}" with n below the argument count becomes that argument's text; any
// other brace text stays as written.
std::string FormatNumbered(const std::string& text, const ArgList& args);
// Each backslash followed by "n" becomes a line break.
std::string ReplaceLineBreaks(std::string text);

}  // namespace GameFramework
