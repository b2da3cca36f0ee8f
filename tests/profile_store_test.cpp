#include "engine/profile_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <mutex>
#include <optional>
#include <random>
#include <regex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/log.h"

namespace {

namespace fs = std::filesystem;
using engine::ProfileStore;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeFile(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// What a separate connection (like the sqlite3 shell) sees in the file for one key.
struct StoredRow {
  std::string type;  // typeof(value)
  std::string value;
};

std::optional<StoredRow> storedRow(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  std::optional<StoredRow> row;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT typeof(value), value FROM profile WHERE key = ?1", -1, &stmt, nullptr) ==
        SQLITE_OK) {
      sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
      if (sqlite3_step(stmt) == SQLITE_ROW) {
        auto text = [&](int col) {
          auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
          return std::string(p ? p : "", static_cast<size_t>(sqlite3_column_bytes(stmt, col)));
        };
        row = StoredRow{text(0), text(1)};
      }
    }
    sqlite3_finalize(stmt);
  }
  sqlite3_close(db);
  return row;
}

// The first column of the first row of a query made by a separate connection; "" when it fails.
std::string queryOne(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_stmt* stmt = nullptr;
  std::string result;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
      sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) == SQLITE_OK && sqlite3_step(stmt) == SQLITE_ROW) {
    auto p = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    result = p ? p : "";
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return result;
}

int storedRowCount(const std::string& path) {
  std::string count = queryOne(path, "SELECT count(*) FROM profile");
  return count.empty() ? -1 : std::stoi(count);
}

// Makes the kernel refuse every write to a regular file by this process, as a full disk would. The test
// binary runs as root, for whom permission bits (chmod 0444, a read-only folder) stop nothing; the file
// size limit binds root too, so the store meets a real failed write(). SIGXFSZ is ignored so the write
// just fails with EFBIG instead of ending the process. While this is in force nothing else may write a
// file, so checks are made after it is lifted.
class RefuseFileWrites {
 public:
  RefuseFileWrites() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit none = saved_;
    none.rlim_cur = 0;
    active_ = setrlimit(RLIMIT_FSIZE, &none) == 0;
  }
  ~RefuseFileWrites() { lift(); }
  void lift() {
    if (!active_) return;
    setrlimit(RLIMIT_FSIZE, &saved_);
    signal(SIGXFSZ, previousHandler_);
    active_ = false;
  }
  bool active() const { return active_; }

 private:
  rlimit saved_{};
  void (*previousHandler_)(int) = nullptr;
  bool active_ = false;
};

class ProfileStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "profile_store_test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    path_ = (dir_ / "profile.db").string();
    previousSink_ = engine::setLogSink([this](std::string_view line) {
      std::lock_guard<std::mutex> lock(logMutex_);
      log_.emplace_back(line);
    });
  }

  void TearDown() override {
    engine::setLogSink(std::move(previousSink_));
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  // The log lines written since the last call.
  std::vector<std::string> takeLog() {
    std::lock_guard<std::mutex> lock(logMutex_);
    return std::exchange(log_, {});
  }

  // Names in the test folder that start with the moved-aside prefix.
  std::vector<std::string> corruptNames() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir_)) {
      std::string name = entry.path().filename().string();
      if (name.rfind("profile.db.corrupt-", 0) == 0) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  std::string path_;

 private:
  engine::LogSink previousSink_;
  std::mutex logMutex_;
  std::vector<std::string> log_;
};

