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
    // Opens (or reopens) the store file; a corrupt or unreadable file is logged, set aside
    // and replaced by an empty store. Called by the player at start-up; tests call it directly.
    static void Open(const std::string& file);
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
    // Writes every change since the last Save in one transaction; false when it could not.
    static bool Save();
    // Tests: while set, every Save fails as a full disk would, writing nothing. Close clears it.
    static void FailSaves(bool fail);
};

}  // namespace Vantor
