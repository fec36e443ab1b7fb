#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Tolvane {

// One accepted pour as the undo booster keeps it: seven fields joined by "_"
// (from, to, count, colour, pour type, target capacity, kind).
struct CupStepRecord {
  int from = 0;
  int to = 0;
  int count = 0;
  int colorId = 0;
  int pourType = 0;
  int capacity = 0;
  int kind = 0;

  std::string ToString() const;

  // The field at which a record was refused, and the error line it logs.
  enum class Field { None, From, To, Count, ColorId, PourType };
  struct Error {
    Field field = Field::None;
    std::string fieldText;
    std::string Message() const;  // the log line: message + the failed field's text
  };

  // Reads a record against a board of tubeCount tubes: from and to must be tube
  // indices, count 0 or more, colour 1 or more, pour type and capacity integers.
  // A six-field record has kind 0. The kind is read only when readKind is set
  // (0, 1 or 2; otherwise the record is refused at the pour-type field).
  static bool TryParse(std::string_view text, int tubeCount, CupStepRecord& out, Error* error,
                       bool readKind = false);

  // A saved step whose count lies outside 0..capacity gets the nearest count;
  // a text that does not read as a step is kept as it is.
  static std::string ClampStep(const std::string& step);
  // An endless tube was inserted after tube insertedAfter: in the steps from
  // position fromStep on, the tube indices (first two fields) above it move up
  // by one; every other field is written back unchanged.
  static void StepCorrect(std::vector<std::string>& steps, int fromStep, int insertedAfter);
};

}  // namespace Tolvane
