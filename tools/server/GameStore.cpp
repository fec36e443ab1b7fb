/*
 * Keeps accounts, devices, tokens, records, attachments and log lines in one SQLite database
 * behind one connection. Public methods take the mutex and run short prepared statements through
 * the Statement helper, which turns SQLite errors into exceptions. Some of them call one another
 * while holding the lock, so the mutex must let the same thread lock it again. Private and public
 * records share the same write path and differ in table and uid. A login ties the parts together:
 * it finds or creates the account, notes the device and issues a token.
 */
#include "tools/server/GameStore.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <stdexcept>

namespace tolvane_server {

namespace {

// One prepared statement, finalised on every path out.
class Statement {
 public:
  // If preparing fails the constructor throws and the destructor does not run; SQLite leaves the
  // statement null then, so nothing leaks.
  Statement(sqlite3* db, const char* sql) : db_(db) {
    if (sqlite3_prepare_v2(db, sql, -1, &s_, nullptr) != SQLITE_OK)
      throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db) + " in " + sql);
  }
  ~Statement() { sqlite3_finalize(s_); }
  // Parameters count from 1. SQLITE_TRANSIENT makes SQLite copy the text, which is needed because
  // callers pass temporaries such as Digest(token) and step later.
  Statement& Bind(int i, const std::string& v) {
    sqlite3_bind_text(s_, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
    return *this;
  }
  Statement& Bind(int i, std::int64_t v) {
    sqlite3_bind_int64(s_, i, v);
    return *this;
  }
  // True when a row is ready, false when the statement is finished. Anything else throws,
  // including a lock still held by another connection after the busy timeout.
  bool Step() {
    int rc = sqlite3_step(s_);
    if (rc == SQLITE_ROW) return true;
    if (rc != SQLITE_DONE) throw std::runtime_error(std::string("sqlite: ") + sqlite3_errmsg(db_));
    return false;
  }
  // Needed before a statement is bound again: SQLite refuses new values on one that has been
  // stepped and not reset.
  void Reset() {
    sqlite3_reset(s_);
    sqlite3_clear_bindings(s_);
  }
  std::int64_t Int(int col) const { return sqlite3_column_int64(s_, col); }
  // The byte count is used rather than the terminating NUL, so text with embedded NULs survives.
  // SQL NULL reads as an empty string.
  std::string Text(int col) const {
    const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(s_, col));
    return p ? std::string(p, static_cast<std::size_t>(sqlite3_column_bytes(s_, col))) : std::string();
  }

 private:
  sqlite3* db_;
  sqlite3_stmt* s_ = nullptr;
};

// Two digits per byte, high half first: 0xAF becomes "af".
std::string Hex(const unsigned char* p, std::size_t n) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < n; ++i) {
    out += digits[p[i] >> 4];
    out += digits[p[i] & 15];
  }
  return out;
}

// Reads by position, so the indexes must follow the order of kAccountColumns.
Account ReadAccount(const Statement& s) {
  Account a;
  a.uid = s.Int(0);
  a.userId = s.Text(1);
  a.shortId = s.Text(2);
  a.isDataUploaded = s.Int(3) != 0;
  a.userExt = s.Text(4);
  a.unregState = static_cast<int>(s.Int(5));
  a.timeUnReg = s.Int(6);
  return a;
}

constexpr const char* kAccountColumns = "uid, userId, shortId, isDataUploaded, userExt, unregState, timeUnReg";

}  // namespace

