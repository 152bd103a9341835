/*
 * Moves profiles between memory and the storage facade, and shows the restart popups for storage
 * errors and failed launch checks. Queued loads, saves and deletes pass through the background
 * queue and back to the foreground before they reach storage, then end in CheckErrorReload, which
 * runs the caller's callback at once or after a popup. Saves carry rising serial numbers kept in a
 * shared Saves object; Commit uses them to skip outdated texts and to match staged writes with the
 * text that includes them.
 */
#include "Runtime/Engine/Network/Manager/NetworkManager.h"

#include <algorithm>

#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Date/Global/LinkGlobal.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Locale/LocaleExtension.h"
#include "Runtime/Engine/Native/PopupNative.h"
#include "Runtime/Engine/Network/IApplicationManager.h"
#include "Runtime/Engine/Network/IDatabaseManager.h"

namespace Quorvik::Engine {

namespace {

std::string Size(size_t length) { return std::to_string(length); }

}  // namespace

void NetworkManager::Log(const std::string& text) {
    if (auto* log = Dev::Log()) log->Message(Sender, text);
}

void NetworkManager::LoadUser(const std::string& uid, Profile profile, bool silent, Callback callback) {
    // An empty uid counts as an error unless silent; the profile is left as it is, but the
    // callback still runs.
    if (uid.empty()) {
        CheckErrorReload(!silent, std::move(callback));
        return;
    }
    // The background step does no work of its own; the storage call is made in the foreground.
    Async::Background([uid, profile, silent, callback] {
        Async::Foreground([uid, profile, silent, callback] {
            IDatabaseManager::LoadUser(uid, [uid, profile, silent, callback](const std::optional<std::string>& answer) {
                CheckErrorReload(!silent && !answer, [uid, profile, answer, callback] {
                    std::optional<std::string> text = answer;
                    // Blank text counts as no stored profile, so FromRaw gets none. The error test
                    // above looks at the raw answer, so blank text brings up no popup.
                    if (text && StringExtension::ExtIsBlank(*text)) text.reset();
                    Log("Load <" + uid + "> = <" + Size(answer ? answer->size() : 0) +
                        "b>, isUserProfileStored: " + StringExtension::ExtToString(text.has_value()));
                    if (profile) profile->FromRaw(text);
                    if (callback) callback();
                });
            });
        });
    });
}

void NetworkManager::Commit(const std::shared_ptr<Saves>& saves, const std::string& uid,
                            const std::weak_ptr<ProfileUser<>>& owner, uint64_t serial,
                            const std::optional<std::string>& text, std::function<void(bool ok, size_t size)> answer) {
    // A profile that could not be written is a failed save, never an empty one.
    if (!text) return answer(false, 0);
    // A newer text is stored already, with this one's changes and staged writes.
    if (serial < saves->stored[uid]) return answer(true, text->size());
    // Null when the profile is already gone; the text can still be saved, but no staged write will
    // match it.
    const std::shared_ptr<ProfileUser<>> profile = owner.lock();
    std::vector<Stage> staged;
    // Takes out the writes this text covers: those of the same live profile with a serial not
    // above its own. A text with serial 5 takes writes 3 and 5 and leaves 6 for a later commit.
    // Entries whose profile is gone are dropped without running write or undo.
    std::erase_if(saves->pending, [&](const Stage& stage) {
        const auto held = stage.owner.lock();
        const bool ours = held && held == profile && stage.serial <= serial;
        if (ours) staged.push_back(stage);
        return ours || !held;
    });
    // The writes run before the storage call and in the order staged; a failed save undoes them in
    // reverse. A value taken from 1 to 2 to 3 then goes back to 2 and to 1, so the first value is
    // restored.
    for (const auto& stage : staged)
        if (stage.staged.write) stage.staged.write();
    IDatabaseManager::SaveUser(uid, *text, [saves, uid, serial, staged, size = text->size(), answer](bool ok) {
        if (ok) {
            // The maximum keeps the mark from moving back when answers arrive out of order: a late
            // success for serial 4 after 6 leaves 6.
            saves->stored[uid] = std::max(saves->stored[uid], serial);
        } else {
            // Not durable: the old values go back and the writes wait for the next commit.
            for (auto it = staged.rbegin(); it != staged.rend(); ++it)
                if (it->staged.undo) it->staged.undo();
            // They keep their serials, so the next commit of this profile with an equal or higher
            // serial takes them again.
            saves->pending.insert(saves->pending.end(), staged.begin(), staged.end());
        }
        answer(ok, size);
    });
}

void NetworkManager::SaveUser(const std::string& uid, Profile profile, bool silent, Callback callback) {
    SaveUser(uid, std::move(profile), silent, std::move(callback), Staged{});
}

void NetworkManager::SaveUser(const std::string& uid, Profile profile, bool silent, Callback callback, Staged staged) {
    // A null profile counts as an error unless silent, and the staged pair is dropped without
    // being run.
    if (!profile) {
        CheckErrorReload(!silent, std::move(callback));
        return;
    }
    // Numbered at the call rather than at the commit, so serials follow the order in which saves
    // were requested.
    const uint64_t serial = ++saves->made;
    // The entry shares its serial with the text made below, so that text or a later one of this
    // profile can cover it.
    if (staged.write || staged.undo) saves->pending.push_back({profile, serial, std::move(staged)});
    // Made here and now: no worker ever reads a profile the main thread goes on changing.
    // Shared, not copied, on its way through the queues: a profile text is large.
    const auto text = std::make_shared<const std::optional<std::string>>(profile->ToRaw());
    // Used only in the log line; storage is keyed by uid.
    const std::string owner = profile->UserId();
    // Weak, so a queued save does not keep the profile alive; its text is already made.
    const std::weak_ptr<ProfileUser<>> held = profile;
    // The lambdas hold the shared Saves object instead of the manager, so a queued save keeps its
    // bookkeeping even if the manager is destroyed first.
    Async::Background([saves = saves, uid, owner, held, serial, text, silent, callback] {
        Async::Foreground([saves, uid, owner, held, serial, text, silent, callback] {
            Commit(saves, uid, held, serial, *text, [owner, silent, callback](bool ok, size_t size) {
                CheckErrorReload(!silent && !ok, [owner, size, callback] {
                    Log("Save <" + owner + "> = <" + Size(size) + "b>");
                    if (callback) callback();
                });
            });
        });
    });
}

void NetworkManager::DeleteUser(const std::string& uid, Profile profile, bool silent, Callback callback) {
    if (!profile) {
        CheckErrorReload(!silent, std::move(callback));
        return;
    }
    // Read now, because the lambdas below do not hold the profile.
    const std::string owner = profile->UserId();
    Async::Background([uid, owner, silent, callback] {
        Async::Foreground([uid, owner, silent, callback] {
            IDatabaseManager::DeleteUser(uid, [owner, silent, callback](bool ok) {
                CheckErrorReload(!silent && !ok, [owner, callback] {
                    Log("Delete <" + owner + ">");
                    if (callback) callback();
                });
            });
        });
    });
}

void NetworkManager::BackupUser(const std::string& uid, const Profile& profile) {
    if (!profile) return;
    // Commits directly, without the queues, and a failure is only logged. The fresh serial makes
    // older queued saves outdated: once a backup with serial 8 is stored, a queued save 7 for the
    // same uid answers true without writing.
    Commit(saves, uid, profile, ++saves->made, profile->ToRaw(), [uid](bool ok, size_t size) {
        Log("Backup <" + uid + "> = <" + Size(size) + "b>" + (ok ? std::string() : std::string(" failed")));
    });
}

void NetworkManager::ReloadUser(const std::string& uid, Profile profile) {
    if (!profile) return ReloadUser();
    // Silent, so the restart follows even when the save fails.
    SaveUser(uid, std::move(profile), true, [uid] {
        Log("Reload <" + uid + ">");
        ReloadUser();
    });
}

void NetworkManager::ReloadUser() { GameLauncher::Reload(0); }

void NetworkManager::ErrorUser() { ShowErrorReload(nullptr); }

void NetworkManager::CheckErrorReload(bool error, Callback callback) {
    if (!error) {
        if (callback) callback();
        return;
    }
    // An error does not cancel the callback: it waits for the popup's action and runs just before
    // the restart.
    ShowErrorReload([callback](Restart restart) {
        if (callback) callback();
        restart();
    });
}

// The prefix gives the three locale keys by adding _header, _description and _button, as in
// system_error_application_header. store adds the FollowUs call ahead of the callback or restart.
void NetworkManager::ShowPopup(const std::string& log, const std::string& prefix, bool store, ReloadCallback callback) {
    if (auto* dev = Dev::Log()) dev->Warning(Sender, log + "\n" + AsyncDetail::StackTrace());
    PopupNative::ShowPopUp(LocaleExtension::ExtLocaleOrKey(prefix + "_header"),
                           LocaleExtension::ExtLocaleOrKey(prefix + "_description"),
                           LocaleExtension::ExtLocaleOrKey(prefix + "_button"),
                           [store, callback] {
                               if (store) LinkGlobal::FollowUs();
                               // A given callback receives the restart as a function and must call
                               // it itself; without a callback the restart follows directly.
                               if (callback) callback([] { ReloadUser(); });
                               else ReloadUser();
                           },
                           std::nullopt, nullptr);
}

void NetworkManager::ShowErrorReload(ReloadCallback callback) {
    // Raised for error popups only, and before the popup is shown.
    OnShowErrorReload.Raise();
    ShowPopup("System popup error", "system_error_application", false, std::move(callback));
}

void NetworkManager::ShowUnreachableReload(ReloadCallback callback) {
    ShowPopup("System popup unreachable", "system_unreachable_application", false, std::move(callback));
}

void NetworkManager::ShowUpdateReload(ReloadCallback callback) {
    ShowPopup("System popup update", "system_update_application", true, std::move(callback));
}

// Holds the launch behind three checks in turn: access, version and pending update. A failing
// check shows its popup once and then polls every frame, so the launch goes on by itself if the
// condition clears.
Vantor::Routine NetworkManager::LaunchManager() {
    Message("Available Access:<" + StringExtension::ExtToString(IApplicationManager::AvailableAccess()) + ">");
    if (!IApplicationManager::AvailableAccess()) {
        ShowUnreachableReload(nullptr);
        while (!IApplicationManager::AvailableAccess()) co_await Vantor::NextFrame{};
    }
    Message("Actual Version:<" + StringExtension::ExtToString(IApplicationManager::ActualVersion()) + ">");
    if (!IApplicationManager::ActualVersion()) {
        ShowUpdateReload(nullptr);
        while (!IApplicationManager::ActualVersion()) co_await Vantor::NextFrame{};
    }
    Message("Application Update:<" + StringExtension::ExtToString(LinkGlobal::ApplicationUpdate()) + ">");
    // Here true is the blocking answer, unlike in the two checks above.
    if (LinkGlobal::ApplicationUpdate()) {
        ShowUpdateReload(nullptr);
        while (LinkGlobal::ApplicationUpdate()) co_await Vantor::NextFrame{};
    }
    // The base launch comes last, so it does not begin while a check still fails.
    co_await AbstractManager::LaunchManager();
}

}  // namespace Quorvik::Engine
