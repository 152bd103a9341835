/*
 * Keeps the game clock as the device's UTC plus an offset that a web server's date header supplies
 * at launch. PreLaunchGlobal resets the readings and picks the settings, LaunchGlobal runs
 * RequestGlobal, and that stores the offset which UtcNow adds from then on. Update and FixedUpdate
 * feed the frame readings, and the debug menu shows them all and can shift the offset. The static
 * methods share one State, in which the device hook has a lock and the offset and the sync switch
 * are atomic; the other fields have no guard and must not be used from several threads at once.
 */
#include "Runtime/Engine/Date/Global/DateGlobal.h"

#include <array>
#include <atomic>
#include <charconv>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>

#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/Values/AuthUtils.h"
#include "Runtime/Engine/Values/ValueText.h"
#include "Vantor/Core/Type.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Resources/AssetRegistry.h"
#include "Vantor/Frame/WaitUntil.h"
#include "Vantor/Web/WebRequest.h"

namespace Quorvik::Engine {
namespace {

constexpr int64_t TicksPerSecond = 10000000;

// "MM/dd/yyyy HH:mm:ss", the invariant culture's default date form.
std::string DateText(DateTime date) {
    using namespace std::chrono;
    // Floors to the day, so a date before 1970 still leaves a time of day from 0 up to 24 hours.
    const auto day = floor<days>(date.Sys());
    const year_month_day ymd(day);
    const hh_mm_ss<seconds> clock(floor<seconds>(date.Sys() - day));
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%02u/%02u/%04d %02ld:%02ld:%02ld", static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()), static_cast<int>(ymd.year()),
                  static_cast<long>(clock.hours().count()), static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text.data();
}

// The time scale's glyph and the scale its button steps to: 1, 2, 3, 0.25, 0.5, 1, ...
const char* ScaleGlyph(float scale) {
    if (scale >= 3.0f) return "|>>>";
    if (scale >= 2.0f) return "|>>";
    if (scale >= 1.0f) return "|>";
    if (scale >= 0.5f) return "||>";
    return "|||>";
}

float ScaleNext(float scale) {
    if (scale >= 3.0f) return 0.25f;
    if (scale >= 2.0f) return 3.0f;
    if (scale >= 1.0f) return 2.0f;
    if (scale >= 0.5f) return 1.0f;
    return 0.5f;
}

struct State {
    std::mutex lock;
    std::function<DateGlobal::Clock::time_point()> device;
    // Ticks to add to the device's UTC; negative when the device runs ahead.
    std::atomic<int64_t> adjustUtc{0};
    float unscaledDeltaTime = 0.0f;
    float unscaledTime = 0.0f;
    // The engine's unscaled time at the last FixedUpdate; 0 means there was none since the reset.
    float frameTime = 0.0f;
    DateTime lastRealTime{};
    TimeSpan spanRealTime{};
    std::atomic<bool> syncOff{false};
    // True once a request has ended, even a failed one; a good sync is isSync without isError.
    bool isSync = false;
    bool isError = false;
    // The server's time and the device's time taken for the same moment; their difference is the
    // offset.
    DateTime utcInternetTime{};
    DateTime utcSystemTime{};
};

State& Shared() {
    static State* state = [] {
        auto* s = new State();  // outlives every static reader at exit
        // No device hook can be set before first use: the system clock it is.
        s->utcInternetTime = std::chrono::floor<TimeSpan>(DateGlobal::Clock::now());
        s->utcSystemTime = s->utcInternetTime;
        s->lastRealTime = s->utcInternetTime;
        return s;
    }();
    return *state;
}

}  // namespace

const DateTime DateGlobal::UnixEpoch{TimeSpan(0)};
// 1577836800 seconds after the Unix epoch is 2020-01-01 00:00:00 UTC.
const DateTime DateGlobal::QkgEpoch{TimeSpan(1577836800LL * TicksPerSecond)};

DateTime DateGlobal::DeviceUtc() {
    State& s = Shared();
    Clock::time_point device;
    {
        // The hook is called under the lock, so it must not read this clock or call
        // SetDeviceClock, which would wait for the same lock.
        std::lock_guard guard(s.lock);
        device = s.device ? s.device() : Clock::now();
    }
    return std::chrono::floor<TimeSpan>(device);
}

DateTime DateGlobal::UtcNow() { return DeviceUtc() + AdjustUtc(); }

DateTime DateGlobal::Now() { return DateUtils::ExtToLocalTime(UtcNow()); }

float DateGlobal::Time() { return Vantor::Time::time(); }
float DateGlobal::DeltaTime() { return Vantor::Time::deltaTime(); }
float DateGlobal::UnscaledTime() { return Shared().unscaledTime; }
float DateGlobal::UnscaledDeltaTime() { return Shared().unscaledDeltaTime; }

float DateGlobal::RealTime() {
    State& s = Shared();
    // Uses the device's time without the offset, so a sync or a debug shift during play does not
    // make this count jump.
    return DateUtils::ExtFloatSeconds((DeviceUtc() - s.lastRealTime) + s.spanRealTime);
}

float DateGlobal::FrameTime() { return Vantor::Time::unscaledTime() - Shared().frameTime; }
// Until a first FixedUpdate has left its stamp, FrameTime would be the engine's whole running time
// and would look like an overlong frame; the test against 0 prevents that.
bool DateGlobal::FrameOver() { return Shared().frameTime > 0.0f && FrameTime() >= Vantor::Time::maximumDeltaTime(); }
void DateGlobal::ResetFrameReadings() {
    State& s = Shared();
    s.unscaledDeltaTime = 0.0f;
    s.unscaledTime = 0.0f;
    s.frameTime = 0.0f;
}

// Before any request this is the device's time when the shared state was first used, and after a
// failed one the device's time at its end.
DateTime DateGlobal::SyncTime() { return Shared().utcInternetTime; }
bool DateGlobal::IsSyncPass() { return Shared().isSync; }
bool DateGlobal::IsSyncError() { return Shared().isError; }

TimeSpan DateGlobal::AdjustUtc() { return TimeSpan(Shared().adjustUtc.load()); }
DateGlobal::Clock::duration DateGlobal::Offset() { return AdjustUtc(); }
void DateGlobal::SetOffset(Clock::duration offset) {
    // Floored to whole ticks, so a remainder goes downward for negative offsets too.
    Shared().adjustUtc.store(std::chrono::floor<TimeSpan>(offset).count());
}

void DateGlobal::SetDeviceClock(std::function<Clock::time_point()> device) {
    State& s = Shared();
    std::lock_guard guard(s.lock);
    s.device = std::move(device);
}

// Read when a request by DateServer starts: it does not stop one already under way, and a request
// given an address ignores it.
void DateGlobal::SetSyncOff(bool off) { Shared().syncOff.store(off); }

void DateGlobal::SetDeviceZone(std::function<TimeSpan(DateTime utc)> zone) { DateUtils::SetDeviceZone(std::move(zone)); }

TimeSpan DateGlobal::LocalOffset(DateTime utc) { return DateUtils::LocalOffset(utc); }

std::string DateGlobal::ServerAddress(DateServer server) {
    switch (server) {
        case DateServer::Microsoft: return ServerMicrosoft;
        case DateServer::Google: return ServerGoogle;
        case DateServer::Apple: return ServerApple;
        case DateServer::Linux: return ServerLinux;
        case DateServer::Adobe: return ServerAdobe;
        // None and any value outside the list give the empty address, which RequestGlobal turns
        // into a failed sync without a request.
        default: return std::string();
    }
}

void DateGlobal::RegisterTypes() {
    App::AppScene::RegisterTypes();
    Vantor::Type::Register<DateGlobal>("DateGlobal", FullTypeName, Vantor::Type::Of<AppGlobal>());
    RegisterTemplate<DateGlobal>("DateGlobal");
    Vantor::Type::Register<DateAsset>("DateAsset", "Quorvik.Engine.DateAsset");
    if (!Vantor::AssetRegistry::Has(DateAsset::TypeName)) DateAsset::Register();
}

// Covers an object that ends without DestroyGlobal; after DestroyGlobal the handle is already the
// empty one.
DateGlobal::~DateGlobal() { Dev::OnDebugRemove(debugHandle); }

void DateGlobal::AwakeGlobal() {
    debugHandle = Dev::OnDebugAdd(&DateGlobal::OnDebug);
    AppGlobal::AwakeGlobal();
}

void DateGlobal::PreLaunchGlobal() {
    ResetFrameReadings();
    State& s = Shared();
    s.lastRealTime = UtcNow();
    s.spanRealTime = TimeSpan::zero();
    // Drops the offset of an earlier run, so the clock shows plain device time until this launch's
    // sync ends.
    s.adjustUtc.store(0);
    config = DateAsset::Default();
    if (const AppDatabase* database = App::Database()) {
        for (const ResourceRefer& refer : database->ResourceAssets<DateAsset>()) {
            std::shared_ptr<DateAsset> asset;
            // Each asset that loads replaces the settings before it, so the last one wins; with no
            // database or no loaded asset the default stays.
            if (refer.TryAsset(asset)) config = asset->Setup();
        }
    }
    AppGlobal::PreLaunchGlobal();
}

Vantor::Routine DateGlobal::LaunchGlobal() {
    // With syncWait the base launch starts only after the request has ended, at worst by its
    // time-out, and so sees the corrected clock. Otherwise the base launch goes first and the
    // offset changes after it.
    if (syncWait) {
        co_await RequestGlobal(config.syncServer, config.syncTimeout);
        co_await AppGlobal::LaunchGlobal();
    } else {
        co_await AppGlobal::LaunchGlobal();
        co_await RequestGlobal(config.syncServer, config.syncTimeout);
    }
}

void DateGlobal::DestroyGlobal() {
    Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
    AppGlobal::DestroyGlobal();
}

void DateGlobal::OnDebug(IDevDebug& debug) {
    debug.Menu("Time", [](IDevMenu& menu) {
        const float scale = Vantor::Time::timeScale();
        // The button reads the scale again when pressed, because it may have changed since the
        // label was made.
        menu.Button("Scale-" + ValueText::Fixed(scale, 2) + " " + ScaleGlyph(scale),
                    [] { Vantor::Time::SetTimeScale(ScaleNext(Vantor::Time::timeScale())); });
        menu.Button("Time\n" + ValueText::Fixed(Vantor::Time::time(), 2), nullptr);
        menu.Button("DeltaTime\n" + ValueText::Fixed(Vantor::Time::deltaTime(), 4), nullptr);
        menu.Button("UTime\n" + ValueText::Fixed(UnscaledTime(), 2), nullptr);
        menu.Button("UDeltaTime\n" + ValueText::Fixed(UnscaledDeltaTime(), 4), nullptr);
        menu.Button("RealTime\n" + ValueText::Fixed(RealTime(), 1), nullptr);
        menu.Button("UtcNow\n" + DateText(UtcNow()), nullptr);
        // Components as a span gives them: truncated, each carrying the span's sign.
        const int64_t adjust = std::chrono::duration_cast<std::chrono::minutes>(AdjustUtc()).count();
        menu.Button("UtcAdjust\n" + std::to_string(adjust / (24 * 60)) + ":" + std::to_string(adjust / 60 % 24) + ":" +
                        std::to_string(adjust % 60),
                    nullptr);
        const DateTime sync = SyncTime();
        const std::chrono::hh_mm_ss<TimeSpan> at(sync.Sys() - std::chrono::floor<std::chrono::days>(sync.Sys()));
        menu.Button("UtcSync\n" + std::to_string(at.hours().count()) + ":" + std::to_string(at.minutes().count()),
                    nullptr);
        struct Shift {
            const char* text;
            TimeSpan span;
        };
        using std::chrono::hours;
        using std::chrono::minutes;
        static const Shift shifts[] = {
            {"Minute:+1", minutes(1)},   {"Minute:-1", -minutes(1)},   {"Hour:+1", hours(1)},
            {"Hour:+6", hours(6)},       {"Hour:+12", hours(12)},      {"Hour:-1", -hours(1)},
            {"Hour:-6", -hours(6)},      {"Hour:-12", -hours(12)},     {"Day:+1", hours(24)},
            {"Day:+7", hours(24 * 7)},   {"Day:+14", hours(24 * 14)},  {"Day:+31", hours(24 * 31)},
            {"Day:-1", -hours(24)},      {"Day:-7", -hours(24 * 7)},   {"Day:-14", -hours(24 * 14)},
            {"Day:-31", -hours(24 * 31)},
        };
        for (const Shift& shift : shifts) {
            // The span is copied into the button, and each press adds to the current offset:
            // "Hour:+1" twice gives two hours. The next sync overwrites the sum.
            menu.Button(shift.text, [span = shift.span] { SetOffset(AdjustUtc() + span); });
        }
    });
}

Vantor::Routine DateGlobal::RequestGlobal(DateServer server, int32_t timeoutSec) {
    return RequestGlobal(Shared().syncOff.load() ? std::string() : ServerAddress(server), timeoutSec);
}

// The address is taken by value because a coroutine keeps its parameters in its frame; a reference
// could dangle once the routine is suspended.
Vantor::Routine DateGlobal::RequestGlobal(std::string urlServer, int32_t timeoutSec) {
    State& s = Shared();
    s.isSync = false;
    s.isError = false;
    // Gives SyncTime a usable value while the request is pending; the offset in force stays until
    // the end.
    s.utcSystemTime = DeviceUtc();
    s.utcInternetTime = s.utcSystemTime;
    // The empty address asks nobody and ends as a failed sync. The wait is a named local: a
    // temporary awaited inside a branch came back with the request's answer freed (g++ 12).
    std::shared_ptr<Vantor::WebRequest> request;
    if (!urlServer.empty()) request = Vantor::WebRequest::Get(urlServer);
    if (request) {
        // No time-out at all would let an unanswered request hold a waiting launch for ever.
        request->SetTimeout(timeoutSec > 0 ? timeoutSec : DateAsset::ServerTimeout);
        request->SendWebRequest();
    }
    // Without a request the condition is true at once. The lambda holds its own share of the
    // request, so it stays alive as long as the wait does.
    Vantor::WaitUntil done([request] { return !request || request->isDone(); });
    co_await done;
    std::string header;
    if (request) header = request->GetResponseHeader(ServerHeader);
    DateTime internet;
    // An empty header does not parse, so a missing request ends on the same path as an unreadable
    // answer.
    const bool parsed = DateUtils::NettimeFromString(header, internet);
    if (parsed) {
        s.isError = false;
        if (auto* log = Dev::Log()) log->Message("DateUtils", "Date parse:<" + header + ">");
    } else {
        s.isError = true;
        if (auto* log = Dev::Log()) log->Warning("DateUtils", "Date error:<" + header + ">");
    }
    // The device is read again because the wait took time. If a request sent at 12:00:00 is
    // answered at 12:00:03 with 12:05:03, the offset is five minutes; the first reading would add
    // the three seconds of waiting. The header carries whole seconds, so the offset is no finer
    // than that.
    s.utcSystemTime = DeviceUtc();
    // A failed sync trusts the device: one reading for both, so the offset is exactly zero
    // rather than the few ticks between two readings.
    s.utcInternetTime = parsed ? internet : s.utcSystemTime;
    s.isSync = true;
    s.adjustUtc.store((s.utcInternetTime - s.utcSystemTime).count());
    co_await Vantor::NextFrame{};
    request.reset();
}

void DateGlobal::Update() {
    State& s = Shared();
    const float scale = Vantor::Time::timeScale();
    const float delta = Vantor::Time::deltaTime();
    const float most = Vantor::Time::maximumDeltaTime();
    // Below the cap the scaled delta can be divided back: 0.04 at scale 2 gives 0.02. A delta at
    // the cap may have been cut, so the engine's own unscaled value is taken instead, limited to
    // the cap. A scale of 0 also lands there, since 0 < 0 is false, which avoids dividing by zero.
    if (delta < scale * most) {
        s.unscaledDeltaTime = delta / scale;
    } else {
        const float engine = Vantor::Time::unscaledDeltaTime();
        s.unscaledDeltaTime = engine < most ? engine : most;
    }
    s.unscaledTime += s.unscaledDeltaTime;
}

// Leaves the stamp from which FrameTime and FrameOver measure.
void DateGlobal::FixedUpdate() { Shared().frameTime = Vantor::Time::unscaledTime(); }

// The code checked against the corrected game clock, so a device set to the wrong time still
// takes a fresh code; defined beside the clock, below which the codes stand.
bool AuthUtils::ValidateTwoFactor(std::string_view accountSecretKey, std::string_view twoFactorCodeFromClient) {
    return ValidateTwoFactor(accountSecretKey, twoFactorCodeFromClient, DateGlobal::UtcNow());
}

}  // namespace Quorvik::Engine
