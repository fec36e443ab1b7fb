#pragma once
// The base of every new-style analytics record: its properties are walked in
// the class's own order (then `game_name`) by one visitor, which both the flat
// JSON writer and the clearing rule use.

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace ZanthSDK {

class PropertyVisitor {
 public:
  virtual ~PropertyVisitor() = default;
  virtual void operator()(const char* name, std::string& value) = 0;
  virtual void operator()(const char* name, std::optional<int>& value) = 0;
  virtual void operator()(const char* name, std::optional<bool>& value) = 0;
};

class NewReportJsonProperties {
 public:
  virtual ~NewReportJsonProperties() = default;
  virtual const std::string& get_game_name() const = 0;
  virtual void set_game_name(const std::string& name) = 0;
  virtual void ClearProperties() = 0;
  virtual std::string GetEventKey() const = 0;
  virtual std::string ToJson() = 0;
};

class NewReportJsonPropertiesBase : public NewReportJsonProperties {
 public:
  std::string game_name;

  const std::string& get_game_name() const override { return game_name; }
  void set_game_name(const std::string& name) override { game_name = name; }
  // Unsets every property but game_name.
  void ClearProperties() override;
  // The flat JSON object of the set properties; "" when none is set.
  std::string ToJson() override;

  // The class's own properties in order (game_name not included).
  virtual void VisitOwn(PropertyVisitor& v) = 0;
  void VisitAll(PropertyVisitor& v) {
    VisitOwn(v);
    v("game_name", game_name);
  }

  // Sets the property of that name from its text (a decimal number for an
  // integer, "true"/"false" for a flag; empty unsets it). False, and the
  // record unchanged, when the class has no such property or the text does
  // not fit its kind.
  bool SetProperty(const std::string& name, const std::string& text);

  // A JSON string body: quote, reverse solidus and control characters escaped.
  static void AppendEscaped(std::string& out, const std::string& text);
};

// An attribution (install-source) record: written whole, every field in
// declaration order after `att`, by the general JSON writer, set or not.
class AFReportBaseData {
 public:
  virtual ~AFReportBaseData() = default;
  bool att = true;
  // The record class's name.
  virtual std::string GetEventKey() const = 0;
  // The derived record's own fields, in declaration order.
  virtual void WriteFields(nlohmann::ordered_json& out) const = 0;
  // {"att":..., fields...}
  std::string ToJson() const;
};

}  // namespace ZanthSDK
