#include "game/foundation/services/SdkToolServices.h"

#include <memory>

namespace Tolvane {

namespace {
// Before the SDK is installed: SDK calls are switched off.
struct Unset final : ISdkToolServices {
  void GoUnionGameHomeStatic() override {}
  void ShowUnionGameStatic(int, const std::string&) override {}
  void SetReportStyle(int) override {}
  void ReportGamePlayTime(int) override {}
  void StartGameModel(int) override {}
  void PreloadEffect(const std::string&) override {}
  void End() override {}
  int PlayEffect(const std::string&, float) override { return 0; }
  void StopEffect(int) override {}
  void SetEffectsVolume(float) override {}
  void VibrateStatic_Override(long long, int) override {}
  void ShowAntiAddiction(bool, float, const std::string&, const std::string&) override {}
  void CloseAntiAddiction() override {}
};
}  // namespace

GameFramework::Seam<ISdkToolServices>& SdkToolServices() {
  static GameFramework::Seam<ISdkToolServices> s("SdkToolServices", [] { return std::make_unique<Unset>(); });
  return s;
}

namespace {
// Listed from the program's start, so the start-up check sees every seam.
[[maybe_unused]] const bool kListed = (SdkToolServices(), true);
}  // namespace

}  // namespace Tolvane
