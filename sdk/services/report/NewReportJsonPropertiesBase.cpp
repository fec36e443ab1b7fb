/*
 * Walks a record's properties with one of three visitors: one writes JSON, one clears, one sets a
 * property from text. NewReportJsonPropertiesBase starts each walk through VisitAll, and the
 * overload for the field's type does the work, so a record class needs no JSON code of its own.
 * The writer appends to one string shared by all records. AFReportBaseData goes another way: it
 * fills an nlohmann object and dumps it.
 */
#include "sdk/services/report/NewReportJsonPropertiesBase.h"

#include <charconv>
#include <cstdio>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"

namespace ZanthSDK {

namespace {

// One builder for every record of every class: writing allocates only the result.
std::string& SharedBuilder() {
  // Kept between calls so its capacity is reused; two ToJson calls must not overlap.
  static std::string builder;
  return builder;
}

class Writer final : public PropertyVisitor {
 public:
  explicit Writer(std::string& out) : out_(out) {}
  void operator()(const char* name, std::string& value) override {
    if (value.empty()) return;
    Member(name);
    out_ += '"';
    NewReportJsonPropertiesBase::AppendEscaped(out_, value);
    out_ += '"';
  }
  void operator()(const char* name, std::optional<int>& value) override {
    if (!value) return;
    Member(name);
    out_ += std::to_string(*value);
  }
  void operator()(const char* name, std::optional<bool>& value) override {
    if (!value) return;
    Member(name);
    out_ += *value ? "true" : "false";
  }
  bool any = false;

 private:
  // The comma depends on what was written, not on position: with the first property unset, the
  // second still starts without one.
  void Member(const char* name) {
    out_ += any ? ",\"" : "\"";
    out_ += name;
    out_ += "\":";
    any = true;
  }
  std::string& out_;
};

class Clearer final : public PropertyVisitor {
 public:
  void operator()(const char* name, std::string& value) override {
    // The whole name is compared, so game_name_last is cleared.
    if (std::string_view(name) != "game_name") value.clear();
  }
  void operator()(const char*, std::optional<int>& value) override { value.reset(); }
  void operator()(const char*, std::optional<bool>& value) override { value.reset(); }
};

class Setter final : public PropertyVisitor {
 public:
  Setter(const std::string& name, const std::string& text) : name_(name), text_(text) {}
  void operator()(const char* name, std::string& value) override {
    if (name_ != name) return;
    found = true;
    value = text_;
    ok = true;
  }
  void operator()(const char* name, std::optional<int>& value) override {
    if (name_ != name) return;
    found = true;
    if (text_.empty()) {
      value.reset();
      ok = true;
      return;
    }
    int n = 0;
    const char* end = text_.data() + text_.size();
    auto [p, ec] = std::from_chars(text_.data(), end, n);
    // Text left over counts as failure: "12a" stops at the a and the old value stays.
    if (ec != std::errc() || p != end) return;
    value = n;
    ok = true;
  }
  void operator()(const char* name, std::optional<bool>& value) override {
    if (name_ != name) return;
    found = true;
    if (text_.empty()) value.reset();
    else if (text_ == "true") value = true;
    else if (text_ == "false") value = false;
    else return;
    ok = true;
  }
  bool found = false, ok = false;

 private:
  // References only: the caller's strings must outlive the visitor, as they do in SetProperty.
  const std::string& name_;
  const std::string& text_;
};

}  // namespace

bool NewReportJsonPropertiesBase::SetProperty(const std::string& name, const std::string& text) {
  Setter s(name, text);
  VisitAll(s);
  return s.found && s.ok;
}

std::string AFReportBaseData::ToJson() const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  j["att"] = att;
  WriteFields(j);
  // The replace handler puts U+FFFD for invalid UTF-8, where the default would throw.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void NewReportJsonPropertiesBase::ClearProperties() {
  Clearer c;
  VisitAll(c);
}

std::string NewReportJsonPropertiesBase::ToJson() {
  std::string& b = SharedBuilder();
  b.clear();
  try {
    Writer w(b);
    VisitAll(w);
    // Without this an empty record would give {} instead of "".
    if (!w.any) return {};
    return "{" + b + "}";
  } catch (const std::exception& e) {
    engine::Debug::LogError(std::string("上报数据类转换异常：") + e.what());
    return {};
  }
}

void NewReportJsonPropertiesBase::AppendEscaped(std::string& out, const std::string& text) {
  // Unsigned, so that UTF-8 bytes from 0x80 up don't turn negative and fall under the 0x20 test.
  for (unsigned char c : text) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\b': out += "\\b"; break;
      case '\f': out += "\\f"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += static_cast<char>(c);
        }
    }
  }
}

}  // namespace ZanthSDK
