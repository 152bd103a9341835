/*
 * Turns status replies of the track manager into enums and uses them to decide which prompts and
 * identifiers to ask for. A prompt fills a single pending slot, sends its request and waits frame
 * by frame until the slot is empty. The answer comes in through NativeToSharp, is moved to the
 * main thread if needed, and runs the stored completion, which logs the status and empties the
 * slot. The statuses themselves are not cached: each query asks the manager again.
 */
#include "Runtime/Engine/Native/TrackNative.h"

#include <atomic>
#include <mutex>

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/Async/Async.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Native/NativeChannel.h"
#include "Vantor/Device/Device.h"

namespace Quorvik::Engine {
namespace {

using Completion = std::function<void(const std::string& status)>;

NativeChannel& Channel() {
    static NativeChannel channel(
        TrackNative::Name, true,
        [](INative::Callback callback) -> std::shared_ptr<INative> {
            return NativeManagerSharp::New<TrackNative::SharpManager>(std::move(callback));
        },
        TrackNative::NativeToSharp);
    return channel;
}

struct State {
    std::atomic<bool> externalConsent{false};
    // The pending prompt's completion; both prompts share the slot. Locked: the native
    // side's answer may come from another thread.
    std::mutex lock;
    Completion tempCallback;
};

State& Shared() {
    static State state;
    return state;
}

// Overwrites a completion still waiting there, which then never runs; a null one empties the slot.
void SetPending(Completion callback) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.tempCallback = std::move(callback);
}

// Despite the name this copies and leaves the slot full, so PendingPrompt stays true until
// Completed clears it.
Completion TakePending() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.tempCallback;
}

void ClearPending() { SetPending(nullptr); }

std::optional<std::string> Reply(const std::string& key) {
    return Channel().Manager()->SharpToNativeReply(key, std::nullopt);
}

bool Usable(const std::optional<std::string>& identifier) {
    return identifier && identifier->find_first_not_of(" \t\r\n\f\v") != std::string::npos;
}

// Clearing comes last because it is what lets the waiting routine go on: by then the status has
// been logged.
void Completed(const char* what, const std::string& status) {
    if (auto* log = Dev::Log()) log->Message("TrackNative", std::string(what) + " status<" + status + ">");
    ClearPending();
}

// The completion runs outside the lock, since it ends in ClearPending, which takes the same mutex.
// An answer with no prompt pending finds an empty slot and is ignored.
void RunPending(const std::string& status) {
    if (Completion callback = TakePending()) callback(status);
}

}  // namespace

TrackNative::GdprStatus TrackNative::ConsentGdpr(std::optional<std::string>& tcf) {
    tcf.reset();
    GdprStatus status = GdprStatus::None;
    // A reply that does not parse gives None without asking for the TCF string, so None with an
    // absent string may mean undecided or unreadable.
    if (!EnumUtils::TryParse(Reply("gdpr_status").value_or(""), status)) return GdprStatus::None;
    tcf = Reply("gdpr_tcf");
    return status;
}

TrackNative::TrackStatus TrackNative::AuthorizationTrack() {
    TrackStatus status = TrackStatus::NotSupported;
    if (!EnumUtils::TryParse(Reply("track_status").value_or(""), status)) return TrackStatus::NotSupported;
    return status;
}

void TrackNative::ExternalConsent(bool consentExternal) {
    std::optional<std::string> tcf;
    // The consent check runs first and the tracking status is asked only if it is not None. With
    // the defaults of SharpManager, Applies and NotSupported, the flag stays as it was.
    if (ConsentGdpr(tcf) == GdprStatus::None || AuthorizationTrack() == TrackStatus::NotDetermined)
        Shared().externalConsent.store(consentExternal);
}

bool TrackNative::ExternalConsent() { return Shared().externalConsent.load(); }

