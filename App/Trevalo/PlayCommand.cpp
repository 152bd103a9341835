#include "App/Trevalo/PlayCommand.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <iostream>
#include <map>
#include <functional>
#include <memory>
#include <thread>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>
#include <unistd.h>

#include "App/Trevalo/DeveloperPopups.h"
#include "App/Trevalo/Options.h"
#include "App/Trevalo/PlayAdvertisement.h"
#include "App/Trevalo/PlayAlerts.h"
#include "App/Trevalo/PlayLinks.h"
#include "App/Trevalo/PlayBoard.h"
#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayDefeat.h"
#include "App/Trevalo/PlayInput.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayLeaderboard.h"
#include "App/Trevalo/PlayGameServer.h"
#include "App/Trevalo/PlayLobby.h"
#include "App/Trevalo/PlayLuckyBox.h"
#include "App/Trevalo/PlayTerminal.h"
#include "App/Trevalo/PlayTutorial.h"
#include "App/Trevalo/PlayVerbs.h"
#include "App/Trevalo/Program.h"
#include "App/Trevalo/Scenes.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Board/VictoryBank.h"
#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/GUI/GUIPopupSettings.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryBoardNew.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUIScreenGame.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/GUI/GUIVictoryLayer.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Assets/Scripts/Profile/ProfileBank.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/Manager/ProfileTrevalo.h"
#include "Runtime/Engine/Network/ILoginManager.h"
#include "Runtime/Engine/Network/IProfileManager.h"
#include "Runtime/Engine/Network/Manager/NetworkManager.h"
#include "Runtime/Engine/Network/StandaloneManager.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Loop/Application.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Input/Input.h"
#include "Vantor/UI/EventSystem.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Services/Adjust/AdjustFake.h"
#include "Vantor/Services/Firebase/FirebaseFake.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::CameraVantor;
using Quorvik::Engine::GameLauncher;
using Quorvik::Engine::GUIButton;
using Quorvik::Engine::GUIPopup;
using Quorvik::Engine::GUIScreen;
using State = ProfileLevel::PlayableState;

constexpr int32_t LaunchFrames = 60 * 60;  // the game launches well within a minute
constexpr int32_t FollowSeconds = 60;  // the longest a press's sequences may run before they settle

// The error lines of the run, so a level that does not load can be told why.
class ErrorLines {
public:
    ErrorLines() {
        id = Vantor::Debug::AddThreaded([this](const std::string& text, const std::string&, Vantor::LogType type) {
            if (type == Vantor::LogType::Error || type == Vantor::LogType::Exception) last = text;
        });
    }
    ~ErrorLines() { Vantor::Debug::RemoveThreaded(id); }
    std::string last;

private:
    uint64_t id = 0;
};

std::string WarningName(GUILevelWarningReason reason) {
    switch (reason) {
        case GUILevelWarningReason::None: return "None";
        case GUILevelWarningReason::TouchBlockedByTrain: return "TouchBlockedByTrain";
        case GUILevelWarningReason::CarCantBeMoved: return "CarCantBeMoved";
        case GUILevelWarningReason::TrainTouched: return "TrainTouched";
        case GUILevelWarningReason::StageVehicleTouched: return "StageVehicleTouched";
    }
    return std::to_string(static_cast<int32_t>(reason));
}

// "10 Coins, 1 Cups" for every non-empty money of the reward; "nothing" without one.
std::string Reward(const VictoryBank& bank) {
    const std::string text = PlayBoard::Money(bank.ValueReward(), ", ");
    return text.empty() ? "nothing" : text;
}

// The save's problems found while the profile was prepared: the sections started again from
// their defaults, and whether the whole save was replaced.
class SaveLines {
public:
    SaveLines() {
        id = Vantor::Debug::AddThreaded([this](const std::string& text, const std::string&, Vantor::LogType type) {
            if (type != Vantor::LogType::Warning) return;
            // "... <DataDaily corrupted>" in debug builds, "...:DataDaily corrupted" otherwise.
            std::string_view line(text);
            while (!line.empty() && (line.back() == '>' || line.back() == '\n')) line.remove_suffix(1);
            static constexpr std::string_view corrupted = " corrupted";
            if (line.size() > corrupted.size() && line.substr(line.size() - corrupted.size()) == corrupted) {
                line.remove_suffix(corrupted.size());
                const std::size_t from = line.find_last_of("<:");
                const std::string name(from == std::string_view::npos ? line : line.substr(from + 1));
                if (name != "DataTrevalo" && std::find(sections.begin(), sections.end(), name) == sections.end())
                    sections.push_back(name);
            } else if (const std::string key = RepairedKey(text); !key.empty()) {
                if (std::find(values.begin(), values.end(), key) == values.end()) values.push_back(key);
            } else if (text.find("Not found progress for level") != std::string::npos) {
                if (std::find(sections.begin(), sections.end(), "DataLevel") == sections.end()) sections.push_back("DataLevel");
            } else if (text.find("Progress damage complete") != std::string::npos ||
                       text.find("Repair progress early") != std::string::npos ||
                       text.find("Progress repair complete") != std::string::npos) {
                replaced = true;
            }
        });
    }
    ~SaveLines() { Vantor::Debug::RemoveThreaded(id); }
    std::vector<std::string> sections;
    // Saved values read as absent or put back in range, by key.
    std::vector<std::string> values;
    bool replaced = false;

private:
    // The statistics key a value repair names: "corrupted key <K>", or the key behind the span and level repairs.
    static std::string RepairedKey(const std::string& text) {
        static constexpr std::string_view named = "DataStatistics corrupted key <";
        if (const std::size_t at = text.find(named); at != std::string::npos) {
            const std::size_t from = at + named.size();
            const std::size_t to = text.find('>', from);
            return text.substr(from, to == std::string::npos ? std::string::npos : to - from);
        }
        if (text.find("DataStatistics corrupted span") != std::string::npos) return "timestampFirstSession";
        if (text.find("DataStatistics corrupted level") != std::string::npos) return "levelsProgression";
        return {};
    }

public:

private:
    uint64_t id = 0;
};

