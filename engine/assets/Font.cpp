/*
 * Finds the family name inside a font's bytes and builds Font objects around them. ReadFamilyName
 * goes from the leading tag through the table directory to the name table, then ranks the family
 * records it finds there and keeps the best. FromBytes falls back to the asset's own name if the
 * tag is a font's but no family could be read. Offsets from the file are used only after a bounds
 * check.
 */
#include "engine/assets/Font.h"

#include "engine/core/Debug.h"

namespace engine {

namespace {

// Big-endian reads with bounds checks (font tables are big-endian).
struct Be {
  std::span<const std::uint8_t> d;
  bool U16(std::size_t at, std::uint32_t& out) const {
    // Testing at first keeps the subtraction from wrapping, and at + 2 is never formed, which
    // could overflow.
    if (at > d.size() || d.size() - at < 2) return false;
    out = (std::uint32_t(d[at]) << 8) | d[at + 1];
    return true;
  }
  bool U32(std::size_t at, std::uint32_t& out) const {
    if (at > d.size() || d.size() - at < 4) return false;
    out = (std::uint32_t(d[at]) << 24) | (std::uint32_t(d[at + 1]) << 16) | (std::uint32_t(d[at + 2]) << 8) | d[at + 3];
    return true;
  }
};

// The ranges take 1 to 4 bytes: U+20AC falls in the third and becomes E2 82 AC.
void AppendUtf8(std::string& out, std::uint32_t cp) {
  if (cp < 0x80) {
    out += char(cp);
  } else if (cp < 0x800) {
    out += char(0xC0 | (cp >> 6));
    out += char(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += char(0xE0 | (cp >> 12));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  } else {
    out += char(0xF0 | (cp >> 18));
    out += char(0x80 | ((cp >> 12) & 0x3F));
    out += char(0x80 | ((cp >> 6) & 0x3F));
    out += char(0x80 | (cp & 0x3F));
  }
}

std::string Utf16BeToUtf8(std::span<const std::uint8_t> s) {
  std::string out;
  for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
    std::uint32_t u = (std::uint32_t(s[i]) << 8) | s[i + 1];
    if (u >= 0xD800 && u < 0xDC00 && i + 3 < s.size()) {
      std::uint32_t lo = (std::uint32_t(s[i + 2]) << 8) | s[i + 3];
      if (lo >= 0xDC00 && lo < 0xE000) {
        // Each half of a surrogate pair carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200
        // = 0x1F600.
        u = 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00);
        i += 2;
      }
    }
    AppendUtf8(out, u);
  }
  return out;
}

}  // namespace

std::string Font::ReadFamilyName(std::span<const std::uint8_t> bytes) {
  Be be{bytes};
  std::uint32_t tag, face = 0;
  if (!be.U32(0, tag)) return "";
  if (tag == 0x74746366) {  // "ttcf": take the first face
    std::uint32_t count;
    // A collection stores its face count at byte 8 and the first face's offset at 12. For a single
    // font face stays 0, so the arithmetic below serves both.
    if (!be.U32(8, count) || count == 0 || !be.U32(12, face)) return "";
    if (!be.U32(face, tag)) return "";
  }
  if (tag != 0x00010000 && tag != 0x4F54544F && tag != 0x74727565) return "";  // 1.0, "OTTO", "true"
  std::uint32_t numTables;
  if (!be.U16(face + 4, numTables)) return "";
  std::uint32_t nameOffset = 0, nameLength = 0;
  for (std::uint32_t i = 0; i < numTables; ++i) {
    // Directory records follow a 12-byte header and take 16 bytes each, so record 2 starts at face
    // + 44.
    std::size_t rec = face + 12 + std::size_t(i) * 16;
    std::uint32_t t, off, len;
    if (!be.U32(rec, t) || !be.U32(rec + 8, off) || !be.U32(rec + 12, len)) return "";
    if (t == 0x6E616D65) {  // "name"
      nameOffset = off;
      nameLength = len;
    }
  }
  if (nameLength == 0 || nameOffset > bytes.size() || bytes.size() - nameOffset < nameLength) return "";
  // Table offsets count from the start of the whole file, even inside a collection, so face is not
  // added.
  Be name{bytes.subspan(nameOffset, nameLength)};
  std::uint32_t count, strings;
  if (!name.U16(2, count) || !name.U16(4, strings)) return "";
  std::string best;
  int bestRank = 0;
  for (std::uint32_t i = 0; i < count; ++i) {
    // Name records start after a 6-byte header and take 12 bytes each; strings is where the text
    // area begins within this table.
    std::size_t rec = 6 + std::size_t(i) * 12;
    std::uint32_t platform, encoding, language, id, len, off;
    if (!name.U16(rec, platform) || !name.U16(rec + 2, encoding) || !name.U16(rec + 4, language) ||
        !name.U16(rec + 6, id) || !name.U16(rec + 8, len) || !name.U16(rec + 10, off)) {
      // A cut-off record ends the search but keeps the best name found so far.
      break;
    }
    // Name id 1 is the font family.
    if (id != 1) continue;
    std::size_t at = std::size_t(strings) + off;
    if (at > name.d.size() || name.d.size() - at < len) continue;
    auto raw = name.d.subspan(at, len);
    int rank = 0;
    std::string text;
    if (platform == 3 && (encoding == 1 || encoding == 10)) {
      // 0x409 is US English. It outranks other Windows languages and the Unicode platform (2),
      // which outrank Macintosh Roman (1).
      rank = language == 0x409 ? 3 : 2;
      text = Utf16BeToUtf8(raw);
    } else if (platform == 0) {
      rank = 2;
      text = Utf16BeToUtf8(raw);
    } else if (platform == 1 && encoding == 0) {
      rank = 1;
      text.assign(raw.begin(), raw.end());
    }
    // Strictly greater, so the first of equally ranked names stays.
    if (rank > bestRank && !text.empty()) {
      best = std::move(text);
      bestRank = rank;
    }
  }
  return best;
}

std::unique_ptr<Font> Font::FromBytes(std::string name, std::vector<std::uint8_t> bytes) {
  // Must run before bytes is moved into the Font below.
  std::string family = ReadFamilyName(bytes);
  std::uint32_t tag = 0;
  if (Be{bytes}.U32(0, tag) && (tag == 0x00010000 || tag == 0x4F54544F || tag == 0x74727565 || tag == 0x74746366) &&
      family.empty()) {
    family = name;  // a font without a readable name table still draws
  }
  if (family.empty()) {
    Debug::LogError("Font " + name + ": not a TrueType, OpenType or collection font");
    return nullptr;
  }
  return std::make_unique<Font>(std::move(name), std::move(bytes), std::move(family));
}

}  // namespace engine
