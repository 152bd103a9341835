/*
 * Turns the words of the `tracker` verb into calls on the game's analytics tracker. Verb finds the
 * tracker anew for each command, Run matches the operation and its exact word count, and the
 * accepted words are echoed back. Exit, finish and hint take the level from what LevelStats has
 * cached, so they describe the level entered last and need a `level start` before them to name
 * one.
 */
#include "App/Trevalo/PlayTracker.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "App/Trevalo/PlayVerbs.h"
#include "Assets/Packages/Ondrel/OndrelManager.h"
#include "QX/Analytics/BasicEventTracker.h"
#include "QX/Analytics/LevelStats.h"
#include "QX/Analytics/LevelStatsTracker.h"
#include "Vantor/Core/SceneObject.h"

namespace Trevalo {
namespace {

using QX::Analytics::Text;

constexpr const char* Usage =
    "Tracker needs level start ID POSITION PLACEMENT [STATE], level exit, level finish RESULT, level restart, "
    "level pause, level resume, hint TYPE, reached N, button NAME, session start COUNT TYPE or "
    "revenue FORMAT R [CURRENCY] [MEDIATION]\n";

// Null when the scene object, its manager component or the manager's tracker is absent; Verb tests
// for this before it looks at the words.
QX::Analytics::BasicEventTracker* Tracker() {
    Vantor::SceneObject* object = Vantor::SceneObject::Find("OndrelManager");
    auto* manager = object != nullptr ? object->GetComponent<Quorvik::Third::OndrelManager>() : nullptr;
    return manager != nullptr ? manager->AnalyticsTracker() : nullptr;
}

// The text must be used up entirely, so "12a" fails, while a negative such as "-4" passes.
bool TryInt(const std::string& text, int32_t& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// The parser accepts "inf" and "nan", hence the finite test. "0" passes and "-0.5" does not.
bool TryRevenue(const std::string& text, double& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out) && out >= 0.0;
}

// The level operations name the open level by what it was entered with.
struct Open {
    Text id, position, placement;
};
Open OpenLevel(QX::Analytics::BasicEventTracker& tracker) {
    auto* stats = tracker.GetComponent<QX::Analytics::LevelStats>();
    // Without the stats component the three texts keep their default value, and the event is still
    // made from them.
    if (stats == nullptr) return {};
    return {stats->CachedLevelId(), stats->CachedPosition(), stats->CachedPlacement()};
}

// Runs the operation; false when the words name none.
bool Run(const std::vector<std::string>& args, QX::Analytics::BasicEventTracker& tracker) {
    const size_t n = args.size();
    const std::string op = n >= 2 ? args[1] : "";
    const std::string what = n >= 3 ? args[2] : "";
    // Null when the level stats tracker is of another type, so it must be tested before the
    // restart, pause and resume calls.
    auto* stats = dynamic_cast<QX::Analytics::LevelStatsTracker*>(tracker.LevelStatsTracker());
    // The count includes "tracker" itself: six words give id, position and placement, and a
    // seventh adds the state.
    if (op == "level" && what == "start" && (n == 6 || n == 7)) {
        tracker.LevelStartEvent(args[3], args[4], args[5], n == 7 ? Text(args[6]) : std::nullopt).Track();
        return true;
    }
    if (op == "level" && what == "exit" && n == 3) {
        const Open open = OpenLevel(tracker);
        tracker.LevelExitEvent(open.id, open.position, open.placement).Track();
        return true;
    }
    if (op == "level" && what == "finish" && n == 4) {
        const Open open = OpenLevel(tracker);
        tracker.LevelFinishEvent(open.id, open.position, args[3], open.placement).Track();
        return true;
    }
    if (op == "level" && (what == "restart" || what == "pause" || what == "resume") && n == 3) {
        if (stats == nullptr) return true;
        if (what == "restart") stats->OnLevelRestart();
        else if (what == "pause") stats->OnLevelPause();
        else stats->OnLevelResume();
        return true;
    }
    if (op == "hint" && n == 3) {
        tracker.HintUseEvent(OpenLevel(tracker).id, args[2]).Track();
        return true;
    }
    // Shared by the two operations that take a number. A word that is not one fails the condition,
    // and the command falls through to the usage line.
    int32_t number = 0;
    if (op == "reached" && n == 3 && TryInt(args[2], number)) {
        tracker.TrackLevelReachedIfNecessary(number);
        return true;
    }
    if (op == "button" && n == 3) {
        tracker.ButtonTapEvent(args[2]).Track();
        return true;
    }
    if (op == "session" && what == "start" && n == 5 && TryInt(args[3], number)) {
        tracker.SessionStartEvent(number, args[4]).Track();
        return true;
    }
    double revenue = 0.0;
    // The optional words go by position: four words give format and amount, the fifth is the
    // currency and the sixth the mediation. A mediation can therefore be given only after a
    // currency.
    if (op == "revenue" && n >= 4 && n <= 6 && TryRevenue(args[3], revenue)) {
        QX::Analytics::AdShowInfo info;
        info.Revenue = revenue;
        info.AdFormat = args[2];
        info.Currency = n >= 5 ? Text(args[4]) : std::nullopt;
        info.Mediation = n >= 6 ? Text(args[5]) : std::nullopt;
        info.Placement = std::string("play");
        tracker.TrackRevenue(info);
        return true;
    }
    return false;
}

void Verb(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    QX::Analytics::BasicEventTracker* tracker = Tracker();
    if (tracker == nullptr) {
        context.out << "No analytics tracker in the game\n";
        return;
    }
    if (!Run(args, *tracker)) {
        context.out << Usage;
        return;
    }
    // The echo leaves out the verb itself: `tracker reached 5` answers "Tracked reached 5".
    std::string line = "Tracked";
    for (size_t i = 1; i < args.size(); ++i) line += " " + args[i];
    context.out << line << "\n";
}

}  // namespace

void PlayTracker::Register() { PlayVerbs::Add("tracker", "tracker OP ARGS", Verb); }

}  // namespace Trevalo
