/*
 * Bridges native callbacks to tasks, for the declared age and for the store country. A request
 * takes a fresh id, keeps its completion source in a map under that id and gives the native side a
 * callback that knows only the id. The callback posts to the main thread, where the source is
 * looked up, removed and completed. The maps and counters have no lock, so requests must start on
 * that thread too.
 */
#include "QX/Privacy/IosAgeVerificationApi.h"

#include "Vantor/Async/MainThread.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Services/Privacy/AgeSignalsFake.h"

namespace QX::Privacy {
namespace {

// Both maps draw on one counter, so an id names a single request across the two.
struct AgeState {
    int32_t nextRequestId = 1;
    bool initialized = false;
    std::map<int32_t, Vantor::TaskCompletionSource<IosAgeVerificationApi::Status>> eligibility;
    std::map<int32_t, Vantor::TaskCompletionSource<IosAgeVerificationApi::AgeRange>> ranges;
};
struct StoreState {
    int32_t nextRequestId = 1;
    bool initialized = false;
    std::map<int32_t, Vantor::TaskCompletionSource<std::optional<std::string>>> countries;
};

AgeState& Age() {
    static AgeState state;
    return state;
}
StoreState& Store() {
    static StoreState state;
    return state;
}

bool ApplePlatform() {
    const std::string& platform = Vantor::Device::Profile().platform;
    return platform == "IPhonePlayer" || platform == "OSXPlayer" || platform == "tvOS" || platform == "VisionOS";
}

// The platform is read anew at each call, so a changed device profile takes effect with the next
// request.
Vantor::AgeSignalsFake* NativeSide() { return ApplePlatform() ? Vantor::AgeSignalsFake::Current() : nullptr; }

// Numbers outside the enum become Unknown: 2 gives NotAvailable, while 7 or -1 gives Unknown.
IosAgeVerificationApi::Status StatusOf(int32_t number) {
    return number >= 0 && number <= 4 ? static_cast<IosAgeVerificationApi::Status>(number) : IosAgeVerificationApi::Status::Unknown;
}

}  // namespace

std::string IosAgeVerificationApi::StatusName(Status status) {
    // The names stand in the order of the enum's values and must be kept so. A value outside the
    // table prints as its number, so 9 gives "9".
    static const char* const names[] = {"Eligible", "NotEligible", "NotAvailable", "Declined", "Unknown"};
    const auto index = static_cast<int32_t>(status);
    return index >= 0 && index <= 4 ? names[index] : std::to_string(index);
}

std::string IosAgeVerificationApi::AgeRange::ToString() const {
    return StatusName(Range) + " (" + std::to_string(Lower) + "-" + std::to_string(Upper) + ")";
}

void IosAgeVerificationApi::Initialize() { Age().initialized = true; }
bool IosAgeVerificationApi::Native() { return NativeSide() != nullptr; }

bool IosAgeVerificationApi::IsDeclaredAgeSupported() {
    Initialize();
    auto* native = NativeSide();
    return native != nullptr && native->AppleDeclaredAgeSupported();
}

bool IosAgeVerificationApi::IsExtendedDeclaredAgeSupported() {
    Initialize();
    auto* native = NativeSide();
    return native != nullptr && native->AppleExtendedDeclaredAgeSupported();
}

Vantor::Task<IosAgeVerificationApi::Status> IosAgeVerificationApi::IsEligible() {
    Initialize();
    const int32_t id = Age().nextRequestId++;
    Vantor::TaskCompletionSource<Status> source;
    // Stored before the native call, so the callback finds it however early it comes. The stored
    // copy and the local source must share one state, since the returned task comes from the local
    // one.
    Age().eligibility[id] = source;
    auto* native = NativeSide();
    if (native == nullptr) return Vantor::Tasks::FromResult(Status::Eligible);
    native->AppleIsEligible([id](int32_t status) {
        // Posting keeps the map on the main thread, whatever thread the native side answers on.
        Vantor::MainThread::Post([id, status] {
            auto& pending = Age().eligibility;
            auto found = pending.find(id);
            if (found == pending.end()) return;
            // Taken out and erased before completing: a waiter resumed by the result may start
            // another request and change the map. A second callback for the same id then finds
            // nothing and returns.
            auto answer = found->second;
            pending.erase(found);
            answer.TrySetResult(StatusOf(status));
        });
    });
    return source.Task();
}

Vantor::Task<IosAgeVerificationApi::AgeRange> IosAgeVerificationApi::RequestAgeRange(int32_t threshold1, int32_t threshold2,
                                                                                   int32_t threshold3) {
    Initialize();
    const int32_t id = Age().nextRequestId++;
    Vantor::TaskCompletionSource<AgeRange> source;
    Age().ranges[id] = source;
    auto* native = NativeSide();
    if (native == nullptr) return Vantor::Tasks::FromResult(AgeRange{Status::Eligible, 18, -1});
    native->AppleRequestAgeRange(threshold1, threshold2, threshold3, [id](int32_t status, int32_t lower, int32_t upper) {
        Vantor::MainThread::Post([id, status, lower, upper] {
            auto& pending = Age().ranges;
            auto found = pending.find(id);
            if (found == pending.end()) return;
            auto answer = found->second;
            pending.erase(found);
            // The bounds are passed on as received whatever the status is, so a caller must check
            // Range before relying on Lower or Upper.
            answer.TrySetResult(AgeRange{StatusOf(status), lower, upper});
        });
    });
    return source.Task();
}

std::size_t IosAgeVerificationApi::Pending() { return Age().eligibility.size() + Age().ranges.size(); }

// Replaces the whole state: waiting requests are dropped without an answer, and ids start again at
// 1.
void IosAgeVerificationApi::Reset() { Age() = AgeState(); }

Vantor::Task<std::optional<std::string>> IosStorefrontApi::GetCountryCode() {
    Store().initialized = true;
    const int32_t id = Store().nextRequestId++;
    Vantor::TaskCompletionSource<std::optional<std::string>> source;
    Store().countries[id] = source;
    auto* native = NativeSide();
    if (native == nullptr) {
        // No callback will come for this id, so the entry is taken back and Pending counts only
        // requests handed to the native side.
        Store().countries.erase(id);
        return Vantor::Tasks::FromResult(std::optional<std::string>());
    }
    native->AppleCountryCode([id](std::optional<std::string> code) {
        Vantor::MainThread::Post([id, code] {
            auto& pending = Store().countries;
            auto found = pending.find(id);
            if (found == pending.end()) return;
            auto answer = found->second;
            pending.erase(found);
            // A none from the native side is passed on as none, which looks the same to the caller
            // as having no native side.
            answer.TrySetResult(code);
        });
    });
    return source.Task();
}

std::size_t IosStorefrontApi::Pending() { return Store().countries.size(); }

void IosStorefrontApi::Reset() { Store() = StoreState(); }

}  // namespace QX::Privacy
