#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Profile/ProfileUser.h"

namespace Quorvik::Engine {

// Loads, saves, deletes and backs up the profile's raw text through the storage facade, turns a
// failure into the native error popup whose button restarts the game, and holds the game's
// launch until access, version and application update allow play.
class NetworkManager : public AbstractManager {
public:
    using Profile = std::shared_ptr<ProfileUser<>>;
    using Callback = std::function<void()>;
    using Restart = std::function<void()>;
    // A popup's callback decides when to run the restart it is given.
    using ReloadCallback = std::function<void(Restart restart)>;

    static constexpr const char* Sender = "NetworkManager";

    // A silent operation never shows its failure: the callback simply follows.
    void LoadUser(const std::string& uid, Profile profile, bool silent, Callback callback);
    // The text is made here, on the main thread, from the profile as it stands; the storage call
    // and the callback follow later on the main thread.
    void SaveUser(const std::string& uid, Profile profile, bool silent, Callback callback);
    void DeleteUser(const std::string& uid, Profile profile, bool silent, Callback callback);
    // At once, on the calling thread; the result is only logged.
    void BackupUser(const std::string& uid, const Profile& profile);
    void ReloadUser(const std::string& uid, Profile profile);
    static void ReloadUser();
    static void ErrorUser();
    static void ShowErrorReload(ReloadCallback callback);
    static void ShowUnreachableReload(ReloadCallback callback);
    static void ShowUpdateReload(ReloadCallback callback);
    static void CheckErrorReload(bool error, Callback callback);

protected:
    Vantor::Routine LaunchManager() override;

private:
    static void Log(const std::string& text);
    static void ShowPopup(const std::string& log, const std::string& prefix, bool store, ReloadCallback callback);
};

}  // namespace Quorvik::Engine
