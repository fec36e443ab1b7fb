/*
 * Holds colours as unclamped floats for arithmetic and as bytes for compact storage, and converts
 * between the two implicitly. Float maths may leave 0..1; the range is enforced only by Lerp's
 * factor and on conversion to bytes. Float equality is tolerant, while byte equality is exact.
 */
#pragma once
// Colours: float channels 0..1 (Color) and bytes (Color32).

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Mathf.h"
#include "engine/core/Vector4.h"

namespace engine {

struct Color32;

struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  static constexpr Color yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }

  // A factor outside 0..1 extrapolates: from 0 to 1 with t = 1.5 gives 1.5.
  static Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, Mathf::Clamp01(t)); }

  // "#RGB", "#RRGGBB", "#RRGGBBAA" (the '#' optional).
  static std::optional<Color> FromHtml(std::string_view text) {
    if (!text.empty() && text[0] == '#') text.remove_prefix(1);
    auto hex = [](char c) -> int {
      if (c >= '0' && c <= '9') return c - '0';
      if (c >= 'a' && c <= 'f') return c - 'a' + 10;
      if (c >= 'A' && c <= 'F') return c - 'A' + 10;
      return -1;
    };
    int v[8];
    for (size_t i = 0; i < text.size(); ++i) {
      // The length test must come first, as it keeps a ninth character from being written past v.
      if (i >= 8 || (v[i] = hex(text[i])) < 0) return std::nullopt;
    }
    if (text.size() == 3 || text.size() == 4) {
      // Alpha stays 1 when the text has no alpha digit.
      float ch[4] = {1, 1, 1, 1};
      // Multiplying by 17 repeats the hex digit: 8 becomes 136, which is 0x88, and f becomes 255.
      for (size_t i = 0; i < text.size(); ++i) ch[i] = (v[i] * 17) / 255.0f;
      return Color{ch[0], ch[1], ch[2], ch[3]};
    }
    if (text.size() == 6 || text.size() == 8) {
      float ch[4] = {1, 1, 1, 1};
      // Two digits form one byte: "80" gives 8 * 16 + 0 = 128, stored as about 0.502.
      for (size_t i = 0; i < text.size() / 2; ++i) ch[i] = (v[2 * i] * 16 + v[2 * i + 1]) / 255.0f;
      return Color{ch[0], ch[1], ch[2], ch[3]};
    }
    // Lengths such as 0, 2, 5 and 7 end here, even when every character is a hex digit.
    return std::nullopt;
  }

  friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
  friend Color operator*(Color x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }
  friend Color operator+(Color x, Color y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }
  friend Color operator-(Color x, Color y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }
  friend bool operator==(Color x, Color y) {
    // Compares squared distance, so channels may differ by about 0.00001 in total. One byte step,
    // 1/255, is far larger and counts as different. Because of the tolerance, equality is not
    // transitive.
    return Vector4(x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a).sqrMagnitude() < 9.99999944e-11f;
  }
};

struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_ = 255)
      : r(r_), g(g_), b(b_), a(a_) {}
  Color32(Color c)
      : r(Byte(c.r)), g(Byte(c.g)), b(Byte(c.b)), a(Byte(c.a)) {}
  operator Color() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
  friend bool operator==(Color32, Color32) = default;

 private:
  // Clamping first keeps the cast in range; adding 0.5 makes truncation round to nearest. 0.5
  // gives 127.5 + 0.5 = 128, and 1 gives 255.5, cut to 255.
  static std::uint8_t Byte(float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.0f + 0.5f); }
};

}  // namespace engine
