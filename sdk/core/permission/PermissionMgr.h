#pragma once
// Permission requests at suitable moments: at most one request per kind
// (tracking consent, notifications); each home-screen entry fires the
// eligible one of highest priority. Thresholds (home entries, seconds of
// play) come from online parameters, "count_seconds".

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ZanthSDK {

enum class PermissionType { Push = 0, IDFA = 1 };

struct PermissionPriority {
  static constexpr int PushPriority = 10;
  static constexpr int IDFAPriority = 20;
};

class PermissionBase {
 public:
  virtual ~PermissionBase() = default;
  virtual int Priority() const { return 0; }
  virtual bool CanRequest(int openHomeUITimes, float gameTimes) = 0;
  virtual void RequestPermission() = 0;
  virtual void ActivelyRequestPermission() {}
  // "count_seconds" into the thresholds; false (logged) otherwise.
  bool ParsingParams(const std::string& text);

  int needOpenUICount = 2;
  float needGameTimes = 60;
  bool isNeedRequestPermission = false;
};

class IDFAPermission final : public PermissionBase {
 public:
  IDFAPermission();
  int Priority() const override { return PermissionPriority::IDFAPriority; }
  bool CanRequest(int openHomeUITimes, float gameTimes) override;
  void RequestPermission() override;
};

class NotificationPermission final : public PermissionBase {
 public:
  NotificationPermission();
  int Priority() const override { return PermissionPriority::PushPriority; }
  bool CanRequest(int openHomeUITimes, float gameTimes) override;
  void RequestPermission() override;
  void ActivelyRequestPermission() override;
};

class PermissionMgr {
 public:
  static void DefineRequestPermission(PermissionType type);
  static void TryRequestPermission(int openHomeUITimes, float gameTimes);
  static void ActivelyRequestPermission(PermissionType type);
  static void ClearPermissions();
  static bool UserNotificationPermission();
  static bool IDFAPermissionGiven();
  static bool IsEnabled();
};

const char* PermissionTypeName(PermissionType type);

}  // namespace ZanthSDK
