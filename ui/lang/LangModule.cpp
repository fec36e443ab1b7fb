/*
 * Chooses the game's language and serves texts and images by key in it. SetLocalLangLibrary()
 * decides the language at start-up from the project settings, the player's stored choice and the
 * phone's language, and publishes it in statics that code without a module can read. The tables
 * are read lazily: the first text or image lookup after Init() loads its own table. SetLangType()
 * switches later, refreshes the UI and stores the choice for the next start.
 */
#include "ui/lang/LangModule.h"

#include "engine/core/Debug.h"
#include "engine/core/PlayerPrefs.h"
#include "framework/CLog.h"
#include "framework/GameFrameEntry.h"
#include "framework/settings/AppSetting.h"
#include "framework/services/FoundationServices.h"
#include "framework/services/SdkServices.h"
#include "ui/core/UIModule.h"
#include "ui/lang/LangAppInfoServices.h"
#include "ui/lang/LangTableServices.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

ELangType LangModule::DefaultLangStatic = ELangType::EN;
LocalELangLibrary LangModule::LangLibraryStatic = 0;
bool LangModule::IsChinaPhone = true;

namespace {
// The language statics live from the program's start: so does their reset.
[[maybe_unused]] const bool kReset = TestResets::Add("LangModule", [] { LangModule::ResetStatics(); });
}  // namespace

void LangModule::ResetStatics() {
  // LangTypeStatic is a reference, so this also resets the language held in GlobalData.
  LangTypeStatic = ELangType::ZH_CN;
  DefaultLangStatic = ELangType::EN;
  LangLibraryStatic = 0;
  IsChinaPhone = true;
}

std::string ReplaceLineBreaks(std::string text) {
  for (size_t pos = 0; (pos = text.find("\\n", pos)) != std::string::npos;) {
    // Two characters, a backslash and an "n", shrink to one real line break; the search then goes
    // on just behind it.
    text.replace(pos, 2, "\n");
    pos += 1;
  }
  return text;
}

std::string FormatNumbered(const std::string& text, const ArgList& args) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // Scans for an opening brace, digits and a closing brace. With two arguments, "{0}/{2}" gives
    // the first argument followed by "/{2}", because 2 is out of range and stays as written.
    if (text[i] == '{') {
      size_t j = i + 1;
      size_t n = 0;
      bool digits = false, tooBig = false;
      while (j < text.size() && text[j] >= '0' && text[j] <= '9') {
        // The flag is set before n can grow far enough to wrap, so a very long number is never
        // mistaken for a small valid index.
        if (n > 100000) tooBig = true;
        n = n * 10 + static_cast<size_t>(text[j] - '0');
        digits = true;
        ++j;
      }
      if (digits && !tooBig && j < text.size() && text[j] == '}' && n < args.size()) {
        out += ToLogText(args[n]);
        // Moves to the closing brace, and the loop's step then passes it. Inserted text is not
        // scanned again, so braces inside an argument stay as they are.
        i = j;
        continue;
      }
    }
    out += text[i];
  }
  return out;
}

void LangModule::Init(const ArgList&) {
  texts_.clear();
  images_.clear();
  // Opens the lookups; the tables themselves are read on first use.
  tablesExist_ = true;
  Complete();
}

void LangModule::Shutdown() {
  texts_.clear();
  // Clearing the flag with the texts lets a later lookup read the table again.
  textsLoaded_ = false;
}

void LangModule::LoadLangData() {
  if (textsLoaded_) return;
  auto& tables = LangTableServices().Get();
  const bool readable = tables.TablesReady();
  // Returning with textsLoaded_ still false means the next lookup tries again. When UseNewRes() is
  // on, unready tables do not stop the load, which then finishes without rows.
  if (!readable && !AppSetting::UseNewRes()) {
    CLog::Error("Lang:配置文件AB资源为null");
    return;
  }
  CLog::LangLog("Lang:设置多语言数据");
  std::optional<std::string> text = readable ? tables.ReadTable("LanguageConfig") : std::nullopt;
  if (text) {
    for (auto& row : ParseLangRows(*text)) {
      // The first row with an id is kept and a repeat is only logged.
      if (texts_.count(row.id)) {
        CLog::Error("表[语言表]中有相同键(" + row.id + ")");
        continue;
      }
      // The id is copied first because the row, its id included, is moved into the map in the next
      // statement.
      std::string id = row.id;
      texts_.emplace(std::move(id), std::move(row));
    }
  }
  textsLoaded_ = true;
}