GameStore::GameStore(const std::string& path) {
  if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) {
    // SQLite may hand back a connection even when opening fails. It holds the message, so that is
    // copied before the connection is closed.
    std::string why = db_ ? sqlite3_errmsg(db_) : "out of memory";
    sqlite3_close(db_);
    db_ = nullptr;
    throw std::runtime_error("cannot open database " + path + ": " + why);
  }
  // Waits up to 2000 ms for another connection's lock before a statement fails.
  sqlite3_busy_timeout(db_, 2000);
  Exec("PRAGMA journal_mode=WAL");
  // AUTOINCREMENT keeps the uid of a deleted account from being given out again. It also creates
  // sqlite_sequence, which the next statement seeds, so this one comes first. The first uid is
  // 10000001, and later starts leave the counter alone.
  Exec(
      "CREATE TABLE IF NOT EXISTS accounts (uid INTEGER PRIMARY KEY AUTOINCREMENT, userId TEXT UNIQUE NOT NULL,"
      " shortId TEXT NOT NULL DEFAULT '', isDataUploaded INTEGER NOT NULL DEFAULT 0, userExt TEXT NOT NULL DEFAULT '',"
      " unregState INTEGER NOT NULL DEFAULT 0, timeUnReg INTEGER NOT NULL DEFAULT 0)");
  // Account numbers look like the real service's: eight digits.
  Exec(
      "INSERT OR IGNORE INTO sqlite_sequence (name, seq) SELECT 'accounts', 10000000"
      " WHERE NOT EXISTS (SELECT 1 FROM sqlite_sequence WHERE name = 'accounts')");
  Exec(
      "CREATE TABLE IF NOT EXISTS devices (uid INTEGER NOT NULL, deviceId TEXT NOT NULL, PRIMARY KEY (uid, deviceId))");
  // Holds digests, not the tokens themselves. Replaced rows stay, which is how CheckToken tells a
  // replaced token from an unknown one.
  Exec("CREATE TABLE IF NOT EXISTS tokens (digest TEXT PRIMARY KEY, uid INTEGER NOT NULL, replaced INTEGER NOT NULL)");
  Exec(
      "CREATE TABLE IF NOT EXISTS private_data (uid INTEGER NOT NULL, dataKey TEXT NOT NULL, json TEXT NOT NULL,"
      " version INTEGER NOT NULL, PRIMARY KEY (uid, dataKey))");
  // The uid here is always 0; the column exists so that Put can write both tables with the same
  // SQL.
  Exec(
      "CREATE TABLE IF NOT EXISTS public_data (uid INTEGER NOT NULL, dataKey TEXT NOT NULL, json TEXT NOT NULL,"
      " version INTEGER NOT NULL, PRIMARY KEY (uid, dataKey))");
  Exec("CREATE TABLE IF NOT EXISTS attachments (uid INTEGER NOT NULL, userId TEXT NOT NULL, attachment TEXT NOT NULL)");
  Exec("CREATE TABLE IF NOT EXISTS log_lines (message TEXT NOT NULL)");
}

GameStore::~GameStore() { sqlite3_close(db_); }

// Takes no lock itself: Put calls it while holding the mutex, and the constructor runs before the
// store is shared.
void GameStore::Exec(const char* sql) const {
  char* error = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
    std::string why = error ? error : "unknown error";
    // SQLite allocated this message, so it must be freed with sqlite3_free, after the copy above.
    sqlite3_free(error);
    throw std::runtime_error("sqlite: " + why + " in " + sql);
  }
}

// SHA-256 as 64 hex characters. The same token gives the same digest, so a lookup by digest works.
std::string GameStore::Digest(const std::string& token) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int n = 0;
  EVP_Digest(token.data(), token.size(), md, &n, EVP_sha256(), nullptr);
  return Hex(md, n);
}

// 24 random bytes make a token of 48 hex characters. The plain token is only returned, never
// stored.
std::string GameStore::IssueToken(std::int64_t uid) {
  unsigned char raw[24];
  if (RAND_bytes(raw, sizeof raw) != 1) throw std::runtime_error("no random bytes for a token");
  const std::string token = Hex(raw, sizeof raw);
  std::lock_guard lock(mutex_);
  // Has to precede the insert, or the new token would be marked replaced as well. Each account
  // thus has one live token at most.
  Statement(db_, "UPDATE tokens SET replaced = 1 WHERE uid = ?").Bind(1, uid).Step();
  Statement(db_, "INSERT INTO tokens (digest, uid, replaced) VALUES (?, ?, 0)")
      .Bind(1, Digest(token))
      .Bind(2, uid)
      .Step();
  return token;
}

LoginResult GameStore::Login(const std::string& userId, const std::string& deviceId) {
  // Held across the whole login, so two first logins with the same userId cannot both try to
  // insert it. FindAccount and IssueToken lock again inside.
  std::lock_guard lock(mutex_);
  LoginResult r;
  auto found = FindAccount(userId);
  if (!found) {
    Statement(db_, "INSERT INTO accounts (userId) VALUES (?)").Bind(1, userId).Step();
    // The uid column is the table's rowid. The lock keeps another thread's insert from changing
    // this value in between.
    const std::int64_t uid = sqlite3_last_insert_rowid(db_);
    // The last six digits of the uid without leading zeros: 10000001 gives "1".
    Statement(db_, "UPDATE accounts SET shortId = ? WHERE uid = ?")
        .Bind(1, std::to_string(uid % 1000000))
        .Bind(2, uid)
        .Step();
    // Read back so that the result carries the short id and the column defaults.
    found = FindAccount(uid);
    r.isNewPlayer = true;
  }
  r.account = *found;
  Statement known(db_, "SELECT 1 FROM devices WHERE uid = ? AND deviceId = ?");
  known.Bind(1, r.account.uid).Bind(2, deviceId);
  // A row found means the account has used this device before. An empty deviceId is treated as a
  // device like any other.
  r.isNewDevice = !known.Step();
  if (r.isNewDevice)
    Statement(db_, "INSERT INTO devices (uid, deviceId) VALUES (?, ?)").Bind(1, r.account.uid).Bind(2, deviceId).Step();
  r.token = IssueToken(r.account.uid);
  return r;
}