// What start-up says of the save it loaded, also after a reload: taken before the load, printed
// once the player has arrived.
class SaveReport {
public:
    // A first start has nothing stored to reset or replace.
    const bool stored = Quorvik::Engine::StandaloneManager::Stored();

    void Print(std::ostream& out) const {
        using Quorvik::Engine::StandaloneManager;
        // Only a backup this load wrote holds the text it found damaged.
        const std::optional<std::string> backupAfter = Backup();
        const std::string key = std::string("\"") + StandaloneManager::PrefsBackup + "\"";
        const std::string kept = backupAfter && backupAfter != backupBefore ? " the stored save is kept under " + key
                                 : backupBefore ? " the damaged text was not kept: " + key + " already holds an earlier save"
                                                : std::string(" the stored save was not kept");
        const auto list = [](const std::vector<std::string>& names) {
            std::string text;
            for (const auto& name : names) text += (text.empty() ? "" : ", ") + name;
            return text;
        };
        if (!stored) {
        } else if (save.replaced) {
            out << "Save replaced by a new profile;" << kept << "\n";
        } else if (!save.sections.empty()) {
            out << "Save section reset <" << list(save.sections) << ">;" << kept << "\n";
        }
        if (stored && !save.replaced && !save.values.empty())
            out << "Save value reset <" << list(save.values) << ">;" << kept << "\n";
    }

private:
    static std::optional<std::string> Backup() {
        using Quorvik::Engine::StandaloneManager;
        return Vantor::Prefs::HasKey(StandaloneManager::PrefsBackup)
                   ? std::optional<std::string>(Vantor::Prefs::GetString(StandaloneManager::PrefsBackup))
                   : std::nullopt;
    }
    SaveLines save;
    const std::optional<std::string> backupBefore = Backup();
};

// The line play ends with when the store refuses its saves.
std::string SavesFail(const std::string& reason) {
    return "Saves to " + std::filesystem::path(Vantor::Prefs::File()).parent_path().string() + " fail (" + reason + ")";
}

class Session {
public:
    Session(const PlayCommand::Arguments& arguments, std::ostream& out, bool escapes)
        : arguments(arguments), out(out), escapes(escapes) {
        warned = ::Level::OnWarningSent.Add([this](GUILevelWarningReason reason) { warning = WarningName(reason); });
        shown = GUIScreen::Events().OnDidShow.Add([this](GUIScreen*) { ++shows; });
        stopping = GameLauncher::OnGameWillStop().Add([this] { ++stops; });
        launching = GameLauncher::OnGameDidLaunch().Add([this] { ++launches; });
        erred = Quorvik::Engine::NetworkManager::OnShowErrorReload.Add([this] { Fail(); });
    }
    ~Session() {
        ::Level::OnWarningSent.Remove(warned);
        GUIScreen::Events().OnDidShow.Remove(shown);
        GameLauncher::OnGameWillStop().Remove(stopping);
        GameLauncher::OnGameDidLaunch().Remove(launching);
        Quorvik::Engine::NetworkManager::OnShowErrorReload.Remove(erred);
    }
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // False when the game did not launch, the profile was not prepared or the level did not
    // load, with the reason. The flow controller signs in, prepares the saved profile and brings
    // the player into the current level or the lobby, which is drawn and waits for its
    // commands; for another LEVEL, play starts the level as the map's play button does.
    bool Start(std::string& reason) {
        const SaveReport save;
        const bool launched = Program::LaunchGame(LaunchFrames);
        if (!launched) {
            reason = "The game did not launch";
            return false;
        }
        manager = GameLauncher::Manager<::LevelManager>();
        if (manager == nullptr || GameLauncher::Manager<::ProfileManager>() == nullptr || GUIProfileLayer::Instance() == nullptr) {
            reason = "No level or profile manager in the game scene, or no flow controller in the interface";
            return false;
        }
        ErrorLines errors;
        Place place = Arrive();
        PlayAdvertisement::AwaitStart(out, Until);
        // A failed save stops the run; what it held is gone with the game's scene.
        if (failure) return false;
        if (::ProfileManager::Segment<ProfileStatistics>() == nullptr) {
            reason = "The profile was not prepared";
            return false;
        }
        save.Print(out);
        Bind();
        const int32_t wanted = arguments.level;
        if (wanted > 0 && (place != Place::Level || profile == nullptr || profile->Number() != wanted)) {
            if (place == Place::Lobby) EndArrival(wanted);
            place = Enter(wanted);
        }
        place = Onward(place);
        if (failure) return false;
        if (place == Place::Lobby) return true;
        if (place != Place::Level || !Bind()) {
            const int32_t number = profile ? profile->Number() : wanted;
            reason = "Can't load level <" + std::to_string(number) + ">" +
                     (errors.last.empty() ? std::string() : ": " + errors.last);
            return false;
        }
        Draw();
        return true;
    }

