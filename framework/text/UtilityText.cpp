/*
 * Composes text from a format string with numbered placeholders and holds a few helpers for names
 * and lines. Format splits each placeholder into index, alignment and format part, lets the chosen
 * FormatArg write into a scratch string and pads that into the output buffer. AppendTo sends
 * numbers to IntText or RealText, which read the format as one letter and an optional number; the
 * other kinds ignore it. A malformed placeholder or an index past the arguments throws, so partial
 * text is never returned.
 */
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <deque>

#include "framework/base/GameFrameworkException.h"
#include "framework/text/NumberText.h"
#include "framework/text/Regex.h"
#include "framework/text/Utility.h"

namespace GameFramework {
namespace {

[[noreturn]] void BadFormat() { throw GameFrameworkException("Input string was not in a correct format."); }

// Sign and magnitude come apart because the magnitude of INT64_MIN does not fit in an int64_t.
// With D or X the number is a minimum digit count, and the zeros go in before the sign: -5 with
// "D3" gives "-005".
std::string IntText(bool neg, uint64_t mag, std::string_view f) {
  char kind = f.empty() ? 'D' : f[0];
  int width = 0;
  if (f.size() > 1) {
    for (char c : f.substr(1)) {
      if (c < '0' || c > '9') BadFormat();
      width = width * 10 + (c - '0');
    }
  }
  std::string digits;
  char buf[32];
  switch (kind) {
    // Hexadecimal drops the sign; AppendTo has already turned a negative value into its bit
    // pattern.
    case 'x': std::snprintf(buf, sizeof buf, "%llx", (unsigned long long)mag); digits = buf; neg = false; break;
    case 'X': std::snprintf(buf, sizeof buf, "%llX", (unsigned long long)mag); digits = buf; neg = false; break;
    case 'd': case 'D': case 'g': case 'G':
      std::snprintf(buf, sizeof buf, "%llu", (unsigned long long)mag); digits = buf; break;
    case 'f': case 'F': case 'n': case 'N': {
      std::snprintf(buf, sizeof buf, "%llu", (unsigned long long)mag);
      digits = buf;
      // A bare "F" means two decimals while "F0" means none: 7 becomes "7.00" or "7".
      if (width == 0 && f.size() == 1) width = 2;
      if (width > 0) digits += "." + std::string(width, '0');
      // Cleared so that the decimal count does not also act as a minimum length below.
      width = 0;
      break;
    }
    default: BadFormat();
  }
  if (static_cast<int>(digits.size()) < width) digits.insert(0, width - digits.size(), '0');
  return neg ? "-" + digits : digits;
}

std::string RealText(double v, bool isFloat, std::string_view f) {
  if (f.empty()) return isFloat ? NumberText::Float(static_cast<float>(v)) : NumberText::Double(v);
  char kind = f[0];
  // -1 marks a precision that was not given, which must differ from the 0 of "F0".
  int prec = -1;
  if (f.size() > 1) {
    prec = 0;
    for (char c : f.substr(1)) {
      if (c < '0' || c > '9') BadFormat();
      prec = prec * 10 + (c - '0');
    }
  }
  switch (kind) {
    case 'f': case 'F': case 'n': case 'N': return NumberText::Fixed(v, prec < 0 ? 2 : prec);
    // For G, a missing precision and an explicit 0 both take the default of the type, 7 digits for
    // float and 15 for double.
    case 'g': case 'G': return NumberText::General(v, prec <= 0 ? (isFloat ? 7 : 15) : prec);
    default: BadFormat();
  }
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view f) const {
  switch (kind_) {
    case Kind::Null: return;
    case Kind::Int:
      // The value decides the width: -1 fits 32 bits and prints as ffffffff even if it came from
      // an int64_t, while anything below INT32_MIN prints 16 digits.
      if (i_ < 0 && !f.empty() && (f[0] == 'x' || f[0] == 'X')) {
        // Hexadecimal shows the two's complement, as wide as the value's type.
        uint64_t bits = i_ >= INT32_MIN ? static_cast<uint32_t>(i_) : static_cast<uint64_t>(i_);
        out += IntText(false, bits, f);
        return;
      }
      // Subtracting from 0 in unsigned arithmetic yields the magnitude even for INT64_MIN, where
      // -i_ would overflow.
      out += IntText(i_ < 0, i_ < 0 ? 0 - static_cast<uint64_t>(i_) : static_cast<uint64_t>(i_), f);
      return;
    case Kind::UInt: out += IntText(false, u_, f); return;
    case Kind::Double: out += RealText(d_, false, f); return;
    case Kind::Float: out += RealText(d_, true, f); return;
    case Kind::Bool: out += i_ ? "True" : "False"; return;
    case Kind::Text: out += s_; return;
    case Kind::Lazy: out += lazy_(); return;
  }
}

std::string Utility::Text::Format(std::string_view format, const std::vector<FormatArg>& args) {
  // One buffer per nesting level of this thread: a conversion that formats
  // again gets its own buffer and cannot clear the outer text.
  thread_local std::deque<std::string> buffers;  // growth keeps references
  // Index of the buffer the next call takes: 0 outside Format, 1 while one call is running.
  thread_local size_t depth = 0;
  while (buffers.size() <= depth) buffers.emplace_back();
  std::string& buf = buffers[depth];
  buf.clear();
  if (buf.capacity() < 1024) buf.reserve(1024);
  // Lowers depth on every way out, throws included; otherwise each malformed format would leave
  // this thread one level deeper.
  struct Guard {
    size_t& d;
    ~Guard() { --d; }
  } guard{++depth};

  size_t i = 0, n = format.size();
  std::string item;
  while (i < n) {
    char c = format[i];
    if (c == '{') {
      if (i + 1 < n && format[i + 1] == '{') {
        buf.push_back('{');
        i += 2;
        continue;
      }
      // The first closing brace ends the placeholder, so a format part cannot contain one.
      // "{1,5:x8}" splits into index 1, alignment 5 and format "x8".
      size_t close = format.find('}', i);
      if (close == std::string_view::npos) BadFormat();
      std::string_view spec = format.substr(i + 1, close - i - 1);
      i = close + 1;
      size_t colon = spec.find(':');
      std::string_view fmt = colon == std::string_view::npos ? std::string_view() : spec.substr(colon + 1);
      // When there is no colon, find gives npos and substr takes everything; the comma below works
      // the same way.
      std::string_view head = spec.substr(0, colon);
      size_t comma = head.find(',');
      std::string_view idxText = head.substr(0, comma);
      int align = 0;
      if (comma != std::string_view::npos) {
        std::string_view a = head.substr(comma + 1);
        while (!a.empty() && a.front() == ' ') a.remove_prefix(1);
        bool neg = !a.empty() && a.front() == '-';
        if (neg) a.remove_prefix(1);
        if (a.empty()) BadFormat();
        for (char d : a) {
          if (d < '0' || d > '9') BadFormat();
          align = align * 10 + (d - '0');
          // Tested after each digit, which keeps the int from overflowing and bounds the padding.
          if (align > 1000000) BadFormat();
        }
        if (neg) align = -align;
      }
      while (!idxText.empty() && idxText.back() == ' ') idxText.remove_suffix(1);
      if (idxText.empty()) BadFormat();
      size_t idx = 0;
      for (char d : idxText) {
        if (d < '0' || d > '9') BadFormat();
        idx = idx * 10 + static_cast<size_t>(d - '0');
        if (idx > 1000000) BadFormat();
      }
      if (idx >= args.size()) throw GameFrameworkException("Index (zero based) must be greater than or equal to zero and less than the size of the argument list.");
      // The text goes to a scratch string first, because its length must be known before any left
      // padding is written.
      item.clear();
      args[idx].AppendTo(item, fmt);
      size_t width = static_cast<size_t>(align < 0 ? -align : align);
      // Positive alignment pads in front and negative behind: "ab" with 5 gets three leading
      // spaces, with -5 three trailing ones. Longer text is not cut.
      if (align > 0 && item.size() < width) buf.append(width - item.size(), ' ');
      buf += item;
      if (align < 0 && item.size() < width) buf.append(width - item.size(), ' ');
    } else if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        buf.push_back('}');
        i += 2;
        continue;
      }
      // A single closing brace outside a placeholder is an error; a literal one has to be doubled.
      BadFormat();
    } else {
      buf.push_back(c);
      ++i;
    }
  }
  // buf refers to the thread's buffer, so this returns a copy and the buffer stays for the next
  // call.
  return buf;
}

