#pragma once
// The player's saved profile: coins, levels, settings. A map from case-sensitive text keys to either a
// 32-bit integer or a UTF-8 text, kept in one SQLite file (a table named profile, see docs/profile.md).
//
// Reads come from an in-memory copy loaded at open; every write is committed to the file before it
// returns, so a killed process loses nothing. The store never stops the game: a damaged file is moved
// aside and a new one started, and a write the disk refuses is kept in memory, logged, and tried again
// with the next write. Safe to call from several threads.

#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <unordered_map>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class ProfileStore {
 public:
  // Opens the file, creating its folder, the file and its table when missing. Never throws for a bad
  // file: an unusable one is moved aside as PATH.corrupt-YYYYMMDDTHHMMSS (UTC); when no file can be
  // used at all the store keeps values in memory for this run only.
  explicit ProfileStore(std::string path);
  ~ProfileStore();
  ProfileStore(const ProfileStore&) = delete;
  ProfileStore& operator=(const ProfileStore&) = delete;

  // True when the key holds a value of either kind.
  bool hasKey(const std::string& key) const;
  // The key's integer; defaultValue when the key is missing or holds a text (the latter is logged).
  int32_t getInt(const std::string& key, int32_t defaultValue = 0) const;
  // Stores an integer, replacing whatever the key held.
  void setInt(const std::string& key, int32_t value);
  // The key's text; defaultValue when the key is missing or holds an integer (the latter is logged).
  std::string getString(const std::string& key, const std::string& defaultValue = "") const;
  // Stores a text, replacing whatever the key held.
  void setString(const std::string& key, const std::string& value);

  const std::string& path() const { return path_; }

  // Called after each write that reached the file (including values an earlier failed write left
  // waiting), outside the store's lock. A platform whose files live in memory until copied to
  // lasting storage (the browser's) copies them from here.
  void setAfterCommit(std::function<void()> hook);

  // The platform's per-user data folder for the game, followed by "profile.db".
  static std::string DefaultPath();

 private:
  using Value = std::variant<int32_t, std::string>;

  // Each returns an empty string on success, otherwise the reason (SQLite's message).
  std::string openDatabase(bool& unusableFile);
  std::string moveAside(std::string& asidePath);
  // The steps of openDatabase; each returns SQLite's result code, a failure's message in `message`.
  int prepareFile(std::string& message);  // the log mode, the table, a check of the pages
  int loadValues(std::string& message);
  int prepareStatements();
  void closeDatabase();
  void set(const std::string& key, Value value);
  std::string saveUnsavedLocked();

  const std::string path_;
  mutable std::mutex mutex_;
  std::unordered_map<std::string, Value> values_;
  // Keys whose value in memory has not reached the file yet (a write failed); retried at each write.
  std::set<std::string> unsaved_;
  std::function<void()> afterCommit_;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
  sqlite3_stmt* rollback_ = nullptr;
};

}  // namespace engine
