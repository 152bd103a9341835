/*
 * Collects what two event sources send and what the fake attribution SDK records, and prints what
 * is new each time the `analytics` verb runs. The callback given to Scenes resets the record and
 * the fake, subscribes and imports a settings bundle. From then on the handlers append lines to
 * one static record, which the verb prints and empties.
 */
#include "App/Trevalo/PlayAnalytics.h"

#include <ostream>
#include <string>
#include <vector>

#include "App/Trevalo/PlayFirebase.h"
#include "App/Trevalo/PlayVerbs.h"
#include "App/Trevalo/Scenes.h"
#include "Assets/Packages/Adjust/Runtime/AdjustSetting.h"
#include "Runtime/Engine/Events/EventGlobal.h"
#include "Runtime/Engine/Setting/ISettingBundle.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Vantor/Services/Adjust/AdjustFake.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::EventData;

struct Record {
    std::vector<std::string> lines;
    size_t adjustSeen = 0;
    Vantor::EventHandle actions, users;
};
Record& Seen() {
    static Record record;
    return record;
}

std::string Line(const EventData& data) {
    std::string line = "bus " + data.Name();
    for (const auto& [name, value] : data.EnumerateRaws()) line += " " + name + "=" + value;
    return line;
}

// The attribution switched on for play: a test token in place of the shipped placeholder.
class PlayAdjustBundle : public Quorvik::Engine::ISettingBundle {
public:
    std::string SourceBundle() const override { return "play"; }
    int32_t PriorityBundle() const override { return 1000; }
    bool TryBundleJson(const std::string& key, std::string& json) const override {
        // Answers this one key; for another key it returns false and leaves json untouched.
        if (key != "adjust_config") return false;
        json = std::string(R"({"enableSdk":true,"appToken":")") + PlayAnalytics::TestToken + "\"}";
        return true;
    }
};

void Analytics(const std::vector<std::string>& args, PlayVerbs::Context& context) {
    std::ostream& out = context.out;
    if (args.size() != 1) {
        out << "Bad analytics command, use analytics\n";
        return;
    }
    Record& record = Seen();
    for (const auto& line : record.lines) out << line << "\n";
    record.lines.clear();
    const auto calls = Vantor::AdjustFake::Instance().Calls();
    // Calls are counted, not removed: with five calls and adjustSeen at 3, indexes 3 and 4 are
    // printed.
    for (size_t i = std::min(record.adjustSeen, calls.size()); i < calls.size(); ++i) {
        const auto& call = calls[i];
        if (call.name == "TrackEvent") out << "adjust " << call.argument << "\n";
        else out << "adjust " << call.name << (call.argument.empty() ? "" : " " + call.argument) << "\n";
    }
    record.adjustSeen = calls.size();
    PlayFirebase::Lines(out);
}

}  // namespace

void PlayAnalytics::Register() {
    Scenes::AddManagers([](Vantor::Transform*) {
        Record& record = Seen();
        record.lines.clear();
        Vantor::AdjustFake::Instance().Reset();
        // Goes with the fake's reset: a count kept from an earlier run would skip that many calls
        // of the new one.
        record.adjustSeen = 0;
        Vantor::AdjustFake::Instance().ScriptAdid({std::string(TestId), 2});
        Vantor::AdjustFake::Instance().ScriptAttribution(
            {std::optional<Vantor::AdjustFake::Attribution>(Vantor::AdjustFake::Attribution{"Organic", ""}), 2});
        // The handle lives in the static record, so when the callback runs again a valid handle
        // prevents a second subscription, which would write each event twice.
        if (!record.actions.Valid())
            record.actions = Quorvik::Engine::EventGlobal::OnSend.Add([](const EventData& data) { Seen().lines.push_back(Line(data)); });
        if (!record.users.Valid())
            record.users = Quorvik::Engine::EventUserAsset::OnSend.Add([](const EventData& data) { Seen().lines.push_back(Line(data)); });
        Quorvik::Third::AdjustSetting* settings = nullptr;
        // With no setting system or no such setting, the import is skipped and the rest of the
        // setup stands.
        if (Quorvik::Engine::SettingGlobal::Instance() != nullptr &&
            Quorvik::Engine::SettingGlobal::Is<Quorvik::Third::AdjustSetting>(settings) && settings != nullptr)
            settings->ImportBundle(PlayAdjustBundle());
    });
    PlayVerbs::Add("analytics", "analytics", Analytics);
}

}  // namespace Trevalo
