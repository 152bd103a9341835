#include "Vantor/Prefs/Prefs.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <bit>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <set>
#include <string_view>
#include <system_error>
#include <variant>

#include "Vantor/Debug/Debug.h"

namespace Vantor {
namespace {

namespace fs = std::filesystem;

// Stored kinds; the numbers are part of the file format.
enum class Kind : int { Int = 0, Float = 1, String = 2 };
using Value = std::variant<int32_t, float, std::string>;

constexpr const char* kCreate =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)";

struct State {
    std::mutex lock;
    std::string file;
    sqlite3* db = nullptr;
    int claim = -1;  // the flock on the store's claim file, held from Open to Close
    std::map<std::string, Value> values;
    std::map<std::string, std::string> unreadable;  // rows that did not read as their kind, as stored
    std::set<std::string> dirty;  // keys changed or deleted since the last Save
    bool clearAll = false;        // DeleteAll since the last Save
    bool failSaves = false;
    Prefs::Refusal refused;
    std::string saveError;
};

State& Shared() {
    static State state;
    return state;
}

class Statement {
public:
    Statement(sqlite3* db, const char* sql) { ok_ = sqlite3_prepare_v2(db, sql, -1, &stmt_, nullptr) == SQLITE_OK; }
    ~Statement() { sqlite3_finalize(stmt_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    bool ok() const { return ok_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    bool ok_ = false;
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

void CloseDb(State& s) {
    if (s.db != nullptr) sqlite3_close(s.db);
    s.db = nullptr;
}

// Closing (never unlocking) drops the claim: a child forked while it was held shares the lock,
// and unlocking there would drop the parent's.
void Unclaim(State& s) {
    if (s.claim >= 0) ::close(s.claim);
    s.claim = -1;
}

// One run per store: an flock on a file of its own beside the store, holding the holder's pid.
// Not on the store itself (the library's own locks drop when any descriptor of it closes), not
// fcntl locks (two opens of one process do not conflict). The lock is the claim: the file a
// killed run leaves holds nothing. False with `holder` when another process holds it; true
// (without a claim) when the file cannot be made, as on a read-only or full folder.
bool Claim(State& s, std::string& holder) {
    const std::string path = s.file + ".lock";
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        char text[32] = {};
        const ssize_t size = ::pread(fd, text, sizeof(text) - 1, 0);
        ::close(fd);
        long pid = 0;
        for (ssize_t i = 0; i < size && text[i] >= '0' && text[i] <= '9' && pid < 1000000000; ++i) pid = pid * 10 + (text[i] - '0');
        holder = pid > 0 ? "held by pid " + std::to_string(pid) : "held by another process";
        return false;
    }
    s.claim = fd;
    // A claim whose pid cannot be written (a full disk) still holds.
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        Debug::LogWarning("Prefs: cannot write the pid into " + path);
    return true;
}

// True when one unique index covers the key column alone (the primary key gives one), so a save
// replaces a key's row instead of adding a second one.
bool UniqueKey(sqlite3* db) {
    Statement indexes(db, "SELECT name FROM pragma_index_list('prefs') WHERE \"unique\" = 1 AND partial = 0");
    if (!indexes.ok()) return false;
    while (sqlite3_step(indexes.get()) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(indexes.get(), 0));
        if (name == nullptr) continue;
        Statement columns(db, "SELECT name FROM pragma_index_info(?1)");
        if (!columns.ok()) return false;
        sqlite3_bind_text(columns.get(), 1, name, -1, SQLITE_TRANSIENT);
        int count = 0;
        bool key = false;
        while (sqlite3_step(columns.get()) == SQLITE_ROW) {
            const auto* column = reinterpret_cast<const char*>(sqlite3_column_text(columns.get(), 0));
            ++count;
            key = key || (column != nullptr && std::string_view(column) == "key");
        }
        if (count == 1 && key) return true;
    }
    return false;
}

// The stored bytes of a row's value, whatever its type.
std::string Bytes(sqlite3_stmt* row, int column) {
    const int type = sqlite3_column_type(row, column);
    const void* data = type == SQLITE_BLOB ? sqlite3_column_blob(row, column)
                       : type == SQLITE_NULL ? nullptr
                                             : static_cast<const void*>(sqlite3_column_text(row, column));
    if (data == nullptr) return {};
    return std::string(static_cast<const char*>(data), static_cast<size_t>(sqlite3_column_bytes(row, column)));
}

// One row of (key, kind, value) into `values`; false when it does not read as its kind, kept
// then in `unreadable` (a row without a key is dropped).
bool Decode(sqlite3_stmt* r, std::map<std::string, Value>& values, std::map<std::string, std::string>& unreadable) {
    const unsigned char* key = sqlite3_column_text(r, 0);
    const int kind = sqlite3_column_int(r, 1);
    const int type = sqlite3_column_type(r, 2);
    if (key == nullptr) return false;
    std::string name(reinterpret_cast<const char*>(key), static_cast<size_t>(sqlite3_column_bytes(r, 0)));
    if (kind == static_cast<int>(Kind::Int) && type == SQLITE_INTEGER) {
        const sqlite3_int64 v = sqlite3_column_int64(r, 2);
        if (v >= INT32_MIN && v <= INT32_MAX) {
            values[name] = static_cast<int32_t>(v);
            return true;
        }
    } else if (kind == static_cast<int>(Kind::Float) && (type == SQLITE_FLOAT || type == SQLITE_INTEGER)) {
        values[name] = static_cast<float>(sqlite3_column_double(r, 2));
        return true;
    } else if (kind == static_cast<int>(Kind::Float) && type == SQLITE_NULL) {
        values[name] = std::numeric_limits<float>::quiet_NaN();  // SQLite keeps a NaN as NULL
        return true;
    } else if (kind == static_cast<int>(Kind::String) && type == SQLITE_TEXT) {
        const char* text = reinterpret_cast<const char*>(sqlite3_column_text(r, 2));
        values[name] = std::string(text, static_cast<size_t>(sqlite3_column_bytes(r, 2)));
        return true;
    }
    unreadable[name] = Bytes(r, 2);
    return false;
}

// The library's word that a file is not a store (or a damaged one); any other failure (no
// permission, a full or read-only disk, a lock) says nothing of what the file holds.
bool Damage(sqlite3* db) {
    const int code = sqlite3_errcode(db) & 0xff;
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

// Reads the whole table into `values`, and the rows that do not read as their kind into
// `unreadable`; false (with a reason) when it cannot, `damaged` when the file is not a prefs store.
bool ReadStore(sqlite3* db, std::map<std::string, Value>& values, std::map<std::string, std::string>& unreadable,
               std::string& reason, bool& damaged) {
    const auto fail = [&](bool schema) {
        reason = sqlite3_errmsg(db);
        damaged = schema || Damage(db);
        return false;
    };
    const auto refuse = [&](const char* why) {
        reason = why;
        damaged = true;
        return false;
    };
    {
        Statement tables(db, "SELECT name FROM sqlite_master WHERE type = 'table'");
        if (!tables.ok()) return fail(false);
        bool other = false;
        bool prefs = false;
        int rc;
        while ((rc = sqlite3_step(tables.get())) == SQLITE_ROW) {
            std::string name = reinterpret_cast<const char*>(sqlite3_column_text(tables.get(), 0));
            (name == "prefs" ? prefs : other) = true;
        }
        if (rc != SQLITE_DONE) return fail(false);
        if (!prefs && other) return refuse("no prefs table");
        if (!prefs && !Exec(db, kCreate)) return fail(false);
        if (prefs && !UniqueKey(db)) return refuse("prefs table without a unique key");
    }
    Statement rows(db, "SELECT key, kind, value FROM prefs");
    // A prefs table without these columns is another schema.
    if (!rows.ok()) return fail((sqlite3_errcode(db) & 0xff) == SQLITE_ERROR);
    int rc;
    int skipped = 0;
    while ((rc = sqlite3_step(rows.get())) == SQLITE_ROW)
        if (!Decode(rows.get(), values, unreadable)) ++skipped;
    if (rc != SQLITE_DONE) {
        values.clear();
        unreadable.clear();
        return fail(false);
    }
    if (skipped > 0)
        Debug::LogWarning("Prefs: skipped " + std::to_string(skipped) + " unreadable entries in " +
                          std::string(sqlite3_db_filename(db, "main")));
    return true;
}

// Moves a bad store out of the way under a name not yet taken, with its journal.
bool SetAside(const std::string& file, std::string& aside) {
    std::error_code ec;
    for (int i = 0; i < 1000; ++i) {
        aside = file + ".corrupt" + (i == 0 ? std::string() : "." + std::to_string(i));
        if (fs::exists(fs::symlink_status(aside, ec))) continue;
        fs::rename(file, aside, ec);
        if (ec) return false;
        for (const char* suffix : {"-journal", "-wal", "-shm"}) {
            std::error_code ignored;
            if (fs::exists(file + suffix, ignored)) fs::rename(file + suffix, aside + suffix, ignored);
        }
        return true;
    }
    return false;
}

bool OpenDb(const std::string& file, sqlite3*& db, std::string& reason) {
    db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        reason = db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        sqlite3_close(db);
        db = nullptr;
        return false;
    }
    sqlite3_busy_timeout(db, 2000);
    return true;
}

// Why a store did not load: damage is set aside, a lock (another process) is left alone, and
// so is any other failure (the file cannot be opened, or nothing can be written).
enum class Failure { Damage, Busy, Other };

bool TryLoad(const std::string& file, sqlite3*& db, std::map<std::string, Value>& values,
             std::map<std::string, std::string>& unreadable, std::string& reason, Failure& failure) {
    failure = Failure::Damage;
    std::error_code ec;
    if (fs::exists(file, ec) && !fs::is_regular_file(file, ec)) {
        reason = "not a regular file";
        return false;
    }
    // The library reads a 1-byte file as empty (a workaround of its own) and would write a new
    // store over it. With a journal beside, the open's rollback makes a cut first save good.
    if (fs::file_size(file, ec) == 1 && !fs::exists(file + "-journal", ec)) {
        reason = sqlite3_errstr(SQLITE_NOTADB);
        return false;
    }
    if (!OpenDb(file, db, reason)) {
        failure = Failure::Other;
        return false;
    }
    bool damaged = false;
    if (!ReadStore(db, values, unreadable, reason, damaged)) {
        const int code = sqlite3_errcode(db) & 0xff;
        failure = damaged ? Failure::Damage : code == SQLITE_BUSY || code == SQLITE_LOCKED ? Failure::Busy : Failure::Other;
        sqlite3_close(db);
        db = nullptr;
        return false;
    }
    return true;
}

void Bind(sqlite3_stmt* stmt, const std::string& key, const Value& value) {
    sqlite3_bind_text(stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (auto* i = std::get_if<int32_t>(&value)) {
        sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Int));
        sqlite3_bind_int(stmt, 3, *i);
    } else if (auto* f = std::get_if<float>(&value)) {
        sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::Float));
        sqlite3_bind_double(stmt, 3, static_cast<double>(*f));
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_int(stmt, 2, static_cast<int>(Kind::String));
        // Not copied: the value stays as it is until the statement is reset (StepDone).
        sqlite3_bind_text(stmt, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
}

bool StepDone(sqlite3_stmt* stmt) {
    bool done = sqlite3_step(stmt) == SQLITE_DONE;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return done;
}

// False with the store's own error text, read before the rollback replaces it.
bool WritePending(State& s, std::string& error) {
    if (!Exec(s.db, "BEGIN IMMEDIATE")) {
        error = sqlite3_errmsg(s.db);
        return false;
    }
    Statement upsert(s.db, "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)");
    Statement erase(s.db, "DELETE FROM prefs WHERE key = ?1");
    bool ok = upsert.ok() && erase.ok();
    if (ok && s.clearAll) ok = Exec(s.db, "DELETE FROM prefs");
    for (auto it = s.dirty.begin(); ok && it != s.dirty.end(); ++it) {
        auto found = s.values.find(*it);
        if (found != s.values.end()) {
            Bind(upsert.get(), *it, found->second);
            ok = StepDone(upsert.get());
        } else if (!s.clearAll) {
            sqlite3_bind_text(erase.get(), 1, it->data(), static_cast<int>(it->size()), SQLITE_TRANSIENT);
            ok = StepDone(erase.get());
        }
    }
    if (ok && Exec(s.db, "COMMIT")) return true;
    error = sqlite3_errmsg(s.db);
    Exec(s.db, "ROLLBACK");
    return false;
}

void Touch(State& s, const std::string& key) { s.dirty.insert(key); }

// Stores the value; a key set to what it already holds (same kind, same bits) is left clean,
// so a Save after it writes nothing.
void Put(State& s, const std::string& key, Value value) {
    s.unreadable.erase(key);  // the write replaces the row
    auto [it, added] = s.values.try_emplace(key, std::move(value));  // not moved from when present
    if (!added) {
        const auto* single = std::get_if<float>(&it->second);
        const bool same = single != nullptr && std::holds_alternative<float>(value)
                              ? std::bit_cast<uint32_t>(*single) == std::bit_cast<uint32_t>(std::get<float>(value))
                              : it->second == value;
        if (same) return;
        it->second = std::move(value);
    }
    Touch(s, key);
}

}  // namespace

void Prefs::Open(const std::string& file) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    CloseDb(s);
    Unclaim(s);
    s.values.clear();
    s.unreadable.clear();
    s.dirty.clear();
    s.clearAll = false;
    s.refused = {};
    s.saveError.clear();
    s.file = file;
    if (file.empty()) return;