    // One command; false on quit.
    bool Apply(const PlayInput::Command& command) {
        TakeDeveloperPopups();
        if (failure) return false;
        if (InLobby(command)) return true;
        switch (command.kind) {
            case PlayInput::Kind::None: return true;
            case PlayInput::Kind::Tap: {
                if (Ended()) {
                    out << (escapes ? "The level is over: tab picks a button of the popup\n"
                                    : "The level is over: press a button of the popup (ui lists them)\n");
                    return true;
                }
                if (!OnBoard(command.x, command.y)) {
                    out << "Cell off the board <" << command.x << " " << command.y << ">\n";
                    return true;
                }
                const bool hint = HintArmed();
                Listen();
                if (!Tap(command.x, command.y)) {
                    listening = false;
                    return true;
                }
                if (hint && !failure && HintArmed())
                    out << "Hint found no car that can leave: the tap was not taken and the hint stays armed\n";
                break;
            }
            case PlayInput::Kind::Hint:
                Booster("Hint", FeatureType::BonusHint, Screen() ? Screen()->buttonBonusHint.get() : nullptr,
                        Screen() ? Screen()->rootHintInfo.get() : nullptr, "the next tap shows a car that can leave");
                return true;
            case PlayInput::Kind::Siren:
                Booster("Siren", FeatureType::BonusSiren, Screen() ? Screen()->buttonBonusSiren.get() : nullptr,
                        Screen() ? Screen()->rootSirenInfo.get() : nullptr, "the next tap on a car drives it out");
                return true;
            case PlayInput::Kind::Wait: {
                Listen();
                const auto count = static_cast<int32_t>(std::lround(command.seconds * PlayCommand::FramesPerSecond));
                for (int32_t i = 0; i < count && !Vantor::Player::stopped(); ++i) {
                    Vantor::Player::Step(1);
                    Heard();
                }
                break;
            }
            case PlayInput::Kind::Restart:
                Restart();
                return true;
            case PlayInput::Kind::Quit: return false;
            case PlayInput::Kind::Verb: {
                const PlayVerbs::Handler* handler = PlayVerbs::Find(command.words.front());
                if (handler == nullptr) return true;
                PlayVerbs::Context context{out, [](int32_t count) { Frames(count); }, [](const std::function<bool()>& done) { Until(done); },
                                           command.rest};
                const int32_t before = shows;
                const int32_t stopsBefore = stops;
                const SaveReport save;
                (*handler)(command.words, context);
                if (failure) return false;
                // The game restarted from its first scene (a reload): play follows it.
                if (stops != stopsBefore && !Vantor::Player::stopped()) return Reloaded(save);
                TakeDeveloperPopups();
                Pressed(before, PlayLobby::Owns(command.words.front()));
                return true;
            }
        }
        if (failure) return false;
        Settle();
        if (failure) return false;
        Draw();
        if (failure) return false;
        if (!Result() && !failure && !held) PlayDefeat::Draw(out);
        return true;
    }

    void Draw(std::optional<Vantor::Vector2Int> cursor = std::nullopt) {
        // The player sees the game at rest: the tutorial's own steps have run.
        tutorial.Settle([](int32_t count) { Frames(count); });
        if (failure || held) return;
        if (PlayLobby::Shown()) return PlayLobby::Draw(out, escapes);
        if (escapes) out << "\x1b[H\x1b[2J";
        ::Level* level = nullptr;
        if (manager != nullptr) manager->TryLevel<::Level>(level);
        if (board) PlayBoard::Draw(*board, profile, {warning, cursor, escapes, level}, out);
        PlayTutorial::Draw(out);
        PlayLuckyBox::Draw(out);
        if (escapes) DrawOver();
        out.flush();
    }

    // The terminal's screen is cleared on every key: what stands over the board (a popup, the
    // shop layer) stays in sight below it with its buttons, and the keys that act now.
    void DrawOver() {
        bool over = false;
        int32_t index = 0;
        for (const PlayInterface::Section& section : PlayInterface::Read().sections) {
            if (section.kind == "Screen" || section.kind == "HUD" || section.name.empty()) continue;
            PlayInterface::DrawSection(section, out, -1, index);
            over = true;
        }
        if (auto* popup = ActivePopup<::GUIPopupVictoryBoardNew>()) out << "Reward " << Reward(popup->Bank()) << "\n";
        PlayDefeat::Draw(out);
        out << (over ? "Keys: tab picks the popup's buttons, q quit\n"
                     : "Keys: arrows move, space taps, h hint, s siren, r restart, w wait, tab interface, q quit\n");
    }

    // In the terminal while a key's command runs: the screen is drawn once it is done, and the
    // command's lines, its answer, below it.
    bool held = false;

    // What a press started runs on: it may lead to another level (a popup's Next, a retry, a
    // restart) or the lobby; a revived level plays on and its next end is reported again.
    // A press may lead on to another level (a popup's Next, a restart) or the lobby, or revive
    // the level, whose next end is then reported again.
    void Pressed(int32_t before, bool lobbyVerb = false) {
        if (failure) return;
        const Place place = Follow(before);
        if (failure) return;
        PlayLeaderboard::DrawVictory(out);
        if (place == Place::Lobby) {
            if (shows != before || lobbyVerb) Onward(place);
        } else if (shows != before && place == Place::Level && Bind()) {
            Draw();
        } else if (profile != nullptr && reported == profile && !Ended()) {
            reported = nullptr;
            Draw();
        }
    }

