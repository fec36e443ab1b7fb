#include "framework/services/FrameworkServices.h"
#include "framework/services/TestResets.h"

namespace GameFramework {

namespace {
FrameworkServices& Storage() {
  static FrameworkServices services;
  [[maybe_unused]] static const bool reset = GameFramework::TestResets::Add("FrameworkServices", [] { FrameworkServices::Reset(); });
  return services;
}
}  // namespace

FrameworkServices& FrameworkServices::Instance() { return Storage(); }
void FrameworkServices::Reset() { Storage() = FrameworkServices{}; }

void FrameworkServices::ShowToast(const std::string& text) {
  if (Storage().showToast) Storage().showToast(text);
}
void FrameworkServices::ReportClientError(int errorId, const std::string& message) {
  if (Storage().reportClientError) Storage().reportClientError(errorId, message);
}
std::string FrameworkServices::LangText(const std::string& key) {
  return Storage().langText ? Storage().langText(key) : key;
}

std::string FrameworkServices::LoginUserId() { return Storage().loginUserId ? Storage().loginUserId() : ""; }

}  // namespace GameFramework