void LangModule::LoadImageData() {
  // Works as LoadLangData() does, but with its own flag, so a game that shows no localised image
  // does not read this table.
  if (imagesLoaded_) return;
  auto& tables = LangTableServices().Get();
  const bool readable = tables.TablesReady();
  if (!readable && !AppSetting::UseNewRes()) {
    CLog::Error("Lang:配置文件AB资源为null");
    return;
  }
  CLog::LangLog("Lang:设置多语言数据图片");
  std::optional<std::string> text = readable ? tables.ReadTable("MLanguageImageConfig") : std::nullopt;
  if (text) {
    for (auto& row : ParseImageRows(*text)) {
      if (images_.count(row.id)) {
        CLog::Error("表[多语言图片表]中有相同键(" + row.id + ")");
        continue;
      }
      std::string id = row.id;
      images_.emplace(std::move(id), std::move(row));
    }
  }
  imagesLoaded_ = true;
}

std::string LangModule::Get(const std::string& key, ELangType lang) {
  if (key.empty()) return std::string();
  if (tablesExist_) LoadLangData();
  // Reached when a lookup comes before Init(): the error is reported and the key stands in for the
  // text.
  if (!tablesExist_) {
    SdkAppServices()->Reportclient_error(1003, "多语言集合为空");
    return key;
  }
  auto it = texts_.find(key);
  // Unknown keys and invalid languages both answer with the key, but an empty cell of a known key
  // comes back empty.
  if (it == texts_.end()) return key;
  int v = static_cast<int>(lang);
  if (!IsValidLang(v)) return key;
  return it->second.columns[v];
}

std::string LangModule::Get(const std::string& key) { return ReplaceLineBreaks(Get(key, langType_)); }

std::string LangModule::GetFormat(const std::string& key, ELangType lang, const ArgList& args) {
  // Line breaks are converted before the arguments go in, so a backslash and "n" inside an
  // argument stay untouched. An unknown key is itself used as the pattern.
  std::string text = ReplaceLineBreaks(Get(key, lang));
  if (text.empty()) return text;
  return FormatNumbered(text, args);
}

std::vector<std::string> LangModule::GetImageData(const std::string& key, ELangType lang) {
  if (tablesExist_) LoadImageData();
  auto it = images_.find(key);
  int v = static_cast<int>(lang);
  // Callers can rely on two elements here even when nothing was found.
  if (it == images_.end() || !IsValidLang(v)) return {std::string(), std::string()};
  return it->second.columns[v];
}

void LangModule::SetLangType(ELangType value) {
  if (value == langType_) return;
  // The library is a bit set of the languages the game carries, tested with the requested
  // language's bit.
  if (!(LangLibraryStatic & LangBit(value))) {
    CLog::LangLog("当前选择的语言，本地没有相应的语言库，即将使用默认语言");
    langType_ = DefaultLangStatic;
    return;
  }
  // Both copies must change before RefreshLang(), since refreshed components read either the
  // module or the static.
  langType_ = value;
  LangTypeStatic = value;
  if (auto* ui = GameFrameEntry::HaveModule<UIModule>()) ui->RefreshLang();
  // GetAPPLangType() reads this key at the next start and prefers it to the phone's language.
  engine::PlayerPrefs::SetInt("ELangType", static_cast<int>(value));
  engine::PlayerPrefs::Save();
  CLog::LangLog(std::string("主动设置语言=") + LangName(value));
}

void LangModule::SetLocalLangLibrary(LocalELangLibrary library, ELangType appDefaultLang) {
  // The global data keeps the start-up entry's two settings.
  FoundationServices()->SetLocalLangLibrary(library, static_cast<int>(appDefaultLang));
  langType_ = GetAPPLangType(library, appDefaultLang);
  // Has to follow GetAPPLangType(), which sets the LangTypeStatic that this check reads.
  CheckIsChinaPhone();
}

namespace {

// The platform layer's language codes.
int MapPhoneCode(int code) {
  // The index is the phone's code and the entry is our language number, with -1 for none: code 0
  // gives 2 (EN), code 1 gives 0 (ZH_CN), and codes 6 and 7 share 6.
  static const int kMap[30] = {
      /*0*/ 2,  /*1*/ 0,  /*2*/ 1,  /*3*/ 7,  /*4*/ 11, /*5*/ 9,  /*6*/ 6,  /*7*/ 6,  /*8*/ 20, /*9*/ 5,
      /*10*/ 4, /*11*/ 3, /*12*/ 23, /*13*/ 8, /*14*/ 10, /*15*/ 21, /*16*/ 16, /*17*/ 17, /*18*/ -1, /*19*/ 19,
      /*20*/ -1, /*21*/ -1, /*22*/ 14, /*23*/ 13, /*24*/ -1, /*25*/ 12, /*26*/ 15, /*27*/ 18, /*28*/ 22, /*29*/ 24};
  return code >= 0 && code < 30 ? kMap[code] : -1;
}

}  // namespace

