/*
 * Children sit in a vector in storing order, with a map from key to vector position for lookup.
 * Nothing is ever erased, so the positions stay valid. Name texts are kept in a separate list that
 * only SetValue extends; that list is what GetKeys hands out for object nodes. Scalars live in a
 * variant, and the To... conversions mostly go through its text form.
 */
#include "framework/json/JsonData.h"

#include <algorithm>
#include <stdexcept>

#include "framework/json/DataType.h"
#include "framework/text/NumberText.h"
#include "framework/text/StringTools.h"
#include "framework/text/TextHelpers.h"

namespace GameFramework::Tools {
namespace {
using GameFramework::Text::Lower;
}  // namespace

std::string JsonData::KeyText(const Key& key) {
  if (auto* i = std::get_if<int64_t>(&key)) return std::to_string(*i);
  return std::get<std::string>(key);
}

const std::vector<std::string>* JsonData::GetKeys() const {
  return typeName_ == DataType::OBJECT ? &keyNames_ : nullptr;
}

const JsonData* JsonData::Get(const Key& key) const {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : children_[it->second].second.get();
}

JsonData* JsonData::Get(const Key& key) {
  auto it = index_.find(key);
  return it == index_.end() ? nullptr : children_[it->second].second.get();
}

void JsonData::Set(const Key& key, std::unique_ptr<JsonData> node) {
  auto it = index_.find(key);
  if (it != index_.end()) {
    // Replacing keeps the child's place in the order but destroys the old node, so pointers
    // obtained from Get for this key become invalid.
    children_[it->second].second = std::move(node);
    return;
  }
  // The index entry must be made before the append, while size() is still the new child's
  // position.
  index_.emplace(key, children_.size());
  children_.emplace_back(key, std::move(node));
}

void JsonData::SetValue(const Key& key, std::unique_ptr<JsonData> node) {
  Set(key, std::move(node));
  std::string text = KeyText(key);
  // For members a=1, b=2, a=3 the names stay a, b, and the child under a holds 3.
  if (keyNameSet_.insert(text).second) keyNames_.push_back(std::move(text));
}

void JsonData::SetValue(std::vector<std::unique_ptr<JsonData>> list) {
  typeName_ = DataType::ARRAY;
  count_ = 0;
  if (list.empty()) return;
  // The count includes null elements, so GetList may return fewer entries than Count().
  count_ = static_cast<int>(list.size());
  for (size_t i = 0; i < list.size(); ++i) SetValue(Key(static_cast<int64_t>(i)), std::move(list[i]));
}

void JsonData::SetScalar(Value value) {
  value_ = std::move(value);
  // The case numbers are positions in the Value variant: 1 to 4 are double, float, int64_t and
  // int32_t, 5 is bool and 6 is text. Reordering the variant means changing them too.
  switch (value_.index()) {
    case 1: case 2: case 3: case 4: typeName_ = DataType::NUMBER; break;
    case 5: typeName_ = DataType::BOOL; break;
    case 6: typeName_ = DataType::STRING; break;
    default: typeName_ = DataType::OTHER; break;
  }
}

std::optional<std::vector<const JsonData*>> JsonData::GetList() const {
  if (typeName_ != DataType::ARRAY) return std::nullopt;
  std::vector<const JsonData*> out;
  for (int i = 0; i < count_; ++i) {
    auto it = index_.find(Key(static_cast<int64_t>(i)));
    // The returned pointers are borrowed; the nodes still belong to this one.
    if (it != index_.end() && children_[it->second].second) out.push_back(children_[it->second].second.get());
  }
  return out;
}

std::string JsonData::ToString() const {
  struct V {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(double d) const { return NumberText::Double(d); }
    std::string operator()(float f) const { return NumberText::Float(f); }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(int32_t i) const { return std::to_string(i); }
    // The capitalised words are why readers and the writer lower the text before using it.
    std::string operator()(bool b) const { return b ? "True" : "False"; }
    std::string operator()(const std::string& s) const { return s; }
  };
  return std::visit(V{}, value_);
}

int JsonData::ToInt() const {
  if (!HasValue()) return 0;
  return ParseInt32(ToString());
}

float JsonData::ToFloat() const {
  if (!HasValue()) return 0;
  auto d = NumberText::ParseDouble(ToString());
  if (!d) throw std::invalid_argument("not a number: '" + ToString() + "'");
  return static_cast<float>(*d);
}

// Compares text, so a string leaf "TRUE" is true while the number 1 is false.
bool JsonData::ToBool() const { return HasValue() && Lower(ToString()) == "true"; }

std::any JsonData::ToValue() const {
  // The any holds the optional around the vector, so an any_cast has to name that optional type.
  if (typeName_ == DataType::ARRAY) return GetList();
  if (typeName_ == DataType::BOOL) return ToBool();
  // Numbers come out as float even when stored as double or as an integer.
  if (typeName_ == DataType::NUMBER) return ToFloat();
  return ToString();
}

}  // namespace GameFramework::Tools
