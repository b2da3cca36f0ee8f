#include "engine/profile_store.h"

#include <SDL.h>
#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>

#include "engine/log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// How long a write waits for another connection (a second copy of the game, the sqlite3 shell) to
// release the file before it counts as failed.
constexpr int kBusyTimeoutMs = 500;

// Keys go into log lines; control characters are escaped so that a line stays one line.
std::string forLog(const std::string& key) {
  std::string out = "\"";
  for (unsigned char c : key) {
    if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%02x", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

// "20261222T181500": the moment, in UTC, for the name of a file moved aside.
std::string utcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%S", &tm);
  return buf;
}

// These codes mean the file itself is unusable (not a database, damaged, or a database whose profile
// table has another shape); any other failure (no permission, disk error, busy) is not the file's fault.
bool isUnusableFile(int code) {
  int primary = code & 0xff;
  return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_ERROR;
}

// Steps a statement once and makes it ready for the next use; returns SQLite's result and, on
// failure, its message.
int stepOnce(sqlite3* db, sqlite3_stmt* stmt, std::string& message) {
  int rc = sqlite3_step(stmt);
  if (rc != SQLITE_DONE && rc != SQLITE_ROW) message = sqlite3_errmsg(db);
  sqlite3_reset(stmt);
  sqlite3_clear_bindings(stmt);
  return rc;
}

}  // namespace

ProfileStore::ProfileStore(std::string path) : path_(std::move(path)) {
  std::string folderProblem;
  fs::path parent = fs::path(path_).parent_path();
  if (!parent.empty()) {
    std::error_code ec;
    fs::create_directories(parent, ec);
    if (ec) folderProblem = "; its folder cannot be made: " + ec.message();
  }

  bool unusable = false;
  std::string problem = openDatabase(unusable);
  if (problem.empty()) return;
  if (!unusable) {
    logLine("profile: cannot open " + path_ + " (" + problem + folderProblem +
            "); this run's progress is kept in memory only");
    return;
  }

  // Keep the player's old file (someone may be able to rescue it) and start over at the usual path.
  std::string aside;
  std::string moveProblem = moveAside(aside);
  if (!moveProblem.empty()) {
    logLine("profile: " + path_ + " is not a usable profile (" + problem + ") and cannot be moved aside (" +
            moveProblem + "); this run's progress is kept in memory only");
    return;
  }
  logLine("profile: " + path_ + " is not a usable profile (" + problem + "); moved it to " + aside +
          " and started a new profile");
  problem = openDatabase(unusable);
  if (!problem.empty()) {
    logLine("profile: cannot create a new profile at " + path_ + " (" + problem +
            "); this run's progress is kept in memory only");
  }
}

ProfileStore::~ProfileStore() {
  std::string problem;
  size_t lost = 0;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // One last try for values that an earlier write could not store.
    if (db_ && !unsaved_.empty()) problem = saveUnsavedLocked();
    lost = unsaved_.size();
    closeDatabase();
  }
  if (!problem.empty()) {
    logLine("profile: closing " + path_ + " with " + std::to_string(lost) + " value(s) not saved (SQLite: " + problem +
            ")");
  }
}

namespace {
// Runs a fixed statement to the end, handing each row to onRow; on a failure its message is kept.
template <class OnRow>
int runStatement(sqlite3* db, const char* sql, OnRow&& onRow, std::string& message) {
  sqlite3_stmt* stmt = nullptr;
  int code = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
  if (code == SQLITE_OK) {
    while ((code = sqlite3_step(stmt)) == SQLITE_ROW) onRow(stmt);
    if (code == SQLITE_DONE) code = SQLITE_OK;
  }
  if (code != SQLITE_OK) message = sqlite3_errmsg(db);
  sqlite3_finalize(stmt);
  return code;
}

void ignoreRows(sqlite3_stmt*) {}
}  // namespace