    // The last line and the exit status: the state line and Playable while the level is still
    // playable, else its result; in the lobby the result of the last level that ended in the run.
    int Finish() {
        if (failure) return PlayStatus::NoLevel;
        if (PlayLobby::Shown()) {
            out << PlayLobby::StatusLine() << "\n";
            return ended == State::Completed ? PlayStatus::Completed
                   : ended == State::Defeated ? PlayStatus::Defeated
                                              : PlayStatus::Playable;
        }
        if (profile == nullptr) return PlayStatus::NoLevel;
        switch (profile->GetPlayableState()) {
            case State::Completed: out << "Completed\n"; return PlayStatus::Completed;
            case State::Defeated: out << "Defeated\n"; return PlayStatus::Defeated;
            default:
                // Still playable: a revived defeat (or an earlier stage's end) is not the result.
                out << PlayBoard::StatusLine(*profile, warning) << "\n";
                return PlayStatus::Playable;
        }
    }

    bool Ended() const {
        if (profile == nullptr) return true;
        const State state = profile->GetPlayableState();
        return state == State::Completed || state == State::Defeated;
    }

    // The developer popups opened since the last command, one line each; the interface answers
    // again a frame after they are down.
    void TakeDeveloperPopups() {
        // The failure's own line says it all; the errors of its tries are not repeated.
        if (failure) return;
        if (DeveloperPopups::Take([this](const std::string& text) { out << "Developer popup " << text << "\n"; },
                                  [this](const std::string& file) {
                                      const std::string quoted = PlayInterface::Quoted(file);
                                      out << "Shared " << quoted.substr(1, quoted.size() - 2) << "\n";
                                  }) > 0)
            Frames(1);
    }

    // The line of the error popup that stopped the run; none while it goes on.
    const std::optional<std::string>& Failure() const { return failure; }

    int32_t Width() const { return board ? board->field.countX : 0; }
    int32_t Height() const { return board ? board->field.countY : 0; }

private:
    enum class Place { None, Level, Lobby };

    // The game's error popup (a save, load or delete that failed) restarts the game after its
    // button, which would only meet the same failure again: play stops after this frame with
    // the reason, once.
    void Fail() {
        if (failure) return;
        // The popup's button restarts the game at once and the quit tears it down after this
        // frame: nothing of the old game is read again.
        manager = nullptr;
        profile = nullptr;
        reported = nullptr;
        board = nullptr;
        const std::string error = Vantor::Prefs::SaveError();
        failure = error.empty() ? std::string("The game stopped on its error popup") : SavesFail(error);
        Vantor::Application::Quit(PlayStatus::NoLevel);
    }

    // After a reload: the old scene's objects are gone; the next launch and arrival are waited
    // for as at start-up, and the player goes on from there.
    bool Reloaded(const SaveReport& save) {
        out << "Reloaded\n";
        manager = nullptr;
        profile = nullptr;
        reported = nullptr;
        board = nullptr;
        const int32_t launched = launches;
        {
            const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(Program::LaunchGuardSeconds);
            for (int32_t frame = 0; frame < LaunchFrames && launches == launched && !Vantor::Player::stopped() &&
                                    std::chrono::steady_clock::now() < guard;) {
                Vantor::Player::Step(1);
                if (Vantor::Time::unscaledDeltaTime() > 0.0f) ++frame;
            }
        }
        if (failure) return false;
        manager = GameLauncher::Manager<::LevelManager>();
        if (launches == launched || manager == nullptr || GUIProfileLayer::Instance() == nullptr) {
            out << "The game did not launch again after the reload\n";
            return false;
        }
        const Place arrived = Arrive();
        save.Print(out);
        Place place = Onward(arrived);
        if (place == Place::Level && Bind()) Draw();
        return true;
    }

    // Where the flow controller has brought the player once its transition and the screen's
    // show have ended: the game screen over a loaded level, or the lobby's map.
    Place Arrived() const {
        if (failure) return Place::None;
        GUIProfileLayer* flow = GUIProfileLayer::Instance();
        GUIScreen* screen = nullptr;
        if (flow == nullptr || flow->InTransition() || !GUIScreen::Active(screen) || screen->InTransition() ||
            !screen->IsOpen())
            return Place::None;
        if (dynamic_cast<GUIScreenGame*>(screen) != nullptr) return manager->IsLevel<::Level>() ? Place::Level : Place::None;
        return PlayLobby::IsLobbyScreen(screen) ? Place::Lobby : Place::None;
    }
    Place Arrive() {
        Until([this] { return Arrived() != Place::None; });
        TakeDeveloperPopups();
        return Arrived();
    }

    // Frames while what a command started runs on: a transition, a claim sequence, a popup's
    // delayed show. Then, when a screen was shown since `before`, frames until the arrival.
    Place Follow(int32_t before) {
        const int32_t limit = FollowSeconds * PlayCommand::FramesPerSecond;
        for (int32_t frame = 0; frame < limit && Busy() && !Vantor::Player::stopped(); ++frame) Vantor::Player::Step(1);
        return shows != before ? Arrive() : Arrived();
    }
    bool Busy() const {
        if (failure) return false;
        GUIProfileLayer* flow = GUIProfileLayer::Instance();
        if (flow != nullptr && flow->InTransition()) return true;
        auto* popup = ActivePopup<::GUIPopupVictoryBoardNew>();
        if (popup != nullptr && popup->InSequence()) return true;
        GUIScreenGame* screen = Screen();
        if (screen != nullptr && screen->HasPending()) return true;
        auto* victory = Quorvik::Engine::GUILayer::Layer<::GUIVictoryLayer>();
        return (victory != nullptr && victory->IsOpen() && ActivePopup<GUIPopup>() == nullptr) || PlayLobby::Busy();
    }