TokenCheck GameStore::CheckToken(const std::string& token, std::int64_t* uid) const {
  if (token.empty()) return TokenCheck::Missing;
  std::lock_guard lock(mutex_);
  Statement s(db_, "SELECT uid, replaced FROM tokens WHERE digest = ?");
  s.Bind(1, Digest(token));
  if (!s.Step()) return TokenCheck::Invalid;
  // Also filled in for a replaced token; for a missing or unknown one the caller's value stays as
  // it was.
  if (uid) *uid = s.Int(0);
  return s.Int(1) ? TokenCheck::Replaced : TokenCheck::Ok;
}

// where is fixed SQL from the two FindAccount overloads, and the value itself is bound. A non-null
// text selects the text binding and number is then ignored.
std::optional<Account> GameStore::FindWhere(const char* where, const std::string* text, std::int64_t number) const {
  std::lock_guard lock(mutex_);
  Statement s(db_, (std::string("SELECT ") + kAccountColumns + " FROM accounts WHERE " + where).c_str());
  if (text)
    s.Bind(1, *text);
  else
    s.Bind(1, number);
  // Both columns searched are unique, so one step finds the only possible row.
  if (!s.Step()) return std::nullopt;
  return ReadAccount(s);
}

std::optional<Account> GameStore::FindAccount(std::int64_t uid) const { return FindWhere("uid = ?", nullptr, uid); }
std::optional<Account> GameStore::FindAccount(const std::string& userId) const {
  return FindWhere("userId = ?", &userId, 0);
}

// Writes all records or none, and returns the new version of each.
std::map<std::string, int> GameStore::Put(const char* table, std::int64_t uid,
                                          const std::map<std::string, std::string>& records) {
  std::lock_guard lock(mutex_);
  std::map<std::string, int> versions;
  Exec("BEGIN");
  try {
    // A table name cannot be a bound parameter, so it becomes part of the SQL and must be one of
    // the constants passed by PutPrivate and PutPublic.
    const std::string t(table);
    Statement read(db_, ("SELECT version FROM " + t + " WHERE uid = ? AND dataKey = ?").c_str());
    Statement write(db_,
                    ("INSERT OR REPLACE INTO " + t + " (uid, dataKey, json, version) VALUES (?, ?, ?, ?)").c_str());
    for (const auto& [key, json] : records) {
      read.Reset();
      read.Bind(1, uid).Bind(2, key);
      // Versions count writes per key: a stored 4 becomes 5, and a new key starts at 1, also when
      // it was deleted earlier.
      const int version = read.Step() ? static_cast<int>(read.Int(0)) + 1 : 1;
      write.Reset();
      write.Bind(1, uid).Bind(2, key).Bind(3, json).Bind(4, static_cast<std::int64_t>(version));
      write.Step();
      versions[key] = version;
    }
    Exec("COMMIT");
  } catch (...) {
    // Both statements were declared inside the try block, so they are already finalised when the
    // rollback runs.
    Exec("ROLLBACK");
    throw;
  }
  return versions;
}

std::map<std::string, int> GameStore::PutPrivate(std::int64_t uid, const std::map<std::string, std::string>& records) {
  return Put("private_data", uid, records);
}

std::map<std::string, int> GameStore::PutPublic(const std::map<std::string, std::string>& records) {
  return Put("public_data", 0, records);
}

// A null keys returns every record of the account; an empty list returns none.
std::map<std::string, Record> GameStore::GetPrivate(std::int64_t uid, const std::vector<std::string>* keys) const {
  std::lock_guard lock(mutex_);
  std::map<std::string, Record> out;
  if (!keys) {
    Statement s(db_, "SELECT dataKey, json, version FROM private_data WHERE uid = ?");
    s.Bind(1, uid);
    while (s.Step()) out[s.Text(0)] = Record{s.Text(1), static_cast<int>(s.Int(2))};
    return out;
  }
  // Prepared once and reset for each key, which saves parsing the SQL again.
  Statement s(db_, "SELECT json, version FROM private_data WHERE uid = ? AND dataKey = ?");
  for (const auto& key : *keys) {
    s.Reset();
    s.Bind(1, uid).Bind(2, key);
    if (s.Step()) out[key] = Record{s.Text(0), static_cast<int>(s.Int(1))};
  }
  return out;
}

