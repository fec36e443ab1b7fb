/*
 * Answers the framework's own texts from two sources: a compiled-in table read by row number, and
 * a JSON table read by string key. The JSON table is loaded on the first keyed lookup and kept
 * until Reset(). Lookups that name no language use LangModule::LangTypeStatic. A failed load
 * leaves an empty table, so keyed lookups then answer with the key.
 */
#include "ui/lang/GameFrameWorkLang.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "framework/CLog.h"
#include "ui/lang/LangModule.h"
#include "framework/services/TestResets.h"

namespace GameFramework {
namespace {

// The row number is the key: GameFrameWorkLangKey values index this table directly, so blank rows
// must stay to hold the later ones in place.
constexpr int kRows = 18;
// Columns ZH_CN, ZH_TW, EN, JA, KO.
const char* const kBuiltIn[kRows][5] = {
    {"广告尚未准备好", "廣告尚未準備好", "The ad is not ready", "広告はまだ用意されていない", "광고가 현재 준비 중입니다"},
    {"抵制不良游戏,拒绝盗版游戏.注意自我保护,谨防受骗上当.适度游戏益脑,沉迷游戏伤身.合理安排时间,享受健康生活。", "", "", "",
     ""},
    {"", "", "", "", ""},
    {"", "", "", "", ""},
    {"确认", "確認", "Yes", "Yes", "Yes"},
    {"取消", "取消", "No", "No", "No"},
    {"", "", "", "", ""},
    {"", "", "", "", ""},
    {"", "", "", "", ""},
    {"你喜欢我们的游戏吗？", "你喜歡我們的遊戲嗎？", "Yo~Baby~Do you like our game?", "このゲームがお好きですか？",
     "게임을 좋아하나요?"},
    {"不喜欢，去吐槽！", "不喜歡，給些建議", "No,I want to complain", "いいえ、ツッコミへ！", "아니요, 피드백!"},
    {"再玩一会", "再玩一會", "Review later", "もっと遊びに行く", "계속하기"},
    {"喜欢，去鼓励一下 :)", "喜歡，給點鼓勵 :)", "Yes,let's give you a big hand!", "いいね！良い評価を付ける",
     "좋아요, 평가하기 :)"},
    {"重新连接", "重新連接)", "Reconnect", "再接続", "다시 연결"},
    {"", "", "", "", ""},
    {"去登陆", "去登陸)", "To log in", "ログインします", "로그인하기"},
    {"          网络不佳，请检查网络", "          網絡不佳，請檢查網絡)", "The network is poor, please check the network",
     "ネットワークが貧弱です。ネットワークを確認してください", "네트워크 상태가 좋지 않습니다. 네트워크를 확인하십시오."},
    {"", "", "", "", ""},
};

// Only these columns are copied out of a JSON row; other fields are ignored.
const char* const kColumns[] = {"ZH_CN", "ZH_TW", "EN", "JA", "KO", "RU", "SP", "Fr", "Po", "Ge",
                                "It",    "Ma",    "In", "Th", "Vi", "PL", "Tr", "Sv", "Ro", "Ni"};

// The column a language reads in the keyed table.
const char* KeyedColumn(ELangType lang) {
  // EN has no case of its own and takes the default, as does a language without a case, such as
  // AR.
  switch (lang) {
    case ELangType::ZH_CN: return "ZH_CN";
    case ELangType::ZH_TW: return "ZH_TW";
    case ELangType::JA: return "JA";
    case ELangType::KO: return "KO";
    case ELangType::RU: return "RU";
    case ELangType::SP: return "SP";
    case ELangType::Fr: return "Fr";
    case ELangType::Po: return "Po";
    case ELangType::Ge: return "Ge";
    case ELangType::It: return "It";
    case ELangType::Ma: return "Ma";
    case ELangType::Vi: return "Vi";
    case ELangType::In: return "In";
    case ELangType::PL: return "PL";
    case ELangType::Tr: return "Tr";
    default: return "EN";
  }
}

std::optional<std::string> BuiltInSource() {
  auto* asset = engine::Resources::Load<engine::TextAsset>("Config/GFLanguageConfig");
  if (!asset) return std::nullopt;
  return asset->text();
}

std::unique_ptr<std::map<std::string, std::map<std::string, std::string>>>& Loaded() {
  // A null pointer means not loaded yet, while an empty map means loaded without rows. Table()
  // relies on that difference.
  static std::unique_ptr<std::map<std::string, std::map<std::string, std::string>>> table;
  // The static's initialiser runs once, so the reset is registered on first use of the table and
  // not again.
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("GameFrameWorkLang", [] { GameFrameWorkLang::Reset(); });
  return table;
}

}  // namespace

std::function<std::optional<std::string>()> GameFrameWorkLang::tableSource = BuiltInSource;

void GameFrameWorkLang::Reset() {
  // Dropping the table together with the source makes the next keyed lookup read afresh from the
  // built-in resources.
  Loaded().reset();
  tableSource = BuiltInSource;
}

std::map<std::string, GameFrameWorkLang::Row>& GameFrameWorkLang::Table() {
  auto& t = Loaded();
  if (t) return *t;
  // The empty map is stored before reading, so a missing or malformed file is reported once and
  // not retried at every lookup.
  t = std::make_unique<std::map<std::string, Row>>();
  std::optional<std::string> text = tableSource ? tableSource() : std::nullopt;
  if (!text) {
    CLog::Error("GFLanguageConfig配置文件不存在");
    return *t;
  }
  // With exceptions switched off, bad JSON comes back as a discarded value, which the next test
  // catches.
  auto doc = nlohmann::json::parse(*text, nullptr, false);
  if (doc.is_discarded() || !doc.is_array()) {
    CLog::Error("GFLanguageConfig格式错误");
    return *t;
  }
  for (const auto& r : doc) {
    if (!r.is_object() || !r.contains("id") || !r["id"].is_string()) continue;
    std::string id = r["id"].get<std::string>();
    // The first row with an id wins; later ones are logged and skipped.
    if (t->count(id)) {
      CLog::Error("表[GFLanguageConfig]中有相同键(" + id + ")");
      continue;
    }
    Row row;
    // Cells that are absent or not strings are left out of the row, and Get() later answers them
    // with an empty string.
    for (const char* c : kColumns)
      if (auto it = r.find(c); it != r.end() && it->is_string()) row[c] = it->get<std::string>();
    t->emplace(std::move(id), std::move(row));
  }
  return *t;
}

std::string GameFrameWorkLang::Get(int key) {
  // Row numbers outside 0..17 give an empty string.
  if (key < 0 || key >= kRows) return std::string();
  int lang = static_cast<int>(LangModule::LangTypeStatic);
  // Only five languages have columns here, so the others read column 2, English: RU is 5 and row 4
  // then gives "Yes".
  return kBuiltIn[key][lang >= 0 && lang < 5 ? lang : 2];
}

std::string GameFrameWorkLang::Get(GameFrameWorkLangKey key) { return Get(static_cast<int>(key)); }

std::string GameFrameWorkLang::Get(const std::string& key) {
  // Line breaks are converted only in this overload; the one that takes a language returns the
  // cell as written.
  return ReplaceLineBreaks(Get(key, LangModule::LangTypeStatic));
}

std::string GameFrameWorkLang::Get(const std::string& key, ELangType lang) {
  auto& table = Table();
  auto it = table.find(key);
  // An unknown key is returned itself, whereas a known key with no cell for the language gives an
  // empty string.
  if (it == table.end()) return key;
  auto c = it->second.find(KeyedColumn(lang));
  return c == it->second.end() ? std::string() : c->second;
}

}  // namespace GameFramework
