#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

    // Prefs writes whose effect lives in the profile (a purchase's cheque mark beside the granted
    // goods): `write` runs right before a commit of that profile's text, so both land in one
    // commit; `undo` puts the old values back when that commit fails. They wait for the next
    // commit of the same profile object, whoever asks it (a save, the autosave, a backup).
    struct Staged {
        std::function<void()> write;
        std::function<void()> undo;
    };

    // A silent operation never shows its failure: the callback simply follows.
    void LoadUser(const std::string& uid, Profile profile, bool silent, Callback callback);
    // The storage call and the callback follow later on the main thread; the text is made then,
    // on the main thread, from the profile as it stands, so a save never stores a text older
    // than one an earlier-finished save stored.
    void SaveUser(const std::string& uid, Profile profile, bool silent, Callback callback);
    // The same, with `staged` held for the profile's next commit (this save's, or an earlier one's).
    void SaveUser(const std::string& uid, Profile profile, bool silent, Callback callback, Staged staged);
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
    using Pending = std::vector<std::pair<std::weak_ptr<ProfileUser<>>, Staged>>;
    // Writes the profile's text with its staged writes in one storage call.
    static void Commit(const std::shared_ptr<Pending>& pending, const std::string& uid, const Profile& profile,
                       std::function<void(bool ok, size_t size)> answer);

    std::shared_ptr<Pending> pending = std::make_shared<Pending>();

    static void Log(const std::string& text);
    static void ShowPopup(const std::string& log, const std::string& prefix, bool store, ReloadCallback callback);
};

}  // namespace Quorvik::Engine
