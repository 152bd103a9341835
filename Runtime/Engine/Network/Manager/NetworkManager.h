#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Vantor/Events/Event.h"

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

    // Raised as the error popup shows, before its button is answered: a front end with nobody
    // to read it (a scripted run) learns that the game cannot go on.
    static inline Vantor::Event<> OnShowErrorReload;

    // Prefs writes whose effect lives in the profile (a purchase's cheque mark beside the granted
    // goods): `write` runs right before the commit of a text of that profile made after them, so
    // both land in one commit; `undo` puts the old values back when that commit fails, and they
    // wait for the next such commit, whoever asks it (a save, the autosave, a backup).
    struct Staged {
        std::function<void()> write;
        std::function<void()> undo;
    };

    // A silent operation never shows its failure: the callback simply follows.
    void LoadUser(const std::string& uid, Profile profile, bool silent, Callback callback);
    // The text is made here, on the main thread, from the profile as it stands; the storage call
    // and the callback follow later on the main thread. A text older than one already stored
    // is not written over it: the newer one holds its changes.
    void SaveUser(const std::string& uid, Profile profile, bool silent, Callback callback);
    // The same, with `staged` held for the commit of this text or of any later one of the profile.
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
    struct Stage {
        std::weak_ptr<ProfileUser<>> owner;
        uint64_t serial = 0;  // of the first text made after it
        Staged staged;
    };
    // Texts are numbered as they are made; `stored` holds the newest one written, by uid.
    struct Saves {
        std::vector<Stage> pending;
        uint64_t made = 0;
        std::map<std::string, uint64_t> stored;
    };
    // Writes a text of the owner with the staged writes it holds in one storage call.
    static void Commit(const std::shared_ptr<Saves>& saves, const std::string& uid, const std::weak_ptr<ProfileUser<>>& owner,
                       uint64_t serial, const std::optional<std::string>& text, std::function<void(bool ok, size_t size)> answer);

    std::shared_ptr<Saves> saves = std::make_shared<Saves>();

    static void Log(const std::string& text);
    static void ShowPopup(const std::string& log, const std::string& prefix, bool store, ReloadCallback callback);
};

}  // namespace Quorvik::Engine
