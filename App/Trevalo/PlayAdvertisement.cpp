/*
 * Gives a play session its ads command and its printed ad events, on top of fake ad networks.
 * Register installs the log and the command and adds a scene step that prepares the ads, imports
 * the optional ads file and creates the manager; AwaitStart then lets frames run until the SDK is
 * ready. Commands change the fakes' answer tables or ask the manager and controller for ads,
 * running frames until a callback answers. The output stream, the file path and the log switch are
 * function-local statics that last as long as the process, so values set for one run carry over
 * into the next.
 */
#include "App/Trevalo/PlayAdvertisement.h"

#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/PlayVerbs.h"
#include "App/Trevalo/Scenes.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <cmath>
#include <memory>
#include <set>

#include "Assets/Packages/Ondrel/OndrelController.h"
#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "QX/Ads/AdUnits.h"
#include "QX/Utilities/ILogger.h"
#include "QX/Utilities/LogProvider.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Setting/ISettingBundle.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Values/EnumUtils.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Services/Mediation/ApsFake.h"
#include "Vantor/Services/Mediation/MediationNetworkFake.h"
#include "Vantor/Services/Mediation/MobileAdsFake.h"
#include "Vantor/Services/Mediation/OdeeoFake.h"

namespace Trevalo {

using Quorvik::Engine::EnumUtils;
using Quorvik::Third::OndrelController;

namespace {

std::string Number(double value) { return Quorvik::Engine::StringExtension::ExtToString(value); }
// A float in its own shortest form: widened to double it would print the digits of its binary value.
std::string Number(float value) { return Quorvik::Engine::StringExtension::ExtToString(value); }

// Looks the manager up by the name Register creates it under, so the two strings must stay equal.
// The result is null before the scene step has run, and it should not be kept while frames run,
// because a game restart destroys the object.
PlayOndrelManager* Manager() {
    Vantor::SceneObject* object = Vantor::SceneObject::Find("OndrelManager");
    return object != nullptr ? object->GetComponent<PlayOndrelManager>() : nullptr;
}

// The answer tables of the three fake networks, which the fakes own. Callers write to all of them
// alike, so they need not know which network serves a unit.
std::vector<Vantor::AdScriptTable*> Fakes() {
    return {&Vantor::MediationNetworkFake::Max()->Scripts(), &Vantor::OdeeoFake::Instance().Scripts(),
            &Vantor::MobileAdsFake::Instance().Scripts()};
}

// Every unit of the registry, in its lists' order.
template <class Visit>
void EachUnit(QX::Ads::AdUnits& units, Visit visit) {
    // A null entry is handed on as a null pointer, so every visitor has to check for it. A list
    // added to the registry must be added here too, or its units are missing from the listing,
    // from the script command's unit check and from the start-up wait.
    for (const auto* list : {&units.MainInterstitial, &units.ReserveInterstitial, &units.SecondInterstitial,
                             &units.PostbidInterstitial})
        for (const auto& unit : *list) visit(unit.get());
    for (const auto* list : {&units.MainRewardedAd, &units.ReserveRewardedAd, &units.PostbidRewarded})
        for (const auto& unit : *list) visit(unit.get());
    for (const auto& unit : units.Banner) visit(unit.get());
    for (const auto& unit : units.AppOpen) visit(unit.get());
    for (const auto& unit : units.AudioAds) visit(unit.get());
}

void ListUnits(OndrelController& controller, std::ostream& out) {
    out << "Ads stage " << EnumUtils::Name(controller.InitializationStage()) << "\n";
    auto* units = controller.AdUnits();
    // Before the units are built there is only the stage line to show.
    if (units == nullptr) return;
    EachUnit(*units, [&out](QX::Ads::Providers::IAdUnit* unit) {
        if (unit == nullptr) return;
        // Each of these three may be absent: without settings the provider prints as "Unknown",
        // and without a loaded ad or a past failure the revenue or reason prints as "none". A
        // loaded ad may also lack a revenue, which prints "none" and not 0.
        auto settings = unit->Settings();
        auto details = unit->LoadedAdDetails();
        auto failure = unit->LastFailure();
        out << "Unit " << unit->AdUnitId() << " " << EnumUtils::Name(unit->Type()) << " "
            << EnumUtils::Name(unit->Channel()) << " " << (settings ? EnumUtils::Name(settings->Provider) : "Unknown")
            << " " << EnumUtils::Name(unit->Status()) << " revenue "
            << (details && details->Revenue ? Number(*details->Revenue) : std::string("none")) << " failure "
            << (failure ? EnumUtils::Name(failure->Reason) : std::string("none")) << "\n";
    });
    // Audio units get a second line for the rectangle of their icon, asked from the fake and not
    // from the unit; a unit with no icon placed prints "none".
    for (const auto& audio : units->AudioAds) {
        if (!audio) continue;
        auto icon = Vantor::OdeeoFake::Instance().IconRect(audio->AdUnitId());
        out << "Audio icon " << audio->AdUnitId() << " ";
        if (icon)
            out << Number(icon->x) << " " << Number(icon->y) << " " << Number(icon->width) << "x" << Number(icon->height) << "\n";
        else
            out << "none\n";
    }
}

// The early-interstitials plug-in: the level against its stages, and each early unit's floor.
void ListEarly(OndrelController& controller, std::ostream& out) {
    auto* plugin = controller.EarlyIntersPlugin();
    if (plugin == nullptr) {
        out << "Early interstitials none\n";
        return;
    }
    // Keeps a missing floor apart from a floor of 0: the first prints "none", the second the
    // number.
    auto floor = [](const std::optional<double>& value) { return value ? Number(*value) : std::string("none"); };
    const auto& config = plugin->Config();
    // GetStage gives null when no stage fits the current level. With a stage whose MaxLevel is 20
    // the line says "stage below 20", otherwise "stage none".
    const auto* stage = config.GetStage(plugin->CurrentLevel());
    out << "Early interstitials level " << plugin->CurrentLevel() << " activation " << config.ActivationLevel << " stage "
        << (stage ? "below " + std::to_string(stage->MaxLevel) : std::string("none")) << " floor "
        << floor(plugin->ComputeEarlyUnitsPriceFloor()) << "\n";
    for (const auto& [unit, state] : plugin->UnitStates())
        out << "Early unit " << unit->AdUnitId() << " multiplier " << Number(state.Multiplier) << " floor "
            << floor(state.PriceFloor()) << "\n";
}

// `ads log on`: the ad SDK's debug lines, each as the SDK wrote it, to play's output.
class PlayAdsLog : public QX::Utilities::ILogger {
public:
    static bool& Enabled() {
        static bool enabled = false;
        return enabled;
    }
    // The initialiser of a local static runs once in a process, so calling Register again adds no
    // second logger, which would print each line twice.
    static void Install() {
        static const bool installed = [] {
            QX::Utilities::LogProvider::Shared().AddLogger(std::make_shared<PlayAdsLog>());
            return true;
        }();
        (void)installed;
    }
    void Log(QX::Utilities::LogLevel, const QX::Utilities::LogCategory&, const std::string& message) override {
        // The logger stays registered after a run, so the switch and the stream are looked up for
        // each message; with no stream set the message is dropped. A line break is added only
        // where the message does not already end in one.
        std::ostream* out = PlayAdvertisement::Out();
        if (!Enabled() || out == nullptr) return;
        *out << "Ads log: " << message << (message.empty() || message.back() != '\n' ? "\n" : "");
    }
};

// Runs one request (`start` hands it the callback) until it answers, and prints "WHAT Completed",
// its failure reason, or "WHAT did not end".
void TellOutcome(PlayVerbs::Context& context, const std::string& what,
                 const std::function<void(QX::Ads::Providers::AdCallback)>& start) {
    // Shared with the callback: an answer after the wait gave up lands here, not on a gone frame.
    auto answer = std::make_shared<std::optional<QX::Ads::AdCallbackResult>>();
    start([answer](const QX::Ads::AdCallbackResult& result) { *answer = result; });
    // The outer optional tells the three endings apart below: still empty means that the wait gave
    // up, otherwise Success chooses between "Completed" and the name of the failure reason.
    context.until([answer] { return answer->has_value(); });
    context.out << what << " "
                << (!*answer ? std::string("did not end")
                    : (*answer)->Success ? std::string("Completed")
                                         : EnumUtils::Name((*answer)->Failure.Reason))
                << "\n";
}

// The documents of one file, as the settings read a configuration bundle's; what the import
// refuses is told on play's output, one line per document.
class AdsFileBundle : public Quorvik::Engine::ISettingBundle {
public:
    AdsFileBundle(std::string path, nlohmann::ordered_json documents)
        : path(std::move(path)), documents(std::move(documents)) {}
    std::string SourceBundle() const override { return "play --ads"; }
    int32_t PriorityBundle() const override { return 1000; }
    bool TryBundleJson(const std::string& key, std::string& json) const override {
        auto it = documents.find(key);
        if (it == documents.end()) return false;
        // Noted before the shape is checked, so a document refused for not being an object gets
        // that one line and is not listed again by TellUnread.
        asked.insert(key);
        if (!it->is_object()) {
            RefusedBundleJson(key, "not a JSON object");
            return false;
        }
        json = it->dump();
        return true;
    }
    void RefusedBundleJson(const std::string& key, const std::string& why) const override {
        if (std::ostream* out = PlayAdvertisement::Out())
            *out << "Ads file <" << path << "> document <" << key << "> not taken: " << why << "\n";
    }
    // Documents under keys no ad setting reads.
    void TellUnread() const {
        // Only meaningful after ImportBundle has run with this bundle: the asked set is filled by
        // its lookups, and before them each document would be reported as unread.
        for (const auto& [key, value] : documents.items())
            if (!asked.contains(key)) RefusedBundleJson(key, "no ad setting reads this key");
    }

private:
    std::string path;
    nlohmann::ordered_json documents;
    // Mutable because the lookups that fill it are const, as the bundle interface demands.
    mutable std::set<std::string> asked;
};

// Deeper than any ad setting: the bound keeps every walk of the document (dump, decode) shallow.
constexpr int MaxAdsDepth = 64;

// Imports the file's documents into the ad settings; one line when it does not read, and the
// shipped documents stay.
void ImportAdsFile(const std::string& path) {
    // That is 1048576 bytes; a file of exactly this size is still read.
    constexpr std::uintmax_t MaxBytes = 1u << 20;
    std::ostream* out = PlayAdvertisement::Out();
    // Returns void, so that "return fail(...)" can report and leave in one statement. Each of
    // those exits comes before ImportBundle, which is why the settings are untouched whenever this
    // line is printed.
    auto fail = [&](const std::string& why) {
        if (out) *out << "Ads file <" << path << "> not read: " << why << "; the shipped ad settings stay\n";
    };
    // With an error_code the size query reports a missing file through the code where the plain
    // form would throw.
    std::error_code code;
    const auto size = std::filesystem::file_size(path, code);
    if (code) return fail("no such file");
    if (size > MaxBytes) return fail("larger than 1 MiB");
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    struct TooDeep {};
    nlohmann::ordered_json documents;
    // Two kinds of failure come out of the parser differently. Bad syntax gives a discarded value,
    // because the last argument turns the parser's own exceptions off; too much nesting is thrown
    // from the callback, which stops the parse at once, before a deep tree is built.
    try {
        documents = nlohmann::ordered_json::parse(
            text.str(),
            [](int depth, nlohmann::ordered_json::parse_event_t, nlohmann::ordered_json&) {
                if (depth > MaxAdsDepth) throw TooDeep{};
                return true;
            },
            false);
    } catch (const TooDeep&) {
        return fail("nested deeper than " + std::to_string(MaxAdsDepth));
    }
    // An array or a bare number is valid JSON but has no keys to look documents up by, so it is
    // refused as well.
    if (documents.is_discarded() || !documents.is_object()) return fail("not a JSON object");
    Quorvik::Third::OndrelSettings* settings = nullptr;
    // Is fills in the settings pointer when it succeeds, and the instance is checked first so that
    // it is not asked before the global settings exist.
    if (Quorvik::Engine::SettingGlobal::Instance() == nullptr ||
        !Quorvik::Engine::SettingGlobal::Is<Quorvik::Third::OndrelSettings>(settings))
        return fail("no ad settings loaded");
    const AdsFileBundle bundle(path, std::move(documents));
    settings->ImportBundle(bundle);
    bundle.TellUnread();
}

}  // namespace

// Passes the request to the base class with the callback wrapped, so the outcome is printed before
// the caller's own callback runs. The type's info is copied into the lambda because the answer can
// come after the types argument is gone. Only shown is printed; status goes on to the caller, and
// an empty callback is allowed.
void PlayOndrelManager::RewardWatch(const TypesInfo& types, const std::string& placement, RewardResult callback) {
    OndrelManagerProject::RewardWatch(types, placement, [info = types.Info(), callback](bool shown, bool status) {
        if (std::ostream* out = PlayAdvertisement::Out())
            *out << "Rewarded <" << info << "> " << (shown ? "shown" : "not shown") << "\n";
        if (callback) callback(shown, status);
    });
}

// The same wrapping for interstitials, whose callback carries just the shown flag.
void PlayOndrelManager::InterWatch(const TypesInfo& types, const std::string& placement, InterResult callback) {
    OndrelManagerProject::InterWatch(types, placement, [info = types.Info(), callback](bool shown) {
        if (std::ostream* out = PlayAdvertisement::Out())
            *out << "Interstitial <" << info << "> " << (shown ? "shown" : "not shown") << "\n";
        if (callback) callback(shown);
    });
}

// Prints the record and then hands it on unchanged. The base call must stay, or printing would
// replace the normal handling of revenue.
void PlayOndrelManager::IImpression_FireOnRevenue(Quorvik::Engine::AdvertisementManager* manager, const RevenueInfo& revenue) {
    if (std::ostream* out = PlayAdvertisement::Out())
        *out << "Revenue <" << revenue.adId << "> " << Number(revenue.value) << " " << revenue.currency << " "
             << revenue.mediation << "\n";
    OndrelManagerProject::IImpression_FireOnRevenue(manager, revenue);
}

// Answers false while any part is not there yet (manager, controller or units), so a caller can
// ask at any time, even before the ads start or during a restart.
bool PlayAdvertisement::Busy() {
    PlayOndrelManager* manager = Manager();
    OndrelController* controller = manager != nullptr ? manager->Instance() : nullptr;
    return controller != nullptr && controller->AdUnits() != nullptr && controller->IsAdsBusy();
}

// Lets frames run until the ads are ready, then a little longer for the first loads. It returns at
// once in a game without the manager, and prints one line if the ads did not start although the
// run is still going.
void PlayAdvertisement::AwaitStart(std::ostream& out, const std::function<void(const std::function<bool()>&)>& until) {
    if (Manager() == nullptr) return;
    // Found again at every look: a restart of the game (a failed save's popup) destroys the
    // manager and its controller while the frames run.
    const auto controller = [] {
        PlayOndrelManager* manager = Manager();
        return manager != nullptr ? manager->Instance() : nullptr;
    };
    const auto started = [&controller] {
        OndrelController* live = controller();
        return live != nullptr && live->InitializationStage() == QX::Ads::AdsInitializationStage::AllReady;
    };
    until(started);
    // Asked again because until returning does not say why it did: the condition may hold, or the
    // wait may have ended without it.
    if (started()) {
        // AllReady means the start-up loads have begun; their first answers come some frames
        // later. Waiting for them (a bounded number of frames: a unit that never answers does
        // not hold the prompt) lets a script's first show find what the networks gave.
        const auto loading = [&controller] {
            bool any = false;
            OndrelController* live = controller();
            // With the controller or its units gone nothing counts as loading, so a restart in the
            // middle ends the wait.
            if (auto* units = live != nullptr ? live->AdUnits() : nullptr)
                EachUnit(*units, [&any](QX::Ads::Providers::IAdUnit* unit) {
                    any = any || (unit != nullptr && unit->Status() == QX::Ads::Providers::AdUnitStatus::Loading);
                });
            return any;
        };
        // Two seconds' worth of frames at most, and none when no unit is loading. The units are
        // looked at before each step, so the wait ends as soon as the last one has answered, with
        // an ad or with a failure.
        for (int32_t frame = 0; frame < 2 * PlayCommand::FramesPerSecond && loading() && !Vantor::Player::stopped(); ++frame)
            Vantor::Player::Step(1);
        return;
    }
    // A stopped run says why elsewhere.
    if (Vantor::Player::stopped()) return;
    OndrelController* live = controller();
    out << "Ads did not start: stage " << (live ? EnumUtils::Name(live->InitializationStage()) : std::string("none")) << "\n";
}

void PlayAdvertisement::Register() {
    PlayAdsLog::Install();
    // The switch outlives a run, so each registration starts with the log off.
    PlayAdsLog::Enabled() = false;
    // The order inside matters: the import comes after the ads are prepared and before the manager
    // is created, so the manager starts with the file's documents already in the settings. The
    // path is read when this step runs, not when it is added.
    Scenes::AddManagers([](Vantor::Transform* managers) {
        Scenes::PrepareAds();
        if (!PlayAdvertisement::AdsFile().empty()) ImportAdsFile(PlayAdvertisement::AdsFile());
        Vantor::SceneObject::Create("OndrelManager", managers)->AddComponent<PlayOndrelManager>();
    });
    PlayVerbs::Add(
        "ads", "ads [none|loaded|script UNIT fill R|nofill|offline|never|dismiss|showfail|show TYPE|audio|appopen|cheat CODE|log on|off]",
        [](const std::vector<std::string>& args, PlayVerbs::Context& context) {
            // Looked up afresh for each command, as a restart between two commands leaves older
            // pointers dangling.
            PlayOndrelManager* manager = Manager();
            OndrelController* controller = manager != nullptr ? manager->Instance() : nullptr;
            if (controller == nullptr) {
                context.out << "No ad SDK in the game\n";
                return;
            }
            // args[0] is the verb itself, so a bare "ads" has size 1 and prints the listing. Most
            // branches below also check the exact count, so "ads loaded now" matches none of them
            // and ends at the help line.
            const std::string what = args.size() >= 2 ? args[1] : "";
            if (args.size() == 1) {
                ListUnits(*controller, context.out);
                ListEarly(*controller, context.out);
                context.out << "Lifetime watches interstitial " << controller->LifetimeInterstitialWatchCount()
                            << " rewarded " << controller->LifetimeRewardedAdsWatchCount() << "\n";
                return;
            }
            if (what == "cheat" && args.size() >= 3) {
                std::string code;
                // Puts a code with spaces together again, with one space between words: "ads cheat
                // add 5" gives "add 5".
                for (std::size_t i = 2; i < args.size(); ++i) code += (i > 2 ? " " : "") + args[i];
                const bool done = controller->Cheat(code);
                // The result is already known, but it is printed after three frames, so whatever
                // those frames print comes before it.
                context.frames(3);
                context.out << "Cheat <" << code << ">: " << (done ? "True" : "False") << "\n";
                return;
            }
            if (what == "log" && args.size() == 3 && (args[2] == "on" || args[2] == "off")) {
                PlayAdsLog::Enabled() = args[2] == "on";
                context.out << "Ads log " << args[2] << "\n";
                return;
            }
            if (what == "appopen" && args.size() == 2) {
                TellOutcome(context, "App-open ad", [controller](QX::Ads::Providers::AdCallback done) {
                    controller->ShowAppOpenAd(std::string("play"), std::move(done));
                });
                return;
            }
            if ((what == "none" || what == "loaded") && args.size() == 2) {
                // The networks stop (or go back to) answering every unit not scripted.
                Vantor::AdScript script;
                script.kind = what == "none" ? Vantor::AdScript::Kind::NoFill : Vantor::AdScript::Kind::Fill;
                for (auto* fake : Fakes()) fake->SetDefault(script);
                if (what == "none") {
                    // The new default only decides answers still to come. Ads already loaded have
                    // to be taken away as well, or the next show would still find one.
                    Vantor::MediationNetworkFake::Max()->WithdrawAds();
                    // AdMob never takes an ad back: its units give theirs up and load none.
                    if (auto* units = controller->AdUnits())
                        EachUnit(*units, [](QX::Ads::Providers::IAdUnit* unit) {
                            if (unit && unit->Settings() &&
                                unit->Settings()->Provider == QX::Ads::Providers::AdsProviderId::AdMob)
                                unit->Burn();
                        });
                } else {
                    // Interstitial and rewarded loads are asked for again in each channel; banner,
                    // app-open and audio units are not asked here.
                    for (auto channel : {QX::Ads::AdChannel::Main, QX::Ads::AdChannel::Reserve, QX::Ads::AdChannel::Postbid}) {
                        controller->LoadInterstitial(channel);
                        controller->LoadRewarded(channel);
                    }
                }
                context.frames(3);
                context.out << (what == "loaded" ? "Ads load again\n" : "No ad loads\n");
                return;
            }
            if (what == "script") {
                Vantor::AdScript script;
                double revenue = 0.0;
                // TryParseKind writes the kind into the script, and the kind decides the length:
                // "ads script U fill 0.02" has five words, "ads script U nofill" four. A fill
                // without its revenue, or another kind with a number after it, is refused.
                const bool kind = args.size() >= 4 && Vantor::AdScript::TryParseKind(args[3], script.kind);
                const bool fill = kind && script.kind == Vantor::AdScript::Kind::Fill;
                bool valid = kind && args.size() == (fill ? 5u : 4u);
                if (valid && fill) {
                    const std::string& text = args[4];
                    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), revenue);
                    // from_chars also reads "inf" and "nan", so being finite is checked apart from
                    // the syntax; the end check refuses trailing text such as "0.02x".
                    valid = ec == std::errc() && end == text.data() + text.size() && std::isfinite(revenue) && revenue >= 0.0;
                    script.revenue = revenue;
                }
                if (!valid) {
                    context.out << "Ads script needs UNIT and fill R (USD, 0 or more), nofill, offline, never, dismiss "
                                   "or showfail\n";
                    return;
                }
                // Checked against the registry, because a mistyped unit would otherwise be
                // scripted and confirmed with no effect. Before the units are built no name is
                // known, so each is refused.
                bool known = false;
                if (auto* units = controller->AdUnits())
                    EachUnit(*units, [&](QX::Ads::Providers::IAdUnit* unit) {
                        known = known || (unit != nullptr && unit->AdUnitId() == args[2]);
                    });
                if (!known) {
                    context.out << "No ad unit <" << args[2] << ">\n";
                    return;
                }
                for (auto* fake : Fakes()) fake->Set(args[2], script);
                context.out << "Unit <" << args[2] << "> answers " << Vantor::AdScript::Name(script.kind)
                            << (fill ? " " + Number(script.revenue) : std::string()) << "\n";
                return;
            }
            if (what == "show" && args.size() == 3) {
                const std::string type = args[2];
                bool done = false;
                // Interstitial types are looked at first, so a name in both lists is shown as an
                // interstitial. The line with the outcome comes from the manager's InterWatch or
                // RewardWatch above.
                if (manager->InterTypes().Contains(type)) {
                    manager->InterWatch({type}, "play", [&done](bool) { done = true; });
                } else if (manager->RewardTypes().Contains(type)) {
                    manager->RewardWatch({type}, "play", [&done](bool, bool) { done = true; });
                } else {
                    context.out << "No interstitial or rewarded ad type <" << type << ">\n";
                    return;
                }
                context.until([&done] { return done; });
                if (!done) context.out << "The ad <" << type << "> did not end\n";
                // The engine drains revenue records every 1.25 s: long enough for the ad's to arrive.
                context.frames(static_cast<int32_t>(1.5 * PlayCommand::FramesPerSecond));
                return;
            }
            if (what == "audio" && args.size() == 2) {
                const QX::Ads::Placement placement = std::string("play");
                // Asked first, so that an audio ad that may not play now is told as "Skipped"
                // without any frames spent waiting.
                if (!controller->CanPlayAudioAds(placement)) {
                    context.out << "Audio ad Skipped\n";
                    return;
                }
                // Shared with the callback: an answer after the wait gave up lands here.
                auto answer = std::make_shared<std::optional<bool>>();
                controller->PlayAudioAds(placement, [answer](bool played) { *answer = played; });
                context.until([answer] { return answer->has_value(); });
                // The first star reaches the optional, the second the bool inside it: empty is
                // "did not end", otherwise the value is what the callback received.
                context.out << "Audio ad " << (!*answer ? "did not end" : **answer ? "True" : "False") << "\n";
                return;
            }
            context.out << "Ads needs nothing, none, loaded, script UNIT ANSWER, show TYPE, audio, appopen, cheat CODE or "
                           "log on|off\n";
        });
}

// The fakes are shared by the whole process, so answers scripted in one run would still apply in
// the next without this.
void PlayAdvertisement::ClearScripts() {
    for (auto* fake : Fakes()) fake->Clear();
}

// Hands out the stored path itself, so it is set by assigning to the result. Empty means that no
// file is imported, and a new path has to be in place before the scene step of Register runs.
std::string& PlayAdvertisement::AdsFile() {
    static std::string path;
    return path;
}

// Holds a borrowed stream that is set by assigning to the result. Null silences the printing done
// by callbacks, so whoever sets it must keep the stream alive or put null back before it goes.
std::ostream*& PlayAdvertisement::Out() {
    static std::ostream* out = nullptr;
    return out;
}

}  // namespace Trevalo