    using Kind = Prefs::Refusal::Kind;
    const auto refuse = [&s](Kind kind, const std::string& reason, const std::string& aside, const std::string& line) {
        s.refused = {kind, reason, aside, line};
        Debug::LogError(line);
    };
    const auto inUse = [&](const std::string& reason) {
        refuse(Kind::InUse, reason, "", "Prefs: " + file + " is in use (" + reason + "); using memory only");
    };
    // Another run holds the store: its file is not even read, so nothing of this run replaces it.
    if (std::string holder; !Claim(s, holder)) return inUse(holder);
    // A missing or empty file holds nothing to set aside when no store can be made there.
    std::error_code ec;
    const bool held = fs::exists(fs::symlink_status(file, ec)) && !(fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0);
    std::string reason;
    Failure failure = Failure::Damage;
    if (TryLoad(file, s.db, s.values, s.unreadable, reason, failure)) return;
    if (failure == Failure::Busy) return inUse(reason);
    if (!held) return refuse(Kind::MemoryOnly, reason, "", "Prefs: cannot create " + file + " (" + reason + "); using memory only");
    // Only damage is moved aside: a store this process may not open is the player's all the same.
    if (failure == Failure::Other)
        return refuse(Kind::Unopenable, reason, "", "Prefs: cannot open " + file + " (" + reason + "); using memory only");

