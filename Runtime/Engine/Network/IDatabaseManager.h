#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Quorvik::Engine {

// The storage facade: the launcher manager registered under "IDatabaseManager" keeps the
// profile's raw text.
class IDatabaseManager {
public:
    static constexpr const char* Name = "IDatabaseManager";

    using LoadCallback = std::function<void(const std::optional<std::string>& text)>;
    using ResultCallback = std::function<void(bool ok)>;

    class IInterface {
    public:
        virtual ~IInterface() = default;
        virtual void LoadUser(const std::string& uid, LoadCallback callback) = 0;
        // True only once the text is durable.
        virtual void SaveUser(const std::string& uid, const std::string& text, ResultCallback callback) = 0;
        virtual void DeleteUser(const std::string& uid, ResultCallback callback) = 0;
        // The stored text of uid did not read cleanly: keep a copy of it when a save replaces it.
        virtual void DamageUser(const std::string& uid) { (void)uid; }
    };

    // Without a manager: load gives no text, save and delete answer false.
    static void LoadUser(const std::string& uid, LoadCallback callback);
    static void SaveUser(const std::string& uid, const std::string& text, ResultCallback callback);
    static void DeleteUser(const std::string& uid, ResultCallback callback);
    static void DamageUser(const std::string& uid);
};

}  // namespace Quorvik::Engine