std::map<std::string, Record> GameStore::GetPublic(const std::vector<std::string>& keys) const {
  std::lock_guard lock(mutex_);
  std::map<std::string, Record> out;
  Statement s(db_, "SELECT json, version FROM public_data WHERE uid = 0 AND dataKey = ?");
  for (const auto& key : keys) {
    s.Reset();
    s.Bind(1, key);
    if (s.Step()) out[key] = Record{s.Text(0), static_cast<int>(s.Int(1))};
  }
  return out;
}

// Removes the version along with the data. Keys without a record are passed over silently.
void GameStore::DeletePrivate(std::int64_t uid, const std::vector<std::string>& keys) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "DELETE FROM private_data WHERE uid = ? AND dataKey = ?");
  for (const auto& key : keys) {
    s.Reset();
    s.Bind(1, uid).Bind(2, key);
    s.Step();
  }
}

// The account's public records are not touched, as they belong to no uid. With the token rows
// gone, its old tokens count as invalid rather than replaced.
void GameStore::DeleteAccount(std::int64_t uid) {
  std::lock_guard lock(mutex_);
  for (const char* sql : {"DELETE FROM private_data WHERE uid = ?", "DELETE FROM devices WHERE uid = ?",
                          "DELETE FROM tokens WHERE uid = ?", "DELETE FROM attachments WHERE uid = ?",
                          "DELETE FROM accounts WHERE uid = ?"}) {
    Statement s(db_, sql);
    s.Bind(1, uid);
    s.Step();
  }
}

void GameStore::DeletePublic(const std::vector<std::string>& keys) {
  std::lock_guard lock(mutex_);
  Statement s(db_, "DELETE FROM public_data WHERE uid = 0 AND dataKey = ?");
  for (const auto& key : keys) {
    s.Reset();
    s.Bind(1, key);
    s.Step();
  }
}

// Keys held by both are overwritten and continue the target's count: a target at version 3 goes to
// 4 whatever the source had. The target's other keys and the source stay as they are.
void GameStore::CopyPrivate(std::int64_t fromUid, std::int64_t toUid) {
  std::map<std::string, std::string> records;
  for (auto& [key, record] : GetPrivate(fromUid, nullptr)) records[key] = record.json;
  if (!records.empty()) PutPrivate(toUid, records);
}

void GameStore::SetDataUploaded(std::int64_t uid) {
  std::lock_guard lock(mutex_);
  Statement(db_, "UPDATE accounts SET isDataUploaded = 1 WHERE uid = ?").Bind(1, uid).Step();
}

void GameStore::SetUserExt(std::int64_t uid, const std::string& ext) {
  std::lock_guard lock(mutex_);
  Statement(db_, "UPDATE accounts SET userExt = ? WHERE uid = ?").Bind(1, ext).Bind(2, uid).Step();
}

// Only records the state and time; nothing is deleted here. An unknown uid changes no row and
// raises no error.
void GameStore::SetUnregister(std::int64_t uid, int state, std::int64_t timeUnReg) {
  std::lock_guard lock(mutex_);
  Statement(db_, "UPDATE accounts SET unregState = ?, timeUnReg = ? WHERE uid = ?")
      .Bind(1, static_cast<std::int64_t>(state))
      .Bind(2, timeUnReg)
      .Bind(3, uid)
      .Step();
}

// Adds a row each time, so binding the same guest twice with an attachment lists it twice.
void GameStore::AddAttachment(std::int64_t uid, const std::string& userId, const std::string& attachment) {
  std::lock_guard lock(mutex_);
  Statement(db_, "INSERT INTO attachments (uid, userId, attachment) VALUES (?, ?, ?)")
      .Bind(1, uid)
      .Bind(2, userId)
      .Bind(3, attachment)
      .Step();
}

std::vector<std::pair<std::string, std::string>> GameStore::Attachments(std::int64_t uid) const {
  std::lock_guard lock(mutex_);
  std::vector<std::pair<std::string, std::string>> out;
  // Ordered by rowid, so attachments come back in the order they were added.
  Statement s(db_, "SELECT userId, attachment FROM attachments WHERE uid = ? ORDER BY rowid");
  s.Bind(1, uid);
  while (s.Step()) out.emplace_back(s.Text(0), s.Text(1));
  return out;
}

void GameStore::AddLogLines(const std::vector<std::string>& messages) {
  std::lock_guard lock(mutex_);
  // Each line is inserted by itself, so a failure part-way keeps the lines before it.
  for (const auto& m : messages) Statement(db_, "INSERT INTO log_lines (message) VALUES (?)").Bind(1, m).Step();
}

std::vector<std::string> GameStore::LogLines() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  Statement s(db_, "SELECT message FROM log_lines ORDER BY rowid");
  while (s.Step()) out.push_back(s.Text(0));
  return out;
}

}  // namespace tolvane_server