TEST_F(ProfileStoreTest, IntegersKeepTheirValueAndKindAcrossReopen) {
  const int32_t cases[] = {std::numeric_limits<int32_t>::min(), -1, 0, 1, 1000000, std::numeric_limits<int32_t>::max()};
  {
    ProfileStore store(path_);
    for (int32_t v : cases) store.setInt("n" + std::to_string(v), v);
    for (int32_t v : cases) EXPECT_EQ(store.getInt("n" + std::to_string(v), 77), v);
  }
  ProfileStore reopened(path_);
  for (int32_t v : cases) {
    SCOPED_TRACE(v);
    const std::string key = "n" + std::to_string(v);
    EXPECT_EQ(reopened.getInt(key, 77), v);
    // Stored with SQLite's own typing, so the sqlite3 shell shows a plain number.
    std::optional<StoredRow> row = storedRow(path_, key);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->type, "integer");
    EXPECT_EQ(row->value, std::to_string(v));
  }
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(ProfileStoreTest, TextsWorkAsKeysAndValuesAcrossReopen) {
  const std::string cases[] = {
      "Después",
      "¿Por qué?",
      "¡Hola!",
      "say \"cheese\"",
      "the player's name",
      "'); DROP TABLE profile; --",
      "\" OR 1=1 --",
      "",
      std::string("before\0after", 12),
  };
  {
    ProfileStore store(path_);
    for (const std::string& s : cases) store.setString(s, s + "|value");
  }
  ProfileStore reopened(path_);
  for (const std::string& s : cases) {
    SCOPED_TRACE(s);
    EXPECT_TRUE(reopened.hasKey(s));
    EXPECT_EQ(reopened.getString(s, "missing"), s + "|value");
    std::optional<StoredRow> row = storedRow(path_, s);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->type, "text");
    EXPECT_EQ(row->value, s + "|value");
  }
  // Nothing was read as SQL: the table is intact and holds exactly one row per key.
  EXPECT_EQ(storedRowCount(path_), static_cast<int>(std::size(cases)));
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(ProfileStoreTest, MissingKeysReadTheDefaultWithoutLogging) {
  ProfileStore store(path_);
  EXPECT_FALSE(store.hasKey("coins"));
  EXPECT_EQ(store.getInt("coins"), 0);
  EXPECT_EQ(store.getInt("coins", 42), 42);
  EXPECT_EQ(store.getInt("coins", -5), -5);
  EXPECT_EQ(store.getString("name"), "");
  EXPECT_EQ(store.getString("name", "Player"), "Player");
  // Reading does not create the key.
  EXPECT_FALSE(store.hasKey("coins"));
  EXPECT_FALSE(store.hasKey("name"));
  EXPECT_EQ(storedRowCount(path_), 0);
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(ProfileStoreTest, KeysAreCaseSensitive) {
  {
    ProfileStore store(path_);
    store.setInt("Coins", 1);
    store.setInt("coins", 2);
    store.setString("COINS", "three");
  }
  ProfileStore store(path_);
  EXPECT_EQ(store.getInt("Coins"), 1);
  EXPECT_EQ(store.getInt("coins"), 2);
  EXPECT_EQ(store.getString("COINS"), "three");
  EXPECT_FALSE(store.hasKey("cOins"));
  EXPECT_EQ(storedRowCount(path_), 3);
}

TEST_F(ProfileStoreTest, KindMismatchReadsTheDefaultAndLogsTheKey) {
  ProfileStore store(path_);
  store.setString("name", "Ana");
  EXPECT_TRUE(store.hasKey("name"));
  EXPECT_EQ(store.getInt("name", 7), 7);
  std::vector<std::string> log = takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("\"name\""), std::string::npos) << log[0];
  EXPECT_EQ(store.getString("name"), "Ana");
  EXPECT_TRUE(takeLog().empty());

  // A write of the other kind replaces value and kind, in memory and in the file.
  store.setInt("name", 3);
  EXPECT_EQ(store.getInt("name"), 3);
  EXPECT_EQ(store.getString("name", "none"), "none");
  log = takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find("\"name\""), std::string::npos) << log[0];
  std::optional<StoredRow> row = storedRow(path_, "name");
  ASSERT_TRUE(row);
  EXPECT_EQ(row->type, "integer");
  EXPECT_EQ(row->value, "3");
}

