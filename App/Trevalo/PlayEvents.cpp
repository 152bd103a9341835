/*
 * Answers the `events` command by finding the publisher's tracker among the SDK's active analytics
 * trackers, then listing its waiting records and its send state without altering them.
 */
#include "App/Trevalo/PlayEvents.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "App/Trevalo/PlayVerbs.h"
#include "Pelvane/Analytics/Analytics.h"
#include "Pelvane/Analytics/PelvaneAnalyticsTracker.h"
#include "Pelvane/SDK.h"

namespace Trevalo {
namespace {

using Pelvane::Analytics::PelvaneAnalyticsTracker;

// Idle leaves the switch for the shared return, so a value outside the listed states also reads as
// "idle".
const char* StateText(PelvaneAnalyticsTracker::SendState state) {
    switch (state) {
        case PelvaneAnalyticsTracker::SendState::WaitingForInitCall: return "waiting for the init call";
        case PelvaneAnalyticsTracker::SendState::Batching: return "waiting to send a batch";
        case PelvaneAnalyticsTracker::SendState::Sending: return "sending";
        case PelvaneAnalyticsTracker::SendState::WaitingToRetry: return "waiting to retry";
        case PelvaneAnalyticsTracker::SendState::Idle: break;
    }
    return "idle";
}

void Events(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    std::ostream& out = context.out;
    if (args.size() != 1) {
        out << "Bad events command, use events\n";
        return;
    }
    std::shared_ptr<PelvaneAnalyticsTracker> tracker;
    // The assignment inside the condition keeps the first tracker of the right type. A failed cast
    // stores null, so null after the loop means none was found.
    for (const auto& active : Pelvane::SDK::Analytics().ActiveTrackers())
        if ((tracker = std::dynamic_pointer_cast<PelvaneAnalyticsTracker>(active))) break;
    if (!tracker) {
        out << "The publisher analytics has not started\n";
        return;
    }
    for (const auto& stat : tracker->Events()) {
        out << (stat.WarningEvent ? std::string("-") : std::to_string(stat.Id)) << " " << stat.Name.value_or("") << "\n";
        // A missing, non-object or empty payload gets no second line.
        if (!stat.Payload || !stat.Payload->is_object() || stat.Payload->empty()) continue;
        // A copy, so the placeholder written below never reaches the queued record.
        Pelvane::JSON::Json shown = *stat.Payload;
        // The queue's load takes real time: the record keeps it, the listing names it, so a
        // script prints the same on any machine.
        if (stat.WarningEvent && stat.Name == std::optional<std::string>("BinaryQueueLoaded") && shown.contains("time"))
            shown["time"] = "LOAD_TIME";
        out << "  " << Pelvane::JSON::Serialize(shown) << "\n";
    }
    // The count includes warning records: two numbered events and one "-" record print "3
    // waiting".
    out << tracker->Events().size() << " waiting, " << StateText(tracker->State()) << "\n";
}

}  // namespace

void PlayEvents::Register() { PlayVerbs::Add("events", "events", Events); }

}  // namespace Trevalo