int ProfileStore::prepareFile(std::string& message) {
  // Write-ahead log with synchronous=NORMAL: a commit is one append to the log and needs no flush to
  // disk, so a write costs microseconds, and a killed process loses nothing (see docs/profile.md).
  int rc = runStatement(db_, "PRAGMA journal_mode=WAL", ignoreRows, message);
  if (rc == SQLITE_OK) rc = runStatement(db_, "PRAGMA synchronous=NORMAL", ignoreRows, message);
  if (rc == SQLITE_OK)
    rc = runStatement(
        db_, "CREATE TABLE IF NOT EXISTS profile (key TEXT PRIMARY KEY NOT NULL, value NOT NULL) WITHOUT ROWID",
        ignoreRows, message);
  if (rc != SQLITE_OK) return rc;
  // A damaged page that the table scan does not reach would still break later writes.
  std::string damage;
  rc = runStatement(
      db_, "PRAGMA quick_check",
      [&](sqlite3_stmt* stmt) {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string line = text ? text : "";
        if (line != "ok" && damage.empty()) damage = line;
      },
      message);
  if (rc != SQLITE_OK) return rc;
  if (damage.empty()) return SQLITE_OK;
  message = damage;
  return SQLITE_CORRUPT;
}

int ProfileStore::loadValues(std::string& message) {
  return runStatement(
      db_, "SELECT key, value FROM profile",
      [&](sqlite3_stmt* stmt) {
        auto keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
        std::string key(keyText ? keyText : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 0)));
        int type = sqlite3_column_type(stmt, 1);
        if (type == SQLITE_INTEGER) {
          sqlite3_int64 v = sqlite3_column_int64(stmt, 1);
          if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
            values_[key] = static_cast<int32_t>(v);
            return;
          }
        } else if (type == SQLITE_TEXT) {
          auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
          values_[key] = std::string(text ? text : "", static_cast<size_t>(sqlite3_column_bytes(stmt, 1)));
          return;
        }
        // Only an edit by hand puts other values here; the game goes on without them.
        logLine("profile: ignoring " + forLog(key) + " in " + path_ +
                ": its value is neither a 32-bit integer nor a text");
      },
      message);
}

int ProfileStore::prepareStatements() {
  const struct {
    sqlite3_stmt** stmt;
    const char* sql;
  } statements[] = {
      {&upsert_,
       "INSERT INTO profile (key, value) VALUES (?1, ?2) ON CONFLICT (key) DO UPDATE SET value = "
       "excluded.value"},
      {&begin_, "BEGIN IMMEDIATE"},
      {&commit_, "COMMIT"},
      {&rollback_, "ROLLBACK"},
  };
  for (const auto& s : statements)
    if (const int rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.stmt, nullptr); rc != SQLITE_OK)
      return rc;
  return SQLITE_OK;
}

std::string ProfileStore::openDatabase(bool& unusableFile) {
  unusableFile = false;
  values_.clear();
  unsaved_.clear();

  int rc =
      sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  std::string message;
  // Opening itself touches no content, so only a failure after it can be the file's fault.
  const bool opened = rc == SQLITE_OK;
  auto fail = [&](int code) {
    if (message.empty()) message = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    unusableFile = opened && isUnusableFile(code);
    // Leave the file and its write-ahead log as they were found: closing would otherwise copy the log
    // into a file that may be about to be moved aside, and delete the log.
    if (db_) sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    closeDatabase();
    values_.clear();
    return message;
  };
  if (!opened) return fail(rc);
  sqlite3_busy_timeout(db_, kBusyTimeoutMs);
  if ((rc = prepareFile(message)) != SQLITE_OK) return fail(rc);
  if ((rc = loadValues(message)) != SQLITE_OK) return fail(rc);
  if ((rc = prepareStatements()) != SQLITE_OK) return fail(rc);
  return "";
}

std::string ProfileStore::moveAside(std::string& asidePath) {
  std::error_code ec;
  const std::string base = path_ + ".corrupt-" + utcStamp();
  std::string candidate = base;
  for (int n = 1; fs::exists(fs::symlink_status(candidate, ec)); ++n) candidate = base + "-" + std::to_string(n);
  fs::rename(path_, candidate, ec);
  if (ec) return ec.message();
  // The write-ahead log and its index belong to the old file; left here they would be replayed into the
  // new one.
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(fs::symlink_status(path_ + suffix, ec))) fs::rename(path_ + suffix, candidate + suffix, ec);
  }
  asidePath = candidate;
  return "";
}

