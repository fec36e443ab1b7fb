#pragma once
// Reads a table's rows while the text is parsed: each row is built as a JSON
// value of its own, turned into a row and dropped, so a big table never lives
// as one whole document (half a megabyte of text made a tree ten times that
// size, slow to build and slower to free). The rows, the rows dropped and the
// outcome are those a read of the whole document gives.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace GameFramework {

template <class T, class ParseRowFn>
class ConfigRowSax {
 public:
  using json = nlohmann::json;
  // What the whole text turned out to be, for the checks made after the parse.
  enum class Kind { None, Null, Object, Array, Other };

  // wrapped: the rows are the array under the top object's "Datas" key;
  // otherwise the top value is the array of rows.
  ConfigRowSax(bool wrapped, ParseRowFn parseRow) : wrapped_(wrapped), parseRow_(std::move(parseRow)) {}

  bool failed() const { return failed_; }
  Kind top() const { return top_; }
  // The kind of the "Datas" member (None when there is none).
  Kind datas() const { return datas_; }
  std::size_t seen() const { return seen_; }
  std::vector<T>& rows() { return rows_; }
  // Rows that did not read: (index, why), to be logged once the text parsed.
  const std::vector<std::pair<int, std::string>>& badRows() const { return bad_; }

  bool null() { return Scalar(json(nullptr)); }
  bool boolean(bool v) { return Scalar(json(v)); }
  bool number_integer(json::number_integer_t v) { return Scalar(json(v)); }
  bool number_unsigned(json::number_unsigned_t v) { return Scalar(json(v)); }
  bool number_float(json::number_float_t v, const json::string_t& s) {
    if (row_) return row_->number_float(v, s);
    return Scalar(json(v));
  }
  bool string(json::string_t& v) {
    if (row_) return row_->string(v);
    return Scalar(json(std::move(v)));
  }
  bool binary(json::binary_t& v) {
    if (row_) return row_->binary(v);
    return Scalar(json(v));
  }
  bool start_object(std::size_t n) { return Open(Kind::Object, n); }
  bool start_array(std::size_t n) { return Open(Kind::Array, n); }
  bool key(json::string_t& k) {
    if (row_) return row_->key(k);
    // A later "Datas" member replaces an earlier one, as in the whole document.
    atDatas_ = wrapped_ && depth_ == 1 && k == "Datas";
    if (atDatas_) {
      rows_.clear();
      bad_.clear();
      seen_ = 0;
      datas_ = Kind::None;
    }
    return true;
  }
  bool end_object() { return Close(&RowDom::end_object); }
  bool end_array() { return Close(&RowDom::end_array); }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
    failed_ = true;
    return false;
  }

 private:
  using RowDom = nlohmann::detail::json_sax_dom_parser<json>;

  // A value starts where a row goes.
  bool AtRow() const {
    return inRows_ && depth_ == (wrapped_ ? 2 : 1);
  }
  // A value starts in the top object's "Datas" member.
  bool AtDatas() const { return wrapped_ && depth_ == 1 && atDatas_; }

  bool Scalar(json v) {
    if (row_) return Forward(std::move(v));
    if (depth_ == 0) top_ = v.is_null() ? Kind::Null : Kind::Other;
    if (AtDatas()) datas_ = v.is_null() ? Kind::Null : Kind::Other;
    if (AtRow()) Row(v);
    return true;
  }
  bool Forward(json v) {
    switch (v.type()) {
      case json::value_t::null: return row_->null();
      case json::value_t::boolean: return row_->boolean(v.get<bool>());
      case json::value_t::number_integer: return row_->number_integer(v.get<json::number_integer_t>());
      case json::value_t::number_unsigned: return row_->number_unsigned(v.get<json::number_unsigned_t>());
      default: return true;  // floats, strings and binaries are forwarded as they come
    }
  }
  bool Open(Kind kind, std::size_t n) {
    if (row_) {
      ++rowDepth_;
      return kind == Kind::Object ? row_->start_object(n) : row_->start_array(n);
    }
    if (depth_ == 0) top_ = kind;
    if (AtDatas()) datas_ = kind;
    if (AtRow()) {
      rowValue_ = json();
      row_.emplace(rowValue_, false);
      rowDepth_ = 1;
      return kind == Kind::Object ? row_->start_object(n) : row_->start_array(n);
    }
    // The rows' array: the top array, or the array in "Datas".
    if (kind == Kind::Array && (wrapped_ ? AtDatas() : depth_ == 0)) inRows_ = true;
    ++depth_;
    return true;
  }
  bool Close(bool (RowDom::*end)()) {
    if (row_) {
      const bool ok = ((*row_).*end)();
      if (--rowDepth_ == 0) {
        row_.reset();
        Row(rowValue_);
        rowValue_ = json();
      }
      return ok;
    }
    --depth_;
    if (inRows_ && depth_ == (wrapped_ ? 1 : 0)) inRows_ = false;
    if (depth_ == 1) atDatas_ = false;
    return true;
  }
  void Row(const json& j) {
    const int index = static_cast<int>(seen_++);
    T row{};
    std::string why;
    if (parseRow_(j, row, why)) rows_.push_back(std::move(row));
    else bad_.emplace_back(index, std::move(why));
  }

  bool wrapped_;
  ParseRowFn parseRow_;
  bool failed_ = false;
  Kind top_ = Kind::None;
  Kind datas_ = Kind::None;
  int depth_ = 0;
  bool atDatas_ = false;
  bool inRows_ = false;
  std::optional<RowDom> row_;
  json rowValue_;
  int rowDepth_ = 0;
  std::size_t seen_ = 0;
  std::vector<T> rows_;
  std::vector<std::pair<int, std::string>> bad_;
};

}  // namespace GameFramework
