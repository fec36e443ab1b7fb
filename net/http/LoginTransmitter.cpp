/*
 * Fills in request records and sends them under their protocol id, and collects saved records into
 * batches. InitProtocol ties each id to its URL and default reply handler. QueueUploadPlayerData
 * only stores a record; Update, called repeatedly, counts down and sends the batch through
 * UpLoadPlayerData.
 */
#include "net/http/LoginTransmitter.h"

#include "game/foundation/data/DataManagerPool.h"
#include "net/http/HttpNetAcion.h"
#include "net/http/HttpProtocolType.h"

namespace GameFramework {

namespace {
int N(HttpProtocolType t) { return static_cast<int>(t); }
}  // namespace

void LoginTransmitter::InitProtocol() {
  for (int id = 2; id <= 19; ++id) {
    auto handler = HttpNetAcion::DefaultHandler(id);
    // The base URL is joined here, so it has to be set before this runs. The handler is captured
    // by value because the local variable ends with each pass.
    AddHttpProtocol(id, m_baseUrl + HttpProtocolPath(id), [handler](const std::string& text) { handler(text); });
  }
}

void LoginTransmitter::QueueUploadPlayerData(const std::string& dataKey, const std::string& json) {
  uploads_[dataKey] = json;
  // A record that joins a waiting batch does not restart the countdown, so frequent saves cannot
  // keep pushing the upload back.
  if (pending_) return;
  pending_ = true;
  countdown_ = 3;
}

void LoginTransmitter::Update() {
  if (!pending_) return;
  // The count goes 3, 2, 1, 0 over three updates, and the fourth finds 0 and sends.
  if (countdown_ >= 1) {
    --countdown_;
    return;
  }
  pending_ = false;
  std::map<std::string, std::string> batch;
  // The flag is cleared and the queue emptied before sending, so a record queued from then on
  // starts a new batch with its own countdown and is not lost.
  batch.swap(uploads_);
  UpLoadPlayerData(batch);
}

void LoginTransmitter::UpLoadPlayerData(const std::map<std::string, std::string>& datas) {
  RequestSendGameData r;
  r.Datas = datas;
  // The record is a local object passed by address, so the pointer is valid only until this method
  // returns. The other requests with a record work the same way.
  Send(N(HttpProtocolType::UpLoadPlayerData), &r);
}

void LoginTransmitter::RequestServerTime() { Send(N(HttpProtocolType::ServerTime), nullptr); }

void LoginTransmitter::UploadUserExtNet(const std::string& userExt) {
  UploadUserExtData r;
  r.userExt = userExt;
  Send(N(HttpProtocolType::UploadUserExt), &r);
}

void LoginTransmitter::RequestPlayerData(const std::vector<std::string>& keys) {
  RequestList r;
  r.keys = keys;
  Send(N(HttpProtocolType::GetPlayerData), &r);
}

void LoginTransmitter::RequestDataVersion(const std::vector<std::string>& keys) {
  RequestList r;
  r.keys = keys;
  Send(N(HttpProtocolType::Version), &r);
}

void LoginTransmitter::RequestAllDataVersions() {
  std::vector<std::string> keys;
  for (DataManagerBase* m : DataManagerPool::Instance().Managers())
    if (m->autoSyn) keys.push_back(m->DataKey());
  RequestDataVersion(keys);
}

void LoginTransmitter::RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId,
                                               std::int64_t guestUid) {
  CutoverLoginData r;
  r.userId = userId;
  r.guestUserId = guestUserId;
  r.guestUid = guestUid;
  // This shorter form uses the CutoverLogin id and leaves keepGuestUserId false and the attachment
  // empty, which is written as null. The five-argument overload goes to LoginForcedBind, so the
  // argument count selects the endpoint.
  Send(N(HttpProtocolType::CutoverLogin), &r);
}

void LoginTransmitter::RequestCutoverLoginData(const std::string& userId, const std::string& guestUserId,
                                               std::int64_t guestUid, bool keepGuestUserId,
                                               const std::string& attachment) {
  CutoverLoginData r;
  r.userId = userId;
  r.guestUserId = guestUserId;
  r.guestUid = guestUid;
  r.keepGuestUserId = keepGuestUserId;
  r.attachment = attachment;
  Send(N(HttpProtocolType::LoginForcedBind), &r);
}

void LoginTransmitter::RequestLoginOut(int mode, const std::string& userId) {
  LoginOutData r;
  r.mode = mode;
  r.userId = userId;
  Send(N(HttpProtocolType::LoginOut), &r);
}

void LoginTransmitter::RequestDataUploaded() { Send(N(HttpProtocolType::DataUploaded), nullptr); }

void LoginTransmitter::GetOtherPlayerData(std::int64_t uid, const std::vector<std::string>& keys) {
  RequestOtherList r;
  r.uid = uid;
  r.keys = keys;
  Send(N(HttpProtocolType::GetOtherPlayerData), &r);
}

void LoginTransmitter::GetUserAttachment() { Send(N(HttpProtocolType::GetUserAttachment), nullptr); }

}  // namespace GameFramework
