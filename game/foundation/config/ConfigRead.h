#pragma once
// The table reader: turns a table's text asset (named after its row class)
// into rows. Forms: the wrapper {"Datas":[rows]}, a single record, a bare
// list [rows], and "^"-terminated plain records. Errors are logged, never
// raised; a malformed text reads as a missing table.

#include <algorithm>
#include <exception>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/foundation/config/ConfigAssetSource.h"
#include "game/foundation/config/ConfigJson.h"
#include "game/foundation/config/ConfigRowSax.h"
#include "game/foundation/config/ConfigTable.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

class ConfigRead {
 public:
  // Wrapper form in ReadConfigList (set by the configuration manager).
  static bool IsUserJsonUtility;
  static int loadStartCount;
  static int loadEndCount;

  // The loaded configuration bundle (legacy pipeline).
  static void SetConfigRes(std::unique_ptr<IConfigAssetSource> source);
  static IConfigAssetSource* ConfigRes();
  // The package pipeline's text assets.
  static void SetPackageSource(std::unique_ptr<IConfigAssetSource> source);
  // Fixed on first use from AppSetting::UseNewRes.
  static bool IsUseNewRes();

  template <class T>
  static void readConfigByEngineJson(ConfigTable<T>& table) {
    ReadKeyed(table, '{');
  }
  template <class T>
  static void readConfig(ConfigTable<T>& table) {
    ReadKeyed(table, '[');
  }

  template <class T>
  static std::unique_ptr<T> readConfigVByEngineJson() {
    CheckBundle();
    const std::string name = T::TableName();
    auto text = LoadAsset(name);
    if (!text) {
      LogMissing(name);
      return nullptr;
    }
    auto json = ParseFrom(*text, '{', name);
    if (!json) return nullptr;
    auto row = std::make_unique<T>();
    if (!ParseRow(*json, *row, name, 0)) return nullptr;
    return row;
  }

  template <class T>
  static std::unique_ptr<T> readConfigV() {
    CheckBundle();
    const std::string name = T::TableName();
    auto text = LoadAsset(name);
    if (!text) {
      LogMissing(name);
      return nullptr;
    }
    auto rows = RowsOf<T>(*text, '[', name);
    if (!rows || rows->empty()) return nullptr;
    return std::make_unique<T>(std::move(rows->front()));
  }

  template <class T>
  static std::optional<std::vector<T>> readConfig() {
    const std::string name = T::TableName();
    auto text = LoadAsset(name);
    if (!text) {
      LogMissing(name);
      return std::nullopt;
    }
    return RowsOf<T>(*text, '[', name);
  }

  template <class T>
  static std::optional<std::vector<T>> ReadConfigList(const std::string& assetName) {
    auto text = LoadAsset(assetName);
    if (!text) return std::nullopt;
    return RowsOf<T>(*text, IsUserJsonUtility ? '{' : '[', assetName);
  }

  template <class T>
  static void ReloadConfig(ConfigTable<T>& table) {
    table.Clear();
    const std::string name = T::TableName();
    auto text = LoadAsset(name);
    if (!text) {
      LogMissing(name);
      return;
    }
    auto rows = RowsOf<T>(*text, 0, name);
    if (rows) AddRows(table, std::move(*rows), name);
  }

  // "^" records keyed by the text between a record's first ':' and first ','.
  static std::optional<std::map<std::string, std::string>> readConfigB(const std::string& assetName);

  // Pure text forms, for tools and tests: rows of a wrapper ('{'), a list
  // ('[') or a whole-text array (0). nullopt for a malformed text.
  // A big table read again from the very same text (the main level table
  // ships under two names, read at start by the tables and by the level line)
  // is parsed once: the rows of its last clean read are copied.
  template <class T>
  static std::optional<std::vector<T>> RowsOf(const std::string& text, char form, const std::string& name) {
    auto ahead = TakeAhead<T>(name, form, text);
    if constexpr (std::is_copy_constructible_v<T>) {
      if (text.size() >= kRememberedTextBytes) {
        auto& last = LastBigRead<T>();
        if (ahead) {
          last = {form, text, ahead};
          return ahead;
        }
        if (last.rows && last.form == form && last.text == text) return last.rows;
        bool clean = false;
        auto rows = ParseRows<T>(text, form, name, clean);
        if (rows && clean) last = {form, text, rows};
        return rows;
      }
    }
    if (ahead) return ahead;
    bool clean = false;
    return ParseRows<T>(text, form, name, clean);
  }

