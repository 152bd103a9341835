#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantor {

// The persistent key/value store (int32, float and text per key), kept in SQLite in the
// persistent folder. Values live in memory; Save makes them durable, so a stopped process
// loses only what was set after the last Save. Main thread only.
// A key holds one kind at a time; reading it as another kind gives the default.
class Prefs {
public:
    // What the last Open could not use as it found it; the same text is logged as an error.
    struct Refusal {
        enum class Kind {
            None,        // the store opened as it was
            SetAside,    // unreadable: moved to `aside`, an empty store in its place
            InUse,       // held by another process (another run: "held by pid N"): left alone, memory only
            Unopenable,  // there but cannot be opened (no permission): left alone, memory only
            Unmovable,   // unreadable and could not be moved aside: memory only
            MemoryOnly,  // no store could be made (a full or read-only folder): memory only
        };
        Kind kind = Kind::None;
        std::string reason;  // the store's own words
        std::string aside;   // where the unreadable file went, when it was moved
        std::string line;    // the logged line
    };

    // Opens (or reopens) the store file; a corrupt or unreadable file is logged, set aside
    // and replaced by an empty store. Called by the player at start-up; tests call it directly.
    // Open claims the store for the process until Close (an flock on FILE.lock): another
    // process's Open meanwhile finds it in use.
    static void Open(const std::string& file);
    static Refusal Refused();
    static void Close();  // drops unsaved values
    static const std::string& File();

    static void SetInt(const std::string& key, int32_t value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int32_t GetInt(const std::string& key, int32_t defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static bool HasKey(const std::string& key);
    // Every stored key, in key order.
    static std::vector<std::string> Keys();
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    // The bytes of a stored row of the key that did not read as its kind (another value type, an
    // int out of range); the key reads as absent until it is set or deleted, which replaces it.
    static bool TryUnreadable(const std::string& key, std::string& bytes);
    // Drops the key's change since the last Save: it reads again as the file holds it.
    static void Revert(const std::string& key);
    // Writes every change since the last Save in one transaction; false when it could not.
    static bool Save();
    // Why the last Save failed, in the store's words; empty when it wrote.
    static std::string SaveError();
    // Tests: while set, every Save fails as a full disk would, writing nothing. Close clears it.
    static void FailSaves(bool fail);
};

}  // namespace Vantor