    template <class T>
    static T* ActivePopup() {
        T* popup = nullptr;
        return GUIPopup::Active(popup) ? popup : nullptr;
    }
    // Into a progress level through the flow controller, as the map's play button does.
    Place Enter(int32_t number) {
        const int32_t before = shows;
        GUIProfileLayer::Instance()->InitiateLobbyToLevel(LevelType::Progress, number, nullptr);
        return Follow(before);
    }
    // Another level is entered from the lobby only once its arrival has ended: play leaves the
    // arrival and closes each popup it shows, and says so, so none is left over the level.
    void EndArrival(int32_t number) {
        GUIProfileLayer* flow = GUIProfileLayer::Instance();
        if (flow == nullptr || !flow->InLobbyArrival()) return;
        flow->LeaveLobbyArrival();
        const int32_t limit = FollowSeconds * PlayCommand::FramesPerSecond;
        for (int32_t frame = 0; frame < limit && !failure && !Vantor::Player::stopped(); ++frame) {
            GUIPopup* popup = ActivePopup<GUIPopup>();
            const bool shown = popup != nullptr && (popup->IsOpen() || popup->InTransition());
            if (shown && !popup->InTransition()) {
                out << "Closed " << popup->sceneObject()->name() << " of the lobby's arrival to play level " << number << "\n";
                popup->BackButton_OnClick(nullptr);
            } else if (!shown && !PlayLobby::Busy()) {
                return;
            }
            Vantor::Player::Step(1);
        }
        out << "A popup of the lobby's arrival stays open: level " << number << " starts under it\n";
    }
    // In the lobby the player goes on: its drawing, then its commands.
    Place Onward(Place place) {
        if (place != Place::Lobby) return place;
        // The arrival's presentations run on until one waits for the player (the gift box, its cards).
        const int32_t limit = FollowSeconds * PlayCommand::FramesPerSecond;
        for (int32_t frame = 0; frame < limit && !failure && PlayLobby::Busy() && !Vantor::Player::stopped(); ++frame)
            Vantor::Player::Step(1);
        if (!failure && !held) PlayLobby::Draw(out, escapes);
        return place;
    }
    // The board's commands have no board in the lobby: a line says what does.
    bool InLobby(const PlayInput::Command& command) {
        const auto kind = command.kind;
        if ((kind != PlayInput::Kind::Tap && kind != PlayInput::Kind::Hint && kind != PlayInput::Kind::Siren &&
             kind != PlayInput::Kind::Restart) ||
            !PlayLobby::Shown())
            return false;
        out << (escapes ? "In the lobby: space plays the next level\n"
                        : "In the lobby: play starts the next level (lobby commands: play, tab NAME, settings, skip, next)\n");
        return true;
    }

    static GUIScreenGame* Screen() {
        GUIScreenGame* screen = nullptr;
        return GUIScreen::Active(screen) ? screen : nullptr;
    }

    // The level section the level manager plays and its board; false without one.
    bool Bind() {
        ProfileLevel* level = nullptr;
        profile = manager->TryProfile(level) ? level : nullptr;
        // The section is the same object from level to level: each arrival reports afresh.
        reported = nullptr;
        std::string identity;
        board = profile && profile->TryStageGenerator(identity) ? ProgressSettings::LevelBuilder(identity) : nullptr;
        return profile != nullptr && board != nullptr;
    }

    // At the end of a level the screen shows its popup after a delay: the result, then the
    // popup's reward and buttons; false when there was no new result to report.
    bool Result() {
        if (!Ended() || reported == profile) return false;
        reported = profile;
        ended = profile->GetPlayableState();
        const int32_t stage = profile->StageIndex();
        if (ended == State::Completed && profile->HasNextStage())
            out << "Stage " << stage + 1 << " of " << profile->StageCount() << " completed\n";
        else out << (ended == State::Completed ? "Completed" : "Defeated") << "\n";
        Follow(shows);
        if (failure) return true;
        // A staged level goes on to the board of its next stage.
        if (profile->StageIndex() != stage && Bind()) {
            out << "Stage " << profile->StageIndex() + 1 << " of " << profile->StageCount() << "\n";
            Settle();
            Draw();
            if (!failure) Result();
            return true;
        }
        PlayInterface::Settle([](int32_t count) { Frames(count); });
        if (failure) return true;
        // The terminal's screen shows the popup, its reward and its defeat lines.
        if (auto* popup = ActivePopup<::GUIPopupVictoryBoardNew>(); popup != nullptr && !held)
            out << "Reward " << Reward(popup->Bank()) << "\n";
        if (!held) PlayInterface::Draw(PlayInterface::Read(), out);
        PlayLeaderboard::DrawVictory(out);
        if (!held) PlayDefeat::Draw(out);
        return true;
    }

    // The settings popup's restart, as the player reaches it from the game screen: the open
    // popup's, else the one its settings button opens.
    void Restart() {
        const auto frames = [](int32_t count) { Frames(count); };
        auto* shown = ActivePopup<::GUIPopupSettings>();
        const bool opened = shown != nullptr && shown->IsOpen();
        std::string covered;
        ::GUIPopupSettings* settings = Screen() != nullptr ? PlayInterface::Settings(frames, &covered) : nullptr;
        if (failure) return;
        if (settings == nullptr) {
            out << (covered.empty() ? std::string("No game screen to restart from") : "ButtonSettings is covered by " + covered) << "\n";
            return;
        }
        GUIButton* restart = settings->buttonRestart.get();
        if (restart == nullptr || !restart->IsActive() || !restart->Interact()) {
            out << "Restart is not open until the tutorial is passed\n";
            // A popup opened for the restart closes again; the player's own stays.
            if (!opened) settings->ClosePopup(nullptr);
            if (!failure) PlayInterface::Settle(frames);
            return;
        }
        const int32_t before = shows;
        if (!PlayInterface::Press(restart, &covered)) {
            out << restart->sceneObject()->name() << " is covered by " << covered << "\n";
            return;
        }
        if (Follow(before) == Place::Level && Bind()) Draw();
    }