  static std::optional<std::string> LoadAsset(const std::string& name);

  // Tables read ahead on a worker while the start goes on. A read here takes
  // a table's rows from there only when its text is the very text it read
  // now; any other table (changed, missing, or one that did not read cleanly
  // and so has lines to log) is parsed here as before.
  class Ahead {
   public:
    // On the worker: parses text as the table name of row type T; kept only when every row read.
    template <class T>
    void Keep(const std::string& name, char form, std::string text) {
      bool clean = false;
      auto rows = ParseRows<T>(text, form, name, clean, false);
      if (!rows || !clean) return;
      Store(name, form, std::move(text), &typeid(std::vector<T>), std::make_shared<std::vector<T>>(std::move(*rows)));
    }
    // As Keep for a wrapped ('{') table, its rows parsed in up to `parts`
    // pieces on threads of their own (the level table is most of the start's
    // table work). Kept only when every piece read cleanly; a text of any
    // other shape is parsed whole.
    template <class T>
    void KeepInParts(const std::string& name, std::string text, unsigned parts) {
      const auto pieces = SplitRows(text, parts);
      if (pieces.size() < 2) return Keep<T>(name, '{', std::move(text));
      std::vector<std::optional<std::vector<T>>> rows(pieces.size());
      std::vector<char> clean(pieces.size(), 0);
      auto parse = [&](std::size_t i) {
        bool ok = false;
        try {
          rows[i] = ParseRows<T>(pieces[i], '[', name, ok, false);
        } catch (const std::exception&) {
          ok = false;  // as a whole read that throws: the road reads it in its turn
        }
        clean[i] = ok;
      };
      {
        std::vector<std::jthread> threads;
        std::size_t next = 1;
        for (; next < pieces.size(); ++next) {
          try {
            threads.emplace_back(parse, next);
          } catch (const std::system_error&) {
            break;  // no thread to spare: the rest parse here
          }
        }
        parse(0);
        for (std::size_t i = next; i < pieces.size(); ++i) parse(i);
      }
      std::size_t total = 0;
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (!rows[i] || !clean[i]) return;  // the road reads it and logs what it finds
        total += rows[i]->size();
      }
      auto all = std::make_shared<std::vector<T>>();
      all->reserve(total);
      for (auto& r : rows) std::move(r->begin(), r->end(), std::back_inserter(*all));
      Store(name, '{', std::move(text), &typeid(std::vector<T>), std::move(all));
    }
    // The rows of a text shaped {"Datas":[row, row, ...]} cut into up to
    // `parts` arrays of whole rows ("[row,row]"), in order; none when the text
    // has any other shape (another key, an empty row, a cut text), which a
    // whole parse then reads as before.
    static std::vector<std::string> SplitRows(const std::string& text, unsigned parts);

