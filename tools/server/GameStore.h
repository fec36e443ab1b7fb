#pragma once
// The game server's records in one SQLite file: accounts and their devices,
// login tokens (kept as SHA-256 digests, never in the clear), each account's
// private records with versions, public records and bind attachments. Safe
// to call from the server's worker threads (one connection behind a lock).

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

struct sqlite3;

namespace tolvane_server {

struct Account {
  std::int64_t uid = 0;
  std::string userId;
  std::string shortId;
  bool isDataUploaded = false;
  std::string userExt;
  int unregState = 0;
  std::int64_t timeUnReg = 0;
};

struct LoginResult {
  Account account;
  std::string token;
  bool isNewPlayer = false;
  bool isNewDevice = false;
};

struct Record {
  std::string json;
  int version = 0;
};

enum class TokenCheck { Ok, Missing, Invalid, Replaced };

class GameStore {
 public:
  // Opens (creating) the database; throws std::runtime_error when it cannot.
  explicit GameStore(const std::string& path);
  ~GameStore();
  GameStore(const GameStore&) = delete;
  GameStore& operator=(const GameStore&) = delete;

  // Finds or creates the account of userId, records the device and issues a
  // new token; the account's earlier tokens become "replaced".
  LoginResult Login(const std::string& userId, const std::string& deviceId);
  TokenCheck CheckToken(const std::string& token, std::int64_t* uid) const;
  std::optional<Account> FindAccount(std::int64_t uid) const;
  std::optional<Account> FindAccount(const std::string& userId) const;
  std::string IssueToken(std::int64_t uid);

  // Stores each record under the next version; returns key -> new version.
  std::map<std::string, int> PutPrivate(std::int64_t uid, const std::map<std::string, std::string>& records);
  std::map<std::string, Record> GetPrivate(std::int64_t uid, const std::vector<std::string>* keys) const;
  void DeletePrivate(std::int64_t uid, const std::vector<std::string>& keys);
  std::map<std::string, int> PutPublic(const std::map<std::string, std::string>& records);
  std::map<std::string, Record> GetPublic(const std::vector<std::string>& keys) const;
  void DeletePublic(const std::vector<std::string>& keys);

  // Copies every private record of the guest onto the account (its keys replace).
  void CopyPrivate(std::int64_t fromUid, std::int64_t toUid);
  void SetDataUploaded(std::int64_t uid);
  void SetUserExt(std::int64_t uid, const std::string& ext);
  void SetUnregister(std::int64_t uid, int state, std::int64_t timeUnReg);
  // Removes the account with its devices, tokens and records: its user id
  // starts a new account at the next login.
  void DeleteAccount(std::int64_t uid);
  void AddAttachment(std::int64_t uid, const std::string& userId, const std::string& attachment);
  std::vector<std::pair<std::string, std::string>> Attachments(std::int64_t uid) const;

  // The log collector's lines, in the order they came.
  void AddLogLines(const std::vector<std::string>& messages);
  std::vector<std::string> LogLines() const;

  static std::string Digest(const std::string& token);

 private:
  void Exec(const char* sql) const;
  std::optional<Account> FindWhere(const char* where, const std::string* text, std::int64_t number) const;
  std::map<std::string, int> Put(const char* table, std::int64_t uid,
                                 const std::map<std::string, std::string>& records);

  sqlite3* db_ = nullptr;
  mutable std::recursive_mutex mutex_;
};

}  // namespace tolvane_server