    std::string aside;
    if (!SetAside(file, aside))
        return refuse(Kind::Unmovable, reason, "",
                      "Prefs: cannot read " + file + " (" + reason + ") and cannot move it aside; using memory only");
    std::string again;
    bool damaged = false;
    if (!OpenDb(file, s.db, again) || !ReadStore(s.db, s.values, s.unreadable, again, damaged)) {
        CloseDb(s);
        s.values.clear();
        s.unreadable.clear();
        return refuse(Kind::MemoryOnly, again, aside,
                      "Prefs: cannot read " + file + " (" + reason + "); moved to " + aside + ", and cannot create " +
                          file + " (" + again + "); using memory only");
    }
    refuse(Kind::SetAside, reason, aside, "Prefs: cannot read " + file + " (" + reason + "); moved to " + aside + ", starting empty");
}

Prefs::Refusal Prefs::Refused() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.refused;
}

void Prefs::Close() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    CloseDb(s);
    Unclaim(s);
    s.file.clear();
    s.values.clear();
    s.unreadable.clear();
    s.dirty.clear();
    s.clearAll = false;
    s.failSaves = false;
    s.refused = {};
    s.saveError.clear();
}

const std::string& Prefs::File() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.file;
}

void Prefs::SetInt(const std::string& key, int32_t value) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    Put(s, key, value);
}