void ProfileStore::closeDatabase() {
  for (sqlite3_stmt** stmt : {&upsert_, &begin_, &commit_, &rollback_}) {
    sqlite3_finalize(*stmt);
    *stmt = nullptr;
  }
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::string ProfileStore::saveUnsavedLocked() {
  std::string message;
  auto writeRow = [&](const std::string& key) {
    const Value& value = values_.at(key);
    sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (const int32_t* i = std::get_if<int32_t>(&value)) {
      sqlite3_bind_int(upsert_, 2, *i);
    } else {
      const std::string& s = std::get<std::string>(value);
      sqlite3_bind_text(upsert_, 2, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
    }
    return stepOnce(db_, upsert_, message) == SQLITE_DONE;
  };

  // Usually only the value just set is waiting: one statement is one committed transaction. After a
  // failure, the values still waiting and the new one are stored together or not at all.
  bool ok = true;
  if (unsaved_.size() == 1) {
    ok = writeRow(*unsaved_.begin());
  } else {
    ok = stepOnce(db_, begin_, message) == SQLITE_DONE;
    for (auto it = unsaved_.begin(); ok && it != unsaved_.end(); ++it) ok = writeRow(*it);
    if (ok) ok = stepOnce(db_, commit_, message) == SQLITE_DONE;
  }
  if (!ok) {
    // A failed statement may leave its transaction open; close it so the next write starts clean.
    if (!sqlite3_get_autocommit(db_)) {
      std::string ignored;
      stepOnce(db_, rollback_, ignored);
    }
    return message;
  }
  unsaved_.clear();
  return "";
}

void ProfileStore::set(const std::string& key, Value value) {
  std::string problem;
  std::function<void()> committed;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    values_.insert_or_assign(key, std::move(value));
    if (!db_) return;  // No file this run: already logged at open.
    unsaved_.insert(key);
    problem = saveUnsavedLocked();
    if (problem.empty()) committed = afterCommit_;
  }
  if (!problem.empty()) {
    logLine("profile: cannot save " + forLog(key) + " to " + path_ + " (SQLite: " + problem +
            "); kept in memory, tried again at the next write");
  }
  if (committed) committed();
}

void ProfileStore::setAfterCommit(std::function<void()> hook) {
  std::lock_guard<std::mutex> lock(mutex_);
  afterCommit_ = std::move(hook);
}

bool ProfileStore::hasKey(const std::string& key) const {
  std::lock_guard<std::mutex> lock(mutex_);
  return values_.count(key) != 0;
}

int32_t ProfileStore::getInt(const std::string& key, int32_t defaultValue) const {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const int32_t* i = std::get_if<int32_t>(&it->second)) return *i;
  }
  logLine("profile: " + forLog(key) + " holds a text, not an integer; read as " + std::to_string(defaultValue));
  return defaultValue;
}

void ProfileStore::setInt(const std::string& key, int32_t value) { set(key, value); }

std::string ProfileStore::getString(const std::string& key, const std::string& defaultValue) const {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const std::string* s = std::get_if<std::string>(&it->second)) return *s;
  }
  logLine("profile: " + forLog(key) + " holds an integer, not a text; read as " + forLog(defaultValue));
  return defaultValue;
}

void ProfileStore::setString(const std::string& key, const std::string& value) { set(key, value); }

std::string ProfileStore::DefaultPath() {
  char* folder = SDL_GetPrefPath("Tandleberry", "Tandleberry");
  if (!folder) {
    logLine(std::string("profile: no per-user data folder (") + SDL_GetError() +
            "); using profile.db in the current folder");
    return "profile.db";
  }
  std::string path = std::string(folder) + "profile.db";
  SDL_free(folder);
  return path;
}

}  // namespace engine