   private:
    friend class ConfigRead;
    struct Table {
      char form = 0;
      std::string text;
      const std::type_info* type = nullptr;
      std::shared_ptr<void> rows;
    };
    void Store(const std::string& name, char form, std::string text, const std::type_info* type,
               std::shared_ptr<void> rows);
    // Tables of one name may come from several texts (the level tables).
    std::multimap<std::string, Table> tables_;
  };
  // Runs read on a worker; a read waits only while its own table may still come.
  static void ReadAhead(std::function<void(Ahead&)> read);
  // Waits for the worker (before the process's own clean-up, and in resets).
  static void WaitForReadAhead();

 private:
  // The rows read ahead for name, taken once, if they were read from text.
  static std::shared_ptr<void> TakeAhead(const std::string& name, char form, const std::string& text,
                                         const std::type_info& type);
  template <class T>
  static std::optional<std::vector<T>> TakeAhead(const std::string& name, char form, const std::string& text) {
    auto rows = TakeAhead(name, form, text, typeid(std::vector<T>));
    if (!rows) return std::nullopt;
    return std::move(*static_cast<std::vector<T>*>(rows.get()));
  }

  static constexpr std::size_t kRememberedTextBytes = 64 * 1024;
  template <class T>
  struct BigRead {
    char form = 0;
    std::string text;
    std::optional<std::vector<T>> rows;
  };
  template <class T>
  static BigRead<T>& LastBigRead() {
    static BigRead<T> last;
    [[maybe_unused]] static const bool reset =
        TestResets::Add(std::string("ConfigRead.") + typeid(T).name(), [] { last = {}; });
    return last;
  }

  // clean: every row read (a text with a bad row is logged by each read).
  // log false: nothing is logged (a worker's read, which a later read repeats).
  template <class T>
  static std::optional<std::vector<T>> ParseRows(const std::string& text, char form, const std::string& name,
                                                 bool& clean, bool log = true) {
    auto start = log ? FormStart(text, form, name) : QuietFormStart(text, form);
    if (!start) return std::nullopt;
    auto parseRow = [](const nlohmann::json& j, T& row, std::string& why) {
      try {
        from_json(j, row);
        return true;
      } catch (const ConfigFormatError& e) {
        why = e.what();
        return false;
      }
    };
    ConfigRowSax<T, decltype(parseRow)> sax(form == '{', parseRow);
    using Kind = typename decltype(sax)::Kind;
    nlohmann::json::sax_parse(text.data() + *start, text.data() + text.size(), &sax,
                              nlohmann::json::input_format_t::json, false);
    if (sax.failed()) {
      if (log) LogMalformed(name, "not JSON");
      return std::nullopt;
    }
    if (form == '{') {
      if (sax.top() != Kind::Object) {
        if (log) LogMalformed(name, "not an object");
        return std::nullopt;
      }
      if (sax.datas() == Kind::None || sax.datas() == Kind::Null) return std::vector<T>{};
      if (sax.datas() != Kind::Array) {
        if (log) LogMalformed(name, "rows are not an array");
        return std::nullopt;
      }
    } else if (sax.top() != Kind::Array) {
      if (log) LogMalformed(name, "rows are not an array");
      return std::nullopt;
    }
    if (log)
      for (const auto& [index, why] : sax.badRows()) LogBadRow(name, index, why);
    clean = sax.badRows().empty();
    return std::move(sax.rows());
  }

  template <class T>
  static void ReadKeyed(ConfigTable<T>& table, char form) {
    CheckBundle();
    ++loadStartCount;
    const std::string name = T::TableName();
    auto text = LoadAsset(name);
    if (!text) {
      LogMissing(name);
      ++loadEndCount;
      return;
    }
    auto rows = RowsOf<T>(*text, form, name);
    if (rows) AddRows(table, std::move(*rows), name);
    ++loadEndCount;
  }

  template <class T>
  static void AddRows(ConfigTable<T>& table, std::vector<T>&& rows, const std::string& name) {
    for (auto& row : rows) {
      ConfigKey key = row.UniqueID();
      if (!table.Add(std::move(row))) LogDuplicate(name, ConfigKeyText(key));
    }
  }

  template <class T>
  static bool ParseRow(const nlohmann::json& j, T& row, const std::string& name, int index) {
    try {
      from_json(j, row);
      return true;
    } catch (const ConfigFormatError& e) {
      LogBadRow(name, index, e.what());
      return false;
    }
  }

  // The text cut at the first form character and parsed; nullptr and a log
  // line when the character is missing or the rest is not JSON.
  static std::unique_ptr<nlohmann::json> ParseFrom(const std::string& text, char form, const std::string& name);
  // Where that cut falls (0 for no form); nullopt and a log line without the character.
  static std::optional<std::size_t> FormStart(const std::string& text, char form, const std::string& name);
  static std::optional<std::size_t> QuietFormStart(const std::string& text, char form);
  static void CheckBundle();
  static void LogMissing(const std::string& name);
  static void LogDuplicate(const std::string& name, const std::string& key);
  static void LogMalformed(const std::string& name, const std::string& why);
  static void LogBadRow(const std::string& name, int index, const std::string& why);
};

}  // namespace GameFramework
