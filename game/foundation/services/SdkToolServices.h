#pragma once
// What the game needs of the SDK services: the hosting lobby, reports, the
// platform's own sound-effect engine and vibration, and the minors' notice.

#include <string>

#include "framework/services/Seam.h"

namespace Tolvane {

class ISdkToolServices {
 public:
  virtual ~ISdkToolServices() = default;
  virtual void GoUnionGameHomeStatic() = 0;
  virtual void ShowUnionGameStatic(int engineType, const std::string& gameName) = 0;
  virtual void SetReportStyle(int style) = 0;  // ReportManager.useReportType
  virtual void ReportGamePlayTime(int steps) = 0;
  virtual void StartGameModel(int model) = 0;
  virtual void PreloadEffect(const std::string& paths) = 0;
  virtual void End() = 0;  // ends the platform sound-effect engine
  // The platform sound's id; 0 while SDK calls are switched off.
  virtual int PlayEffect(const std::string& path, float gain) = 0;
  virtual void StopEffect(int soundId) = 0;
  virtual void SetEffectsVolume(float volume) = 0;
  virtual void VibrateStatic_Override(long long milliseconds, int shakeLevel) = 0;
  // The minors' notice of the home screen (AppUserManager).
  virtual void ShowAntiAddiction(bool isTop, float offsetY, const std::string& colour, const std::string& text) = 0;
  virtual void CloseAntiAddiction() = 0;
};

// No SDK, or SDK calls switched off (a desktop): no lobby, no reports, no
// platform sounds (id 0), no vibration, no notice.
class NoSdkTools : public ISdkToolServices {
 public:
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

GameFramework::Seam<ISdkToolServices>& SdkToolServices();

}  // namespace Tolvane
