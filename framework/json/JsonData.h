#pragma once
// A node of the framework JSON tree: object members under their name texts,
// array elements under the integer keys 0..count-1 (an integer key is not the
// same key as its text), or a scalar leaf.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace GameFramework::Tools {

class JsonData {
 public:
  using Key = std::variant<int64_t, std::string>;
  using Value = std::variant<std::monostate, double, float, int64_t, int32_t, bool, std::string>;
  using Child = std::pair<Key, std::unique_ptr<JsonData>>;

  JsonData() = default;
  JsonData(const JsonData&) = delete;
  JsonData& operator=(const JsonData&) = delete;

  const std::string& Type() const { return typeName_; }
  int Count() const { return count_; }
  void SetType(std::string type) { typeName_ = std::move(type); }
  // The members / elements in storing order (values may be null).
  const std::vector<Child>& GetObjDict() const { return children_; }
  // keyNames for an object node, nullptr otherwise.
  const std::vector<std::string>* GetKeys() const;

  const JsonData* Get(const Key& key) const;
  JsonData* Get(const Key& key);
  bool Has(const Key& key) const { return index_.count(key) != 0; }
  // Stores the node (null allowed) and records the key's text once.
  void SetValue(const Key& key, std::unique_ptr<JsonData> node);
  // The write indexer: stores or replaces the child only.
  void Set(const Key& key, std::unique_ptr<JsonData> node);
  // An array node of the list's elements.
  void SetValue(std::vector<std::unique_ptr<JsonData>> list);
  // A leaf of the value; the kind follows the value's type.
  void SetScalar(Value value);

  bool HasValue() const { return value_.index() != 0; }
  const Value& RawValue() const { return value_; }
  // Array elements under 0..count-1 in order, missing ones left out;
  // nullopt unless the node is an array.
  std::optional<std::vector<const JsonData*>> GetList() const;

  std::string ToString() const;
  int ToInt() const;      // throws std::invalid_argument for a non-integer text
  float ToFloat() const;  // throws std::invalid_argument for a non-number text
  bool ToBool() const;
  std::any ToValue() const;

  static std::string KeyText(const Key& key);

 private:
  std::string typeName_;
  int count_ = 0;
  Value value_;
  std::vector<Child> children_;
  std::map<Key, size_t> index_;
  std::vector<std::string> keyNames_;
  std::unordered_set<std::string> keyNameSet_;
};

}  // namespace GameFramework::Tools
