#include "sdk/services/report/ReportHelper.h"

namespace ZanthSDK {

namespace {

// One builder reused by every call (main thread only).
std::string& Builder() {
  static std::string b;
  return b;
}

class FlatWriter final : public PropertyVisitor {
 public:
  explicit FlatWriter(std::string& out) : out_(out) {}
  void operator()(const char* name, std::string& value) override { Member(name, value); }
  void operator()(const char* name, std::optional<int>& value) override {
    if (value) Member(name, std::to_string(*value));
  }
  void operator()(const char* name, std::optional<bool>& value) override {
    if (value) Member(name, *value ? "true" : "false");
  }

 private:
  void Member(const char* name, const std::string& text) {
    if (text.empty()) return;
    out_ += '"';
    out_ += name;
    out_ += "\":\"";
    // Escaped, so that a value with a quote still gives one readable object.
    NewReportJsonPropertiesBase::AppendEscaped(out_, text);
    out_ += "\",";
  }
  std::string& out_;
};

}  // namespace

std::string ReportHelper::ToNewReportJsonProperties(NewReportJsonPropertiesBase* obj) {
  if (!obj) return {};
  std::string& b = Builder();
  b.clear();
  b += '{';
  FlatWriter w(b);
  obj->VisitAll(w);
  while (!b.empty() && b.back() == ',') b.pop_back();
  b += '}';
  return b;
}

}  // namespace ZanthSDK
