#pragma once
// The transmitter of every request but the login: its protocol table, and
// the batched upload of saved records (each key once, with its latest text,
// on the fourth update after the first record of a batch).

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/http/BaseHttpNetTransmitter.h"

namespace GameFramework {

class LoginTransmitter : public BaseHttpNetTransmitter {
 public:
  void InitProtocol() override;
  void Update() override;

  void QueueUploadPlayerData(const std::string& dataKey, const std::string& json);
  void UpLoadPlayerData(const std::map<std::string, std::string>& datas);
  void RequestServerTime();
  void UploadUserExtNet(const std::string& userExt);
  void RequestPlayerData(const std::vector<std::string>& keys);
  void RequestDataVersion(const std::vector<std::string>& keys);
  void RequestAllDataVersions();
  void RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId, std::int64_t guestUid);
  // The forced bind (all five fields).
  void RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId, std::int64_t guestUid,
                               bool keepGuestUserId, const std::string& attachment);
  void RequestLoginOut(int mode, const std::string& userId);
  void RequestDataUploaded();
  void GetOtherPlayerData(std::int64_t uid, const std::vector<std::string>& keys);
  void GetUserAttachment();

  bool HasPendingBatch() const { return pending_; }
  bool IsQueued(const std::string& dataKey) const { return uploads_.count(dataKey) > 0; }

 private:
  std::map<std::string, std::string> uploads_;
  bool pending_ = false;
  int countdown_ = 3;
};

}  // namespace GameFramework
