#pragma once
// What the game asks of the account, in its two parts: the login flow the save
// rules read (whether one runs, the account type, whether records go to the
// server), installed by the SDK's user services; and the cloud saves while the
// server is in use (record versions, uploads and downloads).

#include <string>

#include "framework/services/Seam.h"

namespace GameFramework {

// The login part.
class ISaveLoginServices {
 public:
  virtual ~ISaveLoginServices() = default;
  // A login flow exists and is not marked bad (saves then skip unchanged texts).
  virtual bool HasLoginFlow() = 0;
  // The account type of the login flow: None 10 unless a login has run; below
  // 10 (a trial or login-only session) nothing is kept locally.
  virtual int AccountType() = 0;
  // Account type 11 or more and the login not invalid.
  virtual bool IsUseServer() = 0;
};

Seam<ISaveLoginServices>& SaveLoginServices();

// No login has run: every save writes its local file, nothing goes to a server.
class NoLoginSaveServices : public ISaveLoginServices {
 public:
  bool HasLoginFlow() override { return false; }
  int AccountType() override { return 10; }
  bool IsUseServer() override { return false; }
};

// The cloud-save part.
class ICloudSaveServices {
 public:
  virtual ~ICloudSaveServices() = default;
  // Raises the local version of a record just written.
  virtual void AddGameVer(const std::string& dataKey) = 0;
  virtual void QueueUploadPlayerData(const std::string& dataKey, const std::string& text) = 0;
  // Asks the server for a record; the answer comes through
  // DataManagerPool::ReceiveServerData. False when no request went out, and
  // the record is then read from its local file at once.
  virtual bool RequestPlayerData(const std::string& dataKey) = 0;
};

Seam<ICloudSaveServices>& CloudSaveServices();

// A build without cloud saves: versions and uploads are dropped with a log
// line, and records load from their local files.
class NoCloudSaveServices : public ICloudSaveServices {
 public:
  void AddGameVer(const std::string& dataKey) override;
  void QueueUploadPlayerData(const std::string& dataKey, const std::string& text) override;
  bool RequestPlayerData(const std::string& dataKey) override;
};

// The account's log-off screen, which the settings offer while a login runs.
class IAccountLogOffServices {
 public:
  virtual ~IAccountLogOffServices() = default;
  virtual bool CanLogOff() = 0;
  virtual void OpenLogOff() = 0;
};

Seam<IAccountLogOffServices>& AccountLogOffServices();

// No login: nothing to log off (the platform's own log-off stays).
class NoAccountLogOff : public IAccountLogOffServices {
 public:
  bool CanLogOff() override { return false; }
  void OpenLogOff() override;
};

}  // namespace GameFramework
