/*
 * Shows the Firebase fake to a play session: what the game told it, and what a changed Remote
 * Config value does to a setting. Registration hands Scenes a callback that resets the fake and
 * scripts its dependency check, and adds the `remote` verb. That verb finds the setting, sets the
 * value in the fake, raises the update notice, and reads the outcome from the log lines written
 * meanwhile. Lines prints the fake's recorded calls from a process-wide index onward and then
 * moves that index to the end.
 */
#include "App/Trevalo/PlayFirebase.h"

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "App/Trevalo/PlayVerbs.h"
#include "App/Trevalo/Scenes.h"
#include "Assets/Packages/Firebase/Components/FirebaseRemoteConfig/FirebaseManagerConfig.h"
#include "Runtime/Engine/Launcher/GameLauncherAbstractManager.h"
#include "Runtime/Engine/Setting/SettingAsset.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"

namespace Trevalo {
namespace {

using Vantor::FirebaseFake;

// How many of the fake's recorded calls Lines has already gone through; it must return to 0
// whenever the fake is reset for a new session.
size_t& Seen() {
    static size_t seen = 0;
    return seen;
}

std::string Pairs(const FirebaseFake::Call& call) {
    std::string text;
    for (const auto& value : call.values) text += (text.empty() ? "" : " ") + value.key + "=" + value.text;
    return text;
}

// The settings field answering to a code, or null.
Quorvik::Engine::SettingFetch* Field(const std::string& code) {
    auto* service = Quorvik::Engine::SettingGlobal::Instance();
    if (service == nullptr || service->Settings() == nullptr) return nullptr;
    // A code may be the local or the global one of a field; the first field that matches is taken.
    for (const auto& asset : *service->Settings()) {
        for (const auto& [field, codes] : asset->SettingsFields())
            if (codes.local == code || codes.global == code) return field;
    }
    return nullptr;
}

// The last runtime source is the one reported; a field without runtime sources reports the source
// it was built with.
std::string Source(Quorvik::Engine::SettingFetch& field) {
    const auto& sources = field.SourcesRuntime();
    if (sources.empty()) {
        const auto built = field.SourceBuilt();
        return "source=" + built.name + " priority=" + std::to_string(built.priority);
    }
    return "source=" + sources.back().name + " priority=" + std::to_string(sources.back().priority);
}

void Remote(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    std::ostream& out = context.out;
    // The line is split at its first space only, so the JSON keeps its own spaces: `remote shop
    // [1, 2]` gives the code "shop" and the value "[1, 2]".
    const size_t space = context.rest.find(' ');
    if (args.size() < 3 || space == std::string::npos) {
        out << "Bad remote command, use remote CODE JSON\n";
        return;
    }
    const std::string code = context.rest.substr(0, space);
    const std::string json = context.rest.substr(space + 1);
    auto* config = Quorvik::Engine::GameLauncher::Manager<Quorvik::Third::FirebaseManagerConfig>();
    // Before the manager hears update notices, a value set here would never take effect.
    if (config == nullptr || !config->ConfigRemote() || !config->HearsUpdates()) {
        out << "Remote configuration is not running\n";
        return;
    }
    Quorvik::Engine::SettingFetch* field = Field(code);
    if (field == nullptr) {
        out << "No setting with code " << code << "\n";
        return;
    }
    FirebaseFake& firebase = FirebaseFake::Instance();
    // Kept so that a refusal can put it back; an empty text is taken as no value, which is then
    // removed instead of set.
    const std::string before = firebase.GetValue(code);
    // The import's own lines about this code tell whether it took the value.
    std::mutex lock;
    std::vector<std::string> lines;
    // The listener holds references to this function's locals, so it has to be removed before the
    // function returns. It may be called from another thread, hence the lock around `lines`.
    const uint64_t listener =
        Vantor::Debug::AddThreaded([&](const std::string& text, const std::string&, Vantor::LogType) {
            // Both the server's tag and this exact code must be in the line; messages about other
            // settings are ignored.
            if (text.find("<FirebaseServer(") == std::string::npos || text.find("=<" + code + ">") == std::string::npos)
                return;
            std::lock_guard guard(lock);
            lines.push_back(text);
        });
    // The order matters: the value is in place before the notice names it, and the worker is
    // joined and two frames are run while the listener still collects the import's lines.
    firebase.SetValue(code, json);
    firebase.RaiseConfigUpdate({code});
    firebase.JoinWorker();
    context.frames(2);
    Vantor::Debug::RemoveThreaded(listener);
    bool refused = false;
    {
        std::lock_guard guard(lock);
        for (const auto& line : lines) {
            // A collected line without the issue marker is not a refusal; with it, the text from
            // the marker to the end is printed as the reason.
            const size_t issue = line.find("<ISSUE>");
            if (issue == std::string::npos) continue;
            refused = true;
            out << "remote " << code << " refused: " << line.substr(issue) << "\n";
        }
    }
    if (refused) {
        // Nothing changes: the service keeps its earlier value too.
        if (before.empty()) firebase.RemoveValue(code);
        else firebase.SetValue(code, before);
    }
    // Printed after a refusal as well, so the output then shows the reason and below it the source
    // the setting reports.
    out << "remote " << code << " " << Source(*field) << "\n";
}

}  // namespace

void PlayFirebase::Lines(std::ostream& out) {
    const auto calls = FirebaseFake::Instance().Calls();
    // The smaller of the two keeps the start within the list should it be shorter than the index;
    // then nothing is printed.
    for (size_t i = std::min(Seen(), calls.size()); i < calls.size(); ++i) {
        const auto& call = calls[i];
        if (call.name == "LogEvent") out << "firebase " << call.subject << (call.values.empty() ? "" : " " + Pairs(call)) << "\n";
        else if (call.name == "SetUserProperty") out << "firebase user " << Pairs(call) << "\n";
        else if (call.name == "SetUserId") out << "firebase id " << call.At("id") << "\n";
        else if (call.name == "SetCustomKey") out << "crash key " << Pairs(call) << "\n";
    }
    // Calls with names not handled above print nothing but are passed over for good here.
    Seen() = calls.size();
}

void PlayFirebase::Register() {
    Scenes::AddManagers([](Vantor::Transform*) {
        // The reset comes before the check's answer is scripted, and the index goes back to 0 with
        // it, so Lines starts at the first call made afterwards.
        FirebaseFake::Instance().Reset();
        Seen() = 0;
        FirebaseFake::Instance().ScriptCheck(FirebaseFake::DependencyStatus::Available);
    });
    PlayVerbs::Add("remote", "remote CODE JSON", Remote);
}

}  // namespace Trevalo