ELangType LangModule::GetAPPLangType(LocalELangLibrary library, ELangType appDefaultLang) {
  // Verified project settings replace both arguments, so the caller's values count only without
  // them.
  if (AppSetting::PSetting && AppSetting::PSetting->VerifyLangValue()) {
    appDefaultLang = static_cast<ELangType>(AppSetting::PSetting->DefaultLang);
    library = AppSetting::PSetting->LangLibrary;
    CLog::LangLog("使用工程配置文件里面填写的语言设置：DefaultLang=[" + std::string(LangName(appDefaultLang)) +
                  "] LangLibrary=[" + std::to_string(library) + "]");
  }
  DefaultLangStatic = appDefaultLang;
  LangLibraryStatic = library;

  int stored = engine::PlayerPrefs::GetInt("ELangType", -1);
  if (stored != -1 && !IsValidLang(stored)) {
    // A value no language has: every lookup would return its key.
    CLog::Error("存储的语言值无效:" + std::to_string(stored));
    // From here an invalid value is treated like no stored choice, and the phone's language
    // decides.
    stored = -1;
  }
  CLog::LangLog(std::string("检查APP 是否主动设置过语言=[") + (stored != -1 ? "True" : "False") + "]");
  ELangType result;
  if (stored != -1) {
    CLog::LangLog("APP主动设置的语言:" + std::to_string(stored));
    result = static_cast<ELangType>(stored);
  } else {
    int code = LangAppInfoServices()->GetLocaleLanguageCode();
    CLog::LangLog("系统语言：" + std::to_string(code));
    int mapped = MapPhoneCode(code);
    ELangType candidate;
    LocalELangLibrary bit;
    // A phone language we do not map, or one equal to the default, makes the default the
    // candidate.
    if (mapped < 0 || mapped == static_cast<int>(appDefaultLang)) {
      CLog::LangLog(std::string("不属于5大语言，使用默认语言：") + LangName(appDefaultLang));
      candidate = appDefaultLang;
      // For an unmapped code the EN bit only steers the test and the log below; the result is the
      // default either way.
      bit = mapped < 0 ? LangBit(ELangType::EN) : LangBit(static_cast<ELangType>(mapped));
    } else {
      candidate = static_cast<ELangType>(mapped);
      bit = LangBit(candidate);
    }
    if (!(library & bit)) {
      engine::Debug::Log("本地未配置" + std::to_string(bit) + "语言库，准备回退到默认语言库--" + LangName(appDefaultLang));
      // A simplified Chinese phone prefers the traditional library to the default. If the library
      // holds ZH_TW and EN with default EN, phone code 1 maps to ZH_CN, which is absent, and ZH_TW
      // is chosen.
      if ((library & LangBit(ELangType::ZH_TW)) && bit == LangBit(ELangType::ZH_CN)) {
        engine::Debug::Log("本地配置繁体语言库，简体手机使用繁体语言库");
        candidate = ELangType::ZH_TW;
      } else {
        candidate = appDefaultLang;
      }
      CLog::LangLog("本地版本库没有当前语言[" + std::to_string(bit) + "]：回退到默认语言[" + LangName(candidate) + "]");
    }
    result = candidate;
  }
  LangTypeStatic = result;
  CLog::LangLog(std::string("APP语言环境为:") + LangName(result));
  return result;
}

bool LangModule::CheckIsChinaPhone() {
  int code = LangAppInfoServices()->GetSystemLanguage();
  bool region = code == 1;
  bool simplified = LangTypeStatic == ELangType::ZH_CN;
  engine::Debug::Log(std::string("是否为简体地区：") + (region ? "True" : "False"));
  engine::Debug::Log(std::string("是否为简体语言：") + (simplified ? "True" : "False"));
  // The flag survives only if the phone reports code 1 and the game runs in ZH_CN. This method can
  // only lower it; ResetStatics() raises it again.
  if (!(region && simplified)) IsChinaPhone = false;
  return IsChinaPhone;
}

void LangModule::SetLangData(const std::map<std::string, LangData>* table) {
  // The caller's table is copied, and the flag keeps a later lookup from adding rows of the file
  // to it.
  if (table) texts_ = *table;
  textsLoaded_ = true;
}

void LangModule::SetImageData(const std::map<std::string, ImageData>* table) {
  // A null table changes nothing, so the lazy load can still run.
  if (!table) return;
  images_ = *table;
  imagesLoaded_ = true;
}

}  // namespace GameFramework