    bool OnBoard(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < Width() && y < Height(); }

    // A finger on the cell's centre: the engine's touch input sees it go down and up (the
    // tutorial waits for that), and the game screen's touch field hands it to the camera. The
    // interface is hit first: false when a popup or a view above the field takes the point.
    bool Tap(int32_t x, int32_t y) {
        CameraVantor* camera = nullptr;
        GUIScreenGame* screen = Screen();
        if (!CameraVantor::TryCamera(camera) || screen == nullptr || screen->touchField.get() == nullptr) return true;
        const Vantor::Vector3 world = ::Level::Plane().PhysicalPosition({x, y});
        const Vantor::Vector3 at = camera->WorldToScreen(world);
        const std::string covered = PlayInterface::CoveredAt({at.x, at.y}, screen->touchField->transform());
        if (!covered.empty()) {
            out << "Tap " << x << " " << y << " is covered by " << covered << "\n";
            return false;
        }
        // The field keeps the record it was pressed with until released.
        static Vantor::PointerEventData finger;
        finger = Vantor::PointerEventData();
        finger.position = {at.x, at.y};
        // The terminal's pointer is a mouse, as the engine's input has it by default.
        Vantor::Input::SetMousePosition(finger.position);
        Vantor::Input::SetMouseButton(0, true);
        Vantor::EventSystem::Down(screen->touchField->sceneObject(), finger);
        Vantor::Player::Step(1);
        Vantor::Input::SetMouseButton(0, false);
        // A failed save's frame took the pressed field down with the game.
        if (failure) finger.pointerPress = nullptr;
        else Vantor::EventSystem::Up(finger);
        return true;
    }

    // The hint booster waits for the tap it takes: the level holds it and the screen shows its info.
    bool HintArmed() const {
        ::Level* level = nullptr;
        GUIScreenGame* screen = Screen();
        Vantor::RectTransform* info = screen != nullptr ? screen->rootHintInfo.get() : nullptr;
        return manager != nullptr && manager->TryLevel<::Level>(level) && level->IsBoosterArmed() && info != nullptr &&
               info->sceneObject()->activeInHierarchy();
    }

    // A booster through its game-screen button: armed once its info panel is in. A refusal says
    // why: the booster not open yet (the screen's feature gate, as the armed panel hides both
    // buttons), one already armed, or a moving train (the screen shows its warning on the level
    // layer, which play does not hear).
    void Booster(const std::string& name, FeatureType feature, GUIButton* button, Vantor::RectTransform* info,
                 const std::string& armed) {
        if (button == nullptr) {
            out << name << ": no button on the screen\n";
            return;
        }
        std::string covered;
        const bool train = GUIScreenGame::IsTrainMoving();
        if (!PlayInterface::Press(button, &covered)) {
            if (!covered.empty()) out << name << ": its button is covered by " << covered << "\n";
            else if (!GUIScreenGame::IsFeatureOpen(feature)) out << name << ": not open at this level yet\n";
            else if (const std::string waiting = ArmedBooster(); !waiting.empty()) out << name << ": " << waiting << "\n";
            else out << name << " not available\n";
            return;
        }
        PlayInterface::Settle([](int32_t count) { Frames(count); });
        if (failure) return;
        if (info != nullptr && info->sceneObject()->activeInHierarchy()) {
            out << name << " armed: " << armed << "\n";
        } else if (train) {
            warning = WarningName(GUILevelWarningReason::TouchBlockedByTrain);
            out << name << ": refused while a train moves\n";
            if (profile != nullptr) out << PlayBoard::StatusLine(*profile, warning) << "\n";
        } else {
            out << name << " not available\n";
        }
    }

    // The booster whose panel waits for its tap, with the way to cancel it; empty without one.
    std::string ArmedBooster() const {
        GUIScreenGame* screen = Screen();
        if (screen == nullptr) return {};
        const auto shown = [](const Vantor::RectTransform* info) { return info != nullptr && info->sceneObject()->activeInHierarchy(); };
        if (shown(screen->rootHintInfo.get())) return "the hint waits for its tap (press ButtonHintClose to cancel it)";
        if (shown(screen->rootSirenInfo.get())) return "the siren waits for its tap (press ButtonSirenClose to cancel it)";
        return {};
    }

    static void Frames(int32_t count) {
        for (int32_t i = 0; i < count && !Vantor::Player::stopped(); ++i) Vantor::Player::Step(1);
    }

    static void Until(const std::function<bool()>& done) { PlayClock::Until(done); }

    // Frames until no car drives, at most SettleSeconds.
    void Settle() {
        const int32_t limit = PlayCommand::SettleSeconds * PlayCommand::FramesPerSecond;
        int32_t frame = 0;
        Heard();
        do {
            Vantor::Player::Step(1);
            Heard();
        } while (++frame < limit && !failure && Driving() && !StageEnded() && !Vantor::Player::stopped());
        listening = false;
    }