std::string Utility::Text::GetFullName(const std::string& typeFullName, const std::string& name) {
  return name.empty() ? typeFullName : typeFullName + "." + name;
}

std::vector<std::string> Utility::Text::SplitToLines(const std::string& text) {
  std::vector<std::string> lines;
  size_t pos = 0, n = text.size();
  while (pos < n) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) {
      lines.push_back(text.substr(pos));
      break;
    }
    lines.push_back(text.substr(pos, end - pos));
    // CR LF counts as one break, a lone CR or LF as one each: "a\r\nb\n\nc" gives "a", "b", "",
    // "c". A break at the very end adds no empty line.
    pos = end + ((text[end] == '\r' && end + 1 < n && text[end + 1] == '\n') ? 2 : 1);
  }
  return lines;
}

std::string Utility::Text::FieldNameForDisplay(const std::string& name) {
  if (name.empty()) return "";
  std::string s = Regex::Replace(name, "^m_", "");
  // A space goes before a capital that follows or precedes a small letter: "m_playerName" gives
  // "player Name" and "HTTPServer" gives "HTTP Server".
  s = Regex::Replace(s, "((?<=[a-z])[A-Z]|[A-Z](?=[a-z]))", " $1");
  // A leading capital gets a space as well, "Speed" becoming " Speed", so the front is trimmed.
  size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? "" : s.substr(b);
}

}  // namespace GameFramework
