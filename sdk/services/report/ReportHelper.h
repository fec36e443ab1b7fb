#pragma once
// The flat text of a record with every set value quoted, for platforms that
// take property texts only (unlike the record's own JSON, numbers are quoted
// too and an empty record writes "{}").

#include <string>

#include "sdk/services/report/NewReportJsonPropertiesBase.h"

namespace ZanthSDK {

class ReportHelper {
 public:
  // "" for no record.
  static std::string ToNewReportJsonProperties(NewReportJsonPropertiesBase* obj);
};

}  // namespace ZanthSDK
