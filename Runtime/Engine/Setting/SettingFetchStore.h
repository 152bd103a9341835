#pragma once

#include <string>

namespace Quorvik::Engine {

// What the field templates need of the preferences store and the platform, kept out of their
// header's includes.
class SettingFetchStore {
public:
    static bool HasRecord(const std::string& code);
    static std::string ReadRecord(const std::string& code);
    // Stored with an immediate save of the store.
    static void StoreRecord(const std::string& code, const std::string& text);
    static bool Debug();
};

}  // namespace Quorvik::Engine
