#pragma once
// The settings and helpers of the framework's utilities that the core reads
// (app settings, game paths, converter, input dispatch). The utilities install
// theirs; the least form keeps plain values.

#include <string>

namespace GameFramework {

class IUtilServices {
 public:
  virtual ~IUtilServices() = default;
  virtual bool UseNewRes() { return false; }          // AppSetting.UseNewRes
  virtual bool IsGameColletion() { return false; }    // AppSetting.IsGameColletion
  virtual void SetMineGameName(const std::string& name) { mineGameName_ = name; }
  virtual std::string MineGameName() { return mineGameName_; }
  virtual std::string MineGameModelName() { return "None"; }  // AppSetting.mineGameModelName
  virtual void FindMineGamePath() {}                  // GamePath.FindMineGamePath
  virtual void SetScreenDpi(float dpi) {}             // Converter.ScreenDpi
  virtual float ReadScreenDpi() { return 96.0f; }     // the screen's DPI reading
  virtual void ShutdownInput() {}                     // InputManager shutdown

 private:
  std::string mineGameName_;
};

}  // namespace GameFramework