TEST_F(ProfileStoreTest, MakesTheFolderAndKeepsTheLastValueAcrossReopen) {
  const std::string nested = (dir_ / "saves" / "slot1" / "profile.db").string();
  {
    ProfileStore store(nested);
    EXPECT_EQ(store.path(), nested);
    store.setInt("coins", 10);
    store.setInt("coins", 25);
    store.setString("name", "first");
    store.setString("name", "second");
  }
  ASSERT_TRUE(fs::is_regular_file(nested));
  EXPECT_EQ(storedRowCount(nested), 2);
  // The file stays in write-ahead-log mode, which other tools opening it see as well.
  EXPECT_EQ(queryOne(nested, "PRAGMA journal_mode"), "wal");
  ProfileStore reopened(nested);
  EXPECT_EQ(reopened.getInt("coins"), 25);
  EXPECT_EQ(reopened.getString("name"), "second");
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(ProfileStoreTest, DefaultPathIsInTheUserDataFolder) {
  const char* saved = getenv("XDG_DATA_HOME");
  std::optional<std::string> previous = saved ? std::optional<std::string>(saved) : std::nullopt;
  setenv("XDG_DATA_HOME", dir_.c_str(), 1);
  std::string path = ProfileStore::DefaultPath();
  if (previous) {
    setenv("XDG_DATA_HOME", previous->c_str(), 1);
  } else {
    unsetenv("XDG_DATA_HOME");
  }
  EXPECT_EQ(fs::path(path), dir_ / "Tandleberry" / "Tandleberry" / "profile.db");
  EXPECT_TRUE(fs::is_directory(dir_ / "Tandleberry" / "Tandleberry"));
}

TEST_F(ProfileStoreTest, WritesSurviveTheProcessBeingKilled) {
  constexpr int kLevels = 50;
  pid_t child = fork();
  ASSERT_NE(child, -1);
  if (child == 0) {
    // No destructor, no shutdown: the process dies right after the last write returns.
    auto* store = new ProfileStore(path_);
    for (int i = 0; i < kLevels; ++i) store->setInt("level" + std::to_string(i), i * 10);
    store->setString("name", "Zoë");
    raise(SIGKILL);
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(WTERMSIG(status), SIGKILL);

  ProfileStore store(path_);
  for (int i = 0; i < kLevels; ++i) EXPECT_EQ(store.getInt("level" + std::to_string(i), -1), i * 10) << i;
  EXPECT_EQ(store.getString("name"), "Zoë");
}

TEST_F(ProfileStoreTest, UnusableFileIsMovedAsideAndANewProfileStarts) {
  struct Case {
    const char* name;
    std::function<void(const std::string& path)> make;
    bool withStaleLog;  // also leaves a garbage write-ahead log beside the file
  };
  const Case cases[] = {
      {"4 KiB of garbage",
       [](const std::string& path) {
         std::mt19937 random(7);
         std::string bytes(4096, '\0');
         for (char& c : bytes) c = static_cast<char>(random());
         writeFile(path, bytes);
       },
       true},
      {"a text file", [](const std::string& path) { writeFile(path, "coins=100\nname=Ana\n"); }, false},
      {"a damaged table page",
       [](const std::string& path) {
         {
           ProfileStore store(path);
           store.setInt("coins", 100);
         }
         std::string bytes = readFile(path);
         ASSERT_GE(bytes.size(), 8192u);
         std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\xff');  // page 2: the table's root
         writeFile(path, bytes);
       },
       false},
      {"a stray page that the table never reaches",
       [](const std::string& path) {
         {
           ProfileStore store(path);
           store.setInt("coins", 100);
         }
         std::string bytes = readFile(path);
         ASSERT_EQ(bytes.size(), 8192u);
         bytes[31] = 3;  // the header's page count (big-endian at offset 28) now claims a third page
         bytes.append(4096, '\0');
         writeFile(path, bytes);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    c.make(path_);
    const std::string original = readFile(path_);
    const std::string staleLog = "not a write-ahead log";
    if (c.withStaleLog) writeFile(path_ + "-wal", staleLog);
    takeLog();

    const std::time_t before = std::time(nullptr);
    {
      ProfileStore store(path_);
      EXPECT_FALSE(store.hasKey("coins"));
      store.setInt("coins", 5);
    }
    const std::time_t after = std::time(nullptr);

    // One file moved aside (its write-ahead log and index, when there were any, beside it).
    const std::vector<std::string> names = corruptNames();
    const std::regex asideName(R"(profile\.db\.corrupt-(\d{8}T\d{6}))");
    std::vector<std::string> asides;
    std::copy_if(names.begin(), names.end(), std::back_inserter(asides),
                 [&](const std::string& n) { return std::regex_match(n, asideName); });
    ASSERT_EQ(asides.size(), 1u);
    const std::string& aside = asides[0];
    if (c.withStaleLog) {
      EXPECT_EQ(readFile(dir_ / (aside + "-wal")), staleLog);
    }
    std::smatch stamp;
    ASSERT_TRUE(std::regex_match(aside, stamp, asideName));
    std::tm tm{};
    ASSERT_TRUE(strptime(stamp[1].str().c_str(), "%Y%m%dT%H%M%S", &tm));
    const std::time_t when = timegm(&tm);  // the name is in UTC
    EXPECT_GE(when, before - 1);
    EXPECT_LE(when, after + 1);
    EXPECT_EQ(readFile(dir_ / aside), original);

    std::vector<std::string> log = takeLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find((dir_ / aside).string()), std::string::npos) << log[0];

    // The new file at the usual path is a working profile, and opening it again moves nothing.
    ProfileStore reopened(path_);
    EXPECT_EQ(reopened.getInt("coins"), 5);
    EXPECT_EQ(corruptNames(), names);
    EXPECT_TRUE(takeLog().empty());
  }
}

TEST_F(ProfileStoreTest, EmptyFileIsAValidNewProfile) {
  writeFile(path_, "");
  {
    ProfileStore store(path_);
    store.setInt("coins", 3);
  }
  EXPECT_TRUE(corruptNames().empty());
  EXPECT_TRUE(takeLog().empty());
  EXPECT_EQ(ProfileStore(path_).getInt("coins"), 3);
}

TEST_F(ProfileStoreTest, WithoutAnyUsableFileValuesLiveInMemory) {
  // The folder cannot be made because a plain file has its name: this fails for root as well.
  writeFile(dir_ / "saves", "a file, not a folder");
  const std::string path = (dir_ / "saves" / "profile.db").string();
  ProfileStore store(path);
  std::vector<std::string> log = takeLog();
  ASSERT_EQ(log.size(), 1u);
  EXPECT_NE(log[0].find(path), std::string::npos) << log[0];

  store.setInt("coins", 9);
  store.setString("name", "Ana");
  EXPECT_EQ(store.getInt("coins"), 9);
  EXPECT_EQ(store.getString("name"), "Ana");
  EXPECT_TRUE(store.hasKey("coins"));
  // Said once at open; the writes themselves do not flood the log.
  EXPECT_TRUE(takeLog().empty());
}

TEST_F(ProfileStoreTest, FailedWriteKeepsTheValueAndIsRetriedWithTheNextWrite) {
  ProfileStore store(path_);
  store.setInt("coins", 5);

  int32_t coinsDuringFault = 0;
  std::string nameDuringFault;
  bool refused = false;
  {
    RefuseFileWrites fault;
    refused = fault.active();
    store.setInt("coins", 10);
    store.setString("name", "Ana");
    coinsDuringFault = store.getInt("coins");
    nameDuringFault = store.getString("name");
  }
  ASSERT_TRUE(refused);
  EXPECT_EQ(coinsDuringFault, 10);
  EXPECT_EQ(nameDuringFault, "Ana");

  // One line per failed write, naming the key and carrying SQLite's own message.
  std::vector<std::string> log = takeLog();
  ASSERT_EQ(log.size(), 2u);
  const std::string messages[] = {sqlite3_errstr(SQLITE_IOERR), sqlite3_errstr(SQLITE_FULL)};
  for (size_t i = 0; i < log.size(); ++i) {
    SCOPED_TRACE(log[i]);
    EXPECT_NE(log[i].find(i == 0 ? "\"coins\"" : "\"name\""), std::string::npos);
    EXPECT_TRUE(log[i].find(messages[0]) != std::string::npos || log[i].find(messages[1]) != std::string::npos);
  }
  // The file still has the value from before the fault.
  ASSERT_TRUE(storedRow(path_, "coins"));
  EXPECT_EQ(storedRow(path_, "coins")->value, "5");
  EXPECT_FALSE(storedRow(path_, "name"));

  // Once the disk takes writes again, the next write stores everything that was waiting.
  store.setInt("level", 2);
  EXPECT_TRUE(takeLog().empty());
  const std::pair<const char*, const char*> expected[] = {{"coins", "10"}, {"name", "Ana"}, {"level", "2"}};
  for (const auto& [key, value] : expected) {
    SCOPED_TRACE(key);
    std::optional<StoredRow> row = storedRow(path_, key);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->value, value);
  }
}

TEST_F(ProfileStoreTest, TheAfterCommitHookRunsOnlyOnceAWriteIsInTheFile) {
  ProfileStore store(path_);
  std::vector<std::string> seenInFile;
  store.setAfterCommit(
      [&] { seenInFile.push_back(queryOne(path_, "SELECT group_concat(key || '=' || value) FROM profile")); });
  store.setInt("coins", 5);
  ASSERT_EQ(seenInFile.size(), 1u);
  EXPECT_EQ(seenInFile[0], "coins=5");

  bool refused = false;
  {
    RefuseFileWrites fault;
    refused = fault.active();
    store.setInt("coins", 6);
  }
  ASSERT_TRUE(refused);
  EXPECT_EQ(seenInFile.size(), 1u) << "a refused write is not copied anywhere";
  takeLog();
  // The next write stores the waiting value too, and only then is the file copied.
  store.setString("name", "Ana");
  ASSERT_EQ(seenInFile.size(), 2u);
  EXPECT_EQ(seenInFile[1], "coins=6,name=Ana");
}

TEST_F(ProfileStoreTest, ValuesAFailedWriteLeftBehindAreSavedAtClose) {
  bool refused = false;
  {
    ProfileStore store(path_);
    {
      RefuseFileWrites fault;
      refused = fault.active();
      store.setInt("coins", 10);
    }
  }
  ASSERT_TRUE(refused);
  EXPECT_EQ(takeLog().size(), 1u);
  EXPECT_EQ(ProfileStore(path_).getInt("coins"), 10);
}

TEST_F(ProfileStoreTest, TwoThreadsWritingAtOnceLoseNothing) {
  constexpr int kWrites = 200;
  {
    ProfileStore store(path_);
    auto writer = [&store](const std::string& prefix) {
      for (int i = 0; i < kWrites; ++i) {
        store.setInt(prefix + std::to_string(i), i);
        store.setString(prefix + "last", std::to_string(i));
        // Reads in between must see this thread's own latest write.
        if (store.getInt(prefix + std::to_string(i), -1) != i) return;
      }
    };
    std::thread left(writer, "left/");
    std::thread right(writer, "right/");
    left.join();
    right.join();
  }
  ProfileStore store(path_);
  for (const char* prefix : {"left/", "right/"}) {
    SCOPED_TRACE(prefix);
    for (int i = 0; i < kWrites; ++i) ASSERT_EQ(store.getInt(prefix + std::to_string(i), -1), i) << i;
    EXPECT_EQ(store.getString(std::string(prefix) + "last"), std::to_string(kWrites - 1));
  }
  EXPECT_EQ(storedRowCount(path_), 2 * (kWrites + 1));
  EXPECT_TRUE(takeLog().empty());
}

}  // namespace
