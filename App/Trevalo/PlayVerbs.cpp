/*
 * Keeps the registry of play's verbs and view drawers in two process-wide lists. RegisterAll
 * empties both and lets each feature add its own; after that a command is looked up with Find and
 * its handler called, while DrawViews runs the drawers in the order they were added. Lookups are
 * linear and go by exact name.
 */
#include "App/Trevalo/PlayAnalytics.h"
#include "App/Trevalo/PlaySupport.h"
#include "App/Trevalo/PlayFirebase.h"
#include "App/Trevalo/PlayVerbs.h"

#include <algorithm>
#include <utility>

#include "App/Trevalo/GarageVerbs.h"
#include "App/Trevalo/PlayAway.h"
#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayDaily.h"
#include "App/Trevalo/PlaySeason.h"
#include "App/Trevalo/PlayTasks.h"
#include "App/Trevalo/PlayWheel.h"
#include "App/Trevalo/PlayHardmode.h"
#include "App/Trevalo/PlayMenu.h"
#include "App/Trevalo/PlayMonthly.h"
#include "App/Trevalo/PlayNotifications.h"
#include "App/Trevalo/PlayPrivacy.h"
#include "App/Trevalo/PlayRecord.h"
#include "App/Trevalo/PlayDefeat.h"
#include "App/Trevalo/PlayEvents.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/PlayLobby.h"
#include "App/Trevalo/PlayRace.h"
#include "App/Trevalo/PlayAdvertisement.h"
#include "App/Trevalo/PlayShop.h"
#include "App/Trevalo/PlayTracker.h"
#include "App/Trevalo/PlayType.h"

namespace Trevalo {
namespace {

struct Verb {
    std::string name;
    std::string usage;
    PlayVerbs::Handler handler;
};

std::vector<Verb>& Verbs() {
    // Built on the first call, so a verb can be added at any time without depending on the order
    // in which statics are set up.
    static std::vector<Verb> verbs;
    return verbs;
}

std::vector<PlayVerbs::Drawer>& Drawers() {
    static std::vector<PlayVerbs::Drawer> drawers;
    return drawers;
}

}  // namespace

PlayVerbs::Handler PlayVerbs::Bare(std::string verb, Handler handler) {
    return [verb = std::move(verb), handler = std::move(handler)](const std::vector<std::string>& args, Context& context) {
        // The verb counts as the first word: {"shop"} has size 1 and runs, {"shop", "x"} is
        // refused.
        if (args.size() != 1) {
            context.out << verb << " takes nothing\n";
            return;
        }
        handler(args, context);
    };
}

void PlayVerbs::Add(std::string verb, std::string usage, Handler handler) {
    auto& verbs = Verbs();
    auto found = std::find_if(verbs.begin(), verbs.end(), [&](const Verb& v) { return v.name == verb; });
    // Adding a known name replaces its usage and handler in place, so names stay unique and the
    // verb keeps its position in Usage and Names.
    if (found != verbs.end()) {
        found->usage = std::move(usage);
        found->handler = std::move(handler);
        return;
    }
    verbs.push_back({std::move(verb), std::move(usage), std::move(handler)});
}

const PlayVerbs::Handler* PlayVerbs::Find(std::string_view verb) {
    // The pointer leads into the list: adding a new verb may move the entries and Clear destroys
    // them, so it should not be kept across either.
    for (const auto& v : Verbs())
        if (v.name == verb) return &v.handler;
    return nullptr;
}

std::string PlayVerbs::Usage() {
    std::string text;
    // The separator goes before every usage but the first: "garage" and "buy ID" give "garage, buy
    // ID".
    for (const auto& v : Verbs()) text += (text.empty() ? "" : ", ") + v.usage;
    return text;
}

std::vector<std::string> PlayVerbs::Names() {
    std::vector<std::string> names;
    for (const auto& v : Verbs()) names.push_back(v.name);
    return names;
}

void PlayVerbs::Clear() {
    Verbs().clear();
    Drawers().clear();
}

void PlayVerbs::AddDrawer(Drawer drawer) {
    // An empty function is dropped here, because calling it in DrawViews would throw.
    if (drawer) Drawers().push_back(std::move(drawer));
}

void PlayVerbs::DrawViews(std::ostream& out) {
    // A drawer must not add or clear drawers while it runs, as that would invalidate this loop.
    for (const Drawer& drawer : Drawers()) drawer(out);
}

void PlayVerbs::RegisterAll() {
    // Verbs replace themselves when added again but drawers pile up, so without this a second call
    // would print their views twice.
    Clear();
    // Each feature's terminal registers its verbs and scene managers here, one line each; the
    // shared verbs first, as features add to them.
    PlayClock::Register();
    PlayAway::Register();
    PlayRecord::Register();
    PlayType::Register();
    PlayAnalytics::Register();
    PlaySupport::Register();
    PlayFirebase::Register();
    RegisterInterfaceVerbs();
    RegisterGarageVerbs();
    PlayShop::Register();
    PlayAdvertisement::Register();
    PlayTracker::Register();
    PlayLobby::Register();
    PlayDefeat::Register();
    PlayEvents::Register();
    PlayDaily::Register();
    PlayRace::Register();
    PlaySeason::Register();
    PlayWheel::Register();
    PlayTasks::Register();
    PlayHardmode::Register();
    PlayMonthly::Register();
    PlayMenu::Register();
    PlayNotifications::Register();
    PlayPrivacy::Register();
}

}  // namespace Trevalo