    // A command's frames run until the board is at rest, so a train's line is also printed
    // whenever the sounds it plays change on the way: the player hears it set off and brake.
    void Listen() {
        heard = TrainSounds();
        listening = true;
    }
    void Heard() {
        if (!listening || failure) return;
        auto now = TrainSounds();
        ::Level* level = nullptr;
        manager->TryLevel<::Level>(level);
        for (const auto& [index, sounds] : now) {
            const auto before = heard.find(index);
            if (!sounds.empty() && (before == heard.end() || before->second != sounds))
                PlayBoard::Line(*board, index, profile, {warning, std::nullopt, escapes, level}, out);
        }
        heard = std::move(now);
    }
    std::map<std::size_t, std::vector<std::string>> TrainSounds() const {
        ::Level* level = nullptr;
        if (manager == nullptr || !board || !manager->TryLevel<::Level>(level)) return {};
        return PlayBoard::TrainSounds(*board, *level);
    }

    // A finished stage is reported before the flow controller builds the next stage's board.
    bool StageEnded() const { return profile != nullptr && profile->HasNextStage() && Ended(); }

    // A car drives, or no car is left to tap and the board's timed elements play on.
    bool Driving() const {
        ::Level* level = nullptr;
        return manager != nullptr && manager->TryLevel<::Level>(level) &&
               (PlayBoard::Driving(*level) || PlayBoard::PlaysOn(*level));
    }

    const PlayCommand::Arguments& arguments;
    std::ostream& out;
    bool escapes;
    ::LevelManager* manager = nullptr;
    ProfileLevel* profile = nullptr;
    // The level whose result was reported, and the last result of the run.
    ProfileLevel* reported = nullptr;
    State ended = State::Playable;
    PlayTutorial tutorial;
    int32_t shows = 0;
    Vantor::EventHandle shown;
    std::shared_ptr<BuilderSettings::Builder> board;
    std::string warning = "None";
    Vantor::EventHandle warned;
    // The trains' sounds at the last frame a command ran, while it runs.
    std::map<std::size_t, std::vector<std::string>> heard;
    bool listening = false;
    // Stops of the game launcher (a reload deactivates it) and its launches.
    int32_t stops = 0;
    int32_t launches = 0;
    Vantor::EventHandle stopping, launching;
    std::optional<std::string> failure;
    Vantor::EventHandle erred;

    friend int RunCursor(Session& session, std::ostream& out);
};

int RunLines(Session& session, std::istream& in, std::ostream& out) {
    std::string line;
    while (std::getline(in, line)) {
        if (Program::Interrupted()) break;
        PlayInput::Command command;
        std::string error;
        if (!PlayInput::TryParse(line, command, error)) {
            out << error << "\n";
            continue;
        }
        if (!session.Apply(command) || session.Failure()) break;
    }
    return session.Finish();
}

int RunCursor(Session& session, std::ostream& out) {
    PlayTerminal terminal(STDIN_FILENO);
    Vantor::Vector2Int cursor{0, 0};
    // Tab shows the interface view instead of the board; its arrows and space go to its buttons.
    PlayInterface::Pick pick;
    bool ui = false;
    // A key's answer: the lines its command printed, shown below the screen drawn after it and
    // kept there until the next key.
    std::stringbuf answer;
    const auto shown = [&] {
        out << answer.str();
        answer.str({});
    };
    // Below the drawing, so the screen's clearing keeps them in sight.
    const auto draw = [&] {
        ui ? pick.Draw(out, session.escapes) : session.Draw(cursor);
        shown();
        session.TakeDeveloperPopups();
        out.flush();
    };
    // The command of a key, its lines kept for the answer; false when play ends.
    const auto run = [&](const std::function<bool()>& command) {
        std::streambuf* screen = out.rdbuf(&answer);
        session.held = true;
        const bool going = command() && !session.Failure();
        session.held = false;
        out.rdbuf(screen);
        if (!going) shown();
        return going;
    };
    draw();
    for (;;) {
        PlayInput::Command command;
        const PlayTerminal::Key key = terminal.Read();
        // In the lobby the keys stand for its commands.
        if (!ui && PlayLobby::Shown())
            if (auto words = PlayLobby::KeyCommand(key); !words.empty()) {
                if (!run([&] { return session.Apply({PlayInput::Kind::Verb, 0, 0, 0.0, std::move(words)}); })) break;
                draw();
                continue;
            }
        const int32_t before = session.shows;
        bool picked = false;
        if (key != PlayTerminal::Key::Interface && ui)
            run([&] {
                picked = pick.Key(key, [](int32_t count) { Session::Frames(count); });
                if (picked && key == PlayTerminal::Key::Tap) session.Pressed(before);
                return true;
            });
        if (key == PlayTerminal::Key::Interface || picked) {
            if (session.Failure()) break;
            // A press that brought another screen (a popup's Next to the lobby) shows where it led.
            ui = key == PlayTerminal::Key::Interface ? !ui : ui && session.shows == before;
            draw();
            continue;
        }
        switch (key) {
            case PlayTerminal::Key::Up: cursor.y = std::max(0, cursor.y - 1); break;
            case PlayTerminal::Key::Down: cursor.y = std::min(session.Height() - 1, cursor.y + 1); break;
            case PlayTerminal::Key::Left: cursor.x = std::max(0, cursor.x - 1); break;
            case PlayTerminal::Key::Right: cursor.x = std::min(session.Width() - 1, cursor.x + 1); break;
            case PlayTerminal::Key::Tap: command = {PlayInput::Kind::Tap, cursor.x, cursor.y, 0.0, {}}; break;
            case PlayTerminal::Key::Hint: command.kind = PlayInput::Kind::Hint; break;
            case PlayTerminal::Key::Siren: command.kind = PlayInput::Kind::Siren; break;
            case PlayTerminal::Key::Restart: command.kind = PlayInput::Kind::Restart; break;
            case PlayTerminal::Key::Wait: command = {PlayInput::Kind::Wait, 0, 0, 1.0, {}}; break;
            case PlayTerminal::Key::Quit:
            case PlayTerminal::Key::End: return session.Finish();
            case PlayTerminal::Key::Interface:
            case PlayTerminal::Key::None: continue;
        }
        if (command.kind != PlayInput::Kind::None && !run([&] { return session.Apply(command); })) break;
        draw();
    }
    out << "\n";
    return session.Finish();
}

}  // namespace