void Prefs::SetFloat(const std::string& key, float value) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    Put(s, key, value);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    Put(s, key, value);
}

int32_t Prefs::GetInt(const std::string& key, int32_t defaultValue) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    auto* v = std::get_if<int32_t>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

float Prefs::GetFloat(const std::string& key, float defaultValue) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    auto* v = std::get_if<float>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    auto it = s.values.find(key);
    if (it == s.values.end()) return defaultValue;
    auto* v = std::get_if<std::string>(&it->second);
    return v != nullptr ? *v : defaultValue;
}

std::vector<std::string> Prefs::Keys() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    std::vector<std::string> keys;
    keys.reserve(s.values.size());
    for (const auto& entry : s.values) keys.push_back(entry.first);
    return keys;
}

bool Prefs::HasKey(const std::string& key) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.values.count(key) != 0;
}

void Prefs::DeleteKey(const std::string& key) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    const bool stored = s.values.erase(key) != 0;
    if (s.unreadable.erase(key) != 0 || stored) Touch(s, key);
}

void Prefs::DeleteAll() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.values.clear();
    s.unreadable.clear();
    s.dirty.clear();
    s.clearAll = true;
}

void Prefs::Revert(const std::string& key) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.dirty.erase(key);
    s.values.erase(key);
    s.unreadable.erase(key);
    // After a DeleteAll the file's rows are gone from what the next Save writes.
    if (s.db == nullptr || s.clearAll) return;
    Statement row(s.db, "SELECT key, kind, value FROM prefs WHERE key = ?1");
    if (!row.ok()) return;
    sqlite3_bind_text(row.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (sqlite3_step(row.get()) == SQLITE_ROW) Decode(row.get(), s.values, s.unreadable);
}

bool Prefs::TryUnreadable(const std::string& key, std::string& bytes) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    const auto it = s.unreadable.find(key);
    if (it == s.unreadable.end()) return false;
    bytes = it->second;
    return true;
}

bool Prefs::Save() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    if (s.db == nullptr) {
        // Memory only: nothing can be made durable, for the reason the store was not opened.
        s.saveError = s.file.empty() ? "no store file" : s.refused.reason.empty() ? "not open" : s.refused.reason;
        return false;
    }
    s.saveError.clear();
    if (s.dirty.empty() && !s.clearAll) return true;
    if (s.failSaves) {
        s.saveError = "disk full";
        Debug::LogError("Prefs: save to " + s.file + " failed (disk full)");
        return false;
    }
    std::string error;
    if (!WritePending(s, error)) {
        s.saveError = error;
        Debug::LogError("Prefs: save to " + s.file + " failed (" + error + ")");
        return false;
    }
    s.dirty.clear();
    s.clearAll = false;
    return true;
}

std::string Prefs::SaveError() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.saveError;
}

void Prefs::FailSaves(bool fail) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.failSaves = fail;
}

}  // namespace Vantor
