/*
 * Converts pours between their struct form and the saved text, and repairs saved texts in place of
 * parsing them fully. Reading is strict and names the field that failed, while the two repair
 * functions pass through what they cannot read. The field order written by ToString is relied on
 * by position everywhere else here, so it cannot change in one place alone.
 */
#include "game/board/core/CupStepRecord.h"

#include <algorithm>

#include "game/board/core/BoardText.h"

namespace Tolvane {

std::string CupStepRecord::ToString() const {
  return std::to_string(from) + "_" + std::to_string(to) + "_" + std::to_string(count) + "_" +
         std::to_string(colorId) + "_" + std::to_string(pourType) + "_" + std::to_string(capacity) + "_" +
         std::to_string(kind);
}

std::string CupStepRecord::Error::Message() const {
  switch (field) {
    case Field::From: return "ReadOneCupStep Error：倒水管子索引解析出错：" + fieldText;
    case Field::To: return "ReadOneCupStep Error：收水管子索引解析出错：" + fieldText;
    case Field::Count: return "ReadOneCupStep Error：操作水量解析出错：" + fieldText;
    case Field::ColorId:
    // Shares the colour message, so a refused pour type, capacity or kind is also logged as a
    // colour error.
    case Field::PourType: return "ReadOneCupStep Error：颜色ID解析出错：" + fieldText;
    case Field::None: break;
  }
  return {};
}

bool CupStepRecord::TryParse(std::string_view text, int tubeCount, CupStepRecord& out, Error* error,
                             bool readKind) {
  const auto fields = BoardText::SplitText(text, '_');
  // A missing field reads as empty text, which is not a number, so a short record is refused at
  // its first missing field without an index check at each step.
  auto field = [&](std::size_t i) { return i < fields.size() ? fields[i] : std::string_view{}; };
  auto fail = [&](Field which, std::string_view shown) {
    if (error) *error = Error{which, std::string(shown)};
    return false;
  };
  // Fields are gathered in a local record, so out stays untouched when any of them is refused.
  CupStepRecord r;
  if (!BoardText::TryParseInt(field(0), r.from) || r.from < 0 || r.from >= tubeCount) return fail(Field::From, field(0));
  if (!BoardText::TryParseInt(field(1), r.to) || r.to < 0 || r.to >= tubeCount) return fail(Field::To, field(1));
  if (!BoardText::TryParseInt(field(2), r.count) || r.count < 0) return fail(Field::Count, field(2));
  if (!BoardText::TryParseInt(field(3), r.colorId) || r.colorId < 1) return fail(Field::ColorId, field(3));
  // A bad pour type or capacity is reported with the pour type's text.
  if (!BoardText::TryParseInt(field(4), r.pourType) || !BoardText::TryParseInt(field(5), r.capacity)) {
    return fail(Field::PourType, field(4));
  }
  r.kind = 0;
  // Without readKind a seventh field is ignored, whatever it holds, and kind stays 0.
  if (readKind && fields.size() > 6) {
    if (!BoardText::TryParseInt(field(6), r.kind) || r.kind < 0 || r.kind > 2) return fail(Field::PourType, field(4));
  }
  out = r;
  return true;
}

std::string CupStepRecord::ClampStep(const std::string& step) {
  auto fields = BoardText::SplitText(step, '_');
  if (fields.size() < 6) return step;
  int amount = 0, capacity = 0;
  if (!BoardText::TryParseInt(fields[2], amount) || !BoardText::TryParseInt(fields[5], capacity)) return step;
  // A negative capacity counts as 0, because std::clamp needs its lower bound not to exceed the
  // upper. "0_1_6_3_0_4" has count 6 and capacity 4 and becomes "0_1_4_3_0_4".
  const int clamped = std::clamp(amount, 0, std::max(capacity, 0));
  if (clamped == amount) return step;
  std::string out;
  for (size_t f = 0; f < fields.size(); ++f) {
    if (f) out += "_";
    out += f == 2 ? std::to_string(clamped) : std::string(fields[f]);
  }
  return out;
}

void CupStepRecord::StepCorrect(std::vector<std::string>& steps, int fromStep, int insertedAfter) {
  // A negative fromStep starts at the first step; one past the end changes nothing.
  for (size_t i = static_cast<size_t>(std::max(fromStep, 0)); i < steps.size(); ++i) {
    auto fields = BoardText::SplitText(steps[i], '_');
    std::string out;
    for (size_t f = 0; f < fields.size(); ++f) {
      std::string part(fields[f]);
      int v = 0;
      // The comparison is strict, so insertedAfter itself keeps its index. With insertedAfter 2,
      // "2_5_1_3_0_4" becomes "2_6_1_3_0_4". An index that does not parse is copied unchanged.
      if (f < 2 && BoardText::TryParseInt(fields[f], v) && v > insertedAfter) part = std::to_string(v + 1);
      if (f) out += "_";
      out += part;
    }
    // The pieces in fields are views into steps[i], so it may be replaced only after the last one
    // has been copied.
    steps[i] = out;
  }
}

}  // namespace Tolvane