Vantor::Routine TrackNative::RequestGdpr() {
    std::optional<std::string> tcf;
    if (ConsentGdpr(tcf) == GdprStatus::Applies) co_return;
    // The slot must be filled before the request goes out: a manager may answer inside the send,
    // and an answer that met an empty slot would be lost, leaving the loop below waiting.
    SetPending([](const std::string& status) { Completed("Gdpr", status); });
    Reply("gdpr_request");
    // An answer during the send has cleared it already: no frame is waited then.
    while (PendingPrompt()) co_await Vantor::NextFrame{};
}

Vantor::Routine TrackNative::RequestTrack() {
    // A status already decided, or not supported, ends the routine without a prompt or a wait.
    if (AuthorizationTrack() != TrackStatus::NotDetermined) co_return;
    SetPending([](const std::string& status) { Completed("Track", status); });
    Reply("track_request");
    while (PendingPrompt()) co_await Vantor::NextFrame{};
}

Vantor::Routine TrackNative::WaitTrack() {
    while (AuthorizationTrack() == TrackStatus::NotDetermined || PendingPrompt()) co_await Vantor::NextFrame{};
}

bool TrackNative::AdvertiseIdentifier(std::optional<std::string>& identifier) {
    identifier.reset();
    // Without authorisation nothing is asked, so the identifier stays absent and the result is
    // false.
    if (AuthorizationTrack() == TrackStatus::Authorized) identifier = Reply("identity_advertise");
    return Usable(identifier);
}

bool TrackNative::VendorIdentifier(std::optional<std::string>& identifier) {
    identifier.reset();
    TrackStatus status = AuthorizationTrack();
    int32_t number = static_cast<int32_t>(status);
    // The range 0 to 4 covers each declared status, so the vendor identifier is asked for even
    // when tracking is Denied or NotDetermined.
    if (number >= 0 && number <= 4) identifier = Reply("identity_vendor");
    return Usable(identifier);
}

bool TrackNative::DeviceIdentifier(std::optional<std::string>& identifier) {
    identifier.reset();
    TrackStatus status = AuthorizationTrack();
    // NotDetermined and Restricted are the two declared statuses left out; for them the identifier
    // stays absent.
    if (status == TrackStatus::NotSupported || status == TrackStatus::Denied || status == TrackStatus::Authorized)
        identifier = Reply("identity_device");
    return Usable(identifier);
}

std::optional<std::string> TrackNative::NativeToSharp(const std::string& key, const std::optional<std::string>&) {
    // The status is read from the key, where the popup report uses the value; the posted lambda
    // keeps its own copy.
    if (Async::IsMain()) RunPending(key);
    else Async::Foreground([key] { RunPending(key); });
    return std::nullopt;
}

bool TrackNative::PendingPrompt() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return static_cast<bool>(s.tempCallback);
}

std::shared_ptr<INative> TrackNative::NativeManager() { return Channel().Manager(); }

void TrackNative::Reset() {
    Shared().externalConsent.store(false);
    // The completion is dropped, not run, so a routine still waiting ends at its next check
    // without a logged status.
    ClearPending();
}

std::optional<std::string> TrackNative::SharpManager::Receive(const std::string& key,
                                                              const std::optional<std::string>&) {
    if (key == "track_status") return EnumUtils::Name(track);
    if (key == "track_request") {
        // The answer is sent before this call returns, so on the main thread the pending slot is
        // already empty when the requesting routine first checks it. The track field itself does
        // not change.
        Send(EnumUtils::Name(track), std::string());
        return std::nullopt;
    }
    if (key == "gdpr_status") return EnumUtils::Name(gdpr);
    if (key == "gdpr_request") {
        Send(EnumUtils::Name(gdpr), std::string());
        return std::nullopt;
    }
    if (key == "gdpr_tcf") return std::nullopt;
    // The identifier starts empty, so unless it is set, the vendor query gets a present but blank
    // text and returns false.
    if (key == "identity_advertise" || key == "identity_vendor") return identifier;
    // The application's user id: a device without an identifier ("n/a") still gets its own.
    if (key == "identity_device") return App::Info().UID();
    return std::nullopt;
}

}  // namespace Quorvik::Engine