bool PlayCommand::TryParse(const std::vector<std::string>& args, Arguments& out, std::string& error) {
    bool level = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--data" || arg == "--device" || arg == "--ads") {
            if (i + 1 >= args.size() || args[i + 1].empty()) {
                error = arg + " needs a value";
                return false;
            }
            (arg == "--data" ? out.data : arg == "--device" ? out.device : out.ads) = args[++i];
            continue;
        }
        if (arg == "--game-server") {
            out.gameServer = true;
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            out.help = true;
            continue;
        }
        if (arg == "--clock") {
            Quorvik::Engine::DateTime at;
            if (i + 1 >= args.size() || !PlayClock::TryParseTime(args[i + 1], at)) {
                error = std::string("--clock needs ") + PlayClock::TimeUsage +
                        (i + 1 < args.size() ? ": " + args[i + 1] : std::string());
                return false;
            }
            out.clock = at;
            ++i;
            continue;
        }
        if (level || (arg.size() > 1 && arg[0] == '-' && !std::isdigit(static_cast<unsigned char>(arg[1])))) {
            error = "unknown argument: " + arg;
            return false;
        }
        if (!PlayInput::TryLevel(arg, out.level)) {
            error = "the level is not a number from 1 on: " + arg;
            return false;
        }
        level = true;
    }
    return true;
}

int PlayCommand::Run(const Arguments& arguments, std::istream& in, std::ostream& out, std::ostream& err, bool terminal) {
    Options options;
    options.data = arguments.data;
    options.device = arguments.device;
    // Stops, and gives the SDK back its built-in configuration, after the program has shut down.
    PlayGameServer gameServer;
    if (std::string reason; arguments.gameServer && !gameServer.Start(reason)) {
        err << reason << "\n";
        return PlayStatus::NoLevel;
    }
    // Every frame tells the alerts that came on screen and the links and mails opened.
    PlayAlerts::Reset();
    PlayLinks::Reset();
    auto frames = std::make_shared<PlayClock::Frames>(1.0 / FramesPerSecond);
    PlayClock::Start(arguments.clock, frames);
    Program::Boot(options, frames, [&out] {
        PlayAlerts::Take(out);
        PlayLinks::Take(out);
    });
    // The console is play's board: what the store's opening found is said here.
    if (const std::string report = Program::StoreReport(); !report.empty()) err << report << "\n";
    Scenes::ClearManagers();
    PlayVerbs::RegisterAll();
    int status = PlayStatus::NoLevel;
    // Another run holds the folder: this one ends before the game starts, so that none of its
    // files (the store, the SDKs' queues) is written under the holder.
    if (const auto refused = Vantor::Prefs::Refused(); refused.kind == Vantor::Prefs::Refusal::Kind::InUse) {
        err << SavesFail(refused.reason) << "\n";
    } else {
        Session session(arguments, out, terminal);
        PlayAdvertisement::Out() = &out;
        PlayAdvertisement::AdsFile() = arguments.ads;
        std::string reason;
        if (!session.Start(reason)) {
            if (!session.Failure()) err << reason << "\n";
        } else {
            status = terminal ? RunCursor(session, out) : RunLines(session, in, out);
        }
        if (session.Failure()) {
            err << *session.Failure() << "\n";
            status = PlayStatus::NoLevel;
        }
    }
    PlayAdvertisement::Out() = nullptr;
    PlayAdvertisement::AdsFile().clear();
    Vantor::Player::Quit(0);
    Program::Shutdown(status);
    PlayClock::Stop();
    PlayAlerts::Reset();
    Scenes::ClearManagers();
    // The services' fakes answer as play scripted them only during the run: a later start in
    // this process meets them as shipped (no Firebase, no attribution answers, no scripted ad answers).
    Vantor::FirebaseFake::Instance().Reset();
    Vantor::AdjustFake::Instance().Reset();
    PlayAdvertisement::ClearScripts();
    return status;
}

int PlayCommand::Main(const std::vector<std::string>& args) {
    Arguments arguments;
    std::string error;
    if (!TryParse(args, arguments, error)) {
        std::cerr << "trevalo play: " << error << "\n";
        return PlayStatus::NoLevel;
    }
    if (arguments.help) {
        std::cout << Options::Usage();
        return 0;
    }
    const bool terminal = isatty(STDIN_FILENO) && isatty(STDOUT_FILENO);
    // The board is the output: the developer log stays off the console (its errors still
    // explain a level that does not load).
    Vantor::Debug::SetConsoleWriter([](const std::string&) {});
    const int status = Run(arguments, std::cin, std::cout, std::cerr, terminal);
    Vantor::Debug::SetConsoleWriter(nullptr);
    return status;
}

}  // namespace Trevalo
