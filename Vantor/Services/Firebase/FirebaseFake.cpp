/*
 * Keeps an in-memory account of Firebase calls and plays back scripted answers to them. Calls are
 * logged through Record, while scripts and service values live in one State guarded by lock_. An
 * asynchronous method logs itself, copies its script under the lock, releases it and hands Answer
 * a producer that runs when the answer falls due. Remote Config values move from server to fetched
 * on a successful fetch, and from fetched to active on activation, which is where GetValue and
 * Keys look. Scripts have to be set before the call they are meant to shape.
 */
#include "Vantor/Services/Firebase/FirebaseFake.h"

#include <charconv>
#include <stdexcept>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Vantor {

namespace {

// Uses the shortest decimal form that reads back as the same double, independent of the locale:
// 0.5 gives "0.5" and 3600.0 gives "3600". The buffer is not null-terminated, so the string is
// built from the end pointer to_chars returns.
std::string Number(double value) {
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string Truth(bool value) { return value ? "True" : "False"; }

}  // namespace

const char* FirebaseFake::Name(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available: return "Available";
        case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
        case DependencyStatus::UnavilableMissing: return "UnavilableMissing";
        case DependencyStatus::UnavailableOther: return "UnavailableOther";
    }
    // Reached when the value matches no enumerator, for example after a cast from an arbitrary
    // integer; the switch has no default label.
    return "UnavailableOther";
}

const char* FirebaseFake::Name(LogLevel level) {
    switch (level) {
        case LogLevel::Verbose: return "Verbose";
        case LogLevel::Debug: return "Debug";
        case LogLevel::Info: return "Info";
        case LogLevel::Warning: return "Warning";
        case LogLevel::Error: return "Error";
        case LogLevel::Assert: return "Assert";
    }
    return "Info";
}

const char* FirebaseFake::Name(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::Success: return "Success";
        case LastFetchStatus::Failure: return "Failure";
        case LastFetchStatus::Pending: return "Pending";
    }
    return "Failure";
}

FirebaseFake::Parameter FirebaseFake::Parameter::Text(std::string name, std::string value) {
    Parameter parameter;
    parameter.name = std::move(name);
    parameter.kind = Kind::Text;
    parameter.text = std::move(value);
    return parameter;
}

FirebaseFake::Parameter FirebaseFake::Parameter::Integer(std::string name, int64_t value) {
    Parameter parameter;
    parameter.name = std::move(name);
    parameter.kind = Kind::Integer;
    parameter.integer = value;
    return parameter;
}

FirebaseFake::Parameter FirebaseFake::Parameter::Double(std::string name, double value) {
    Parameter parameter;
    parameter.name = std::move(name);
    parameter.kind = Kind::Double;
    parameter.number = value;
    return parameter;
}

// Which member is read depends on kind alone, so the two unused value members keep their defaults
// and have no effect. Integer(“n”, 5) gives "5", Double("n", 2.5) gives "2.5".
std::string FirebaseFake::Parameter::ValueText() const {
    switch (kind) {
        case Kind::Integer: return std::to_string(integer);
        case Kind::Double: return Number(number);
        case Kind::Text: break;
    }
    return text;
}

// Values are joined without quoting or escaping. A LogEvent for "win" with level 3 reads "LogEvent
// win level=3"; a call without subject or values is just its name.
std::string FirebaseFake::Call::Text() const {
    std::string text = name;
    if (!subject.empty()) text += " " + subject;
    for (const auto& value : values) text += " " + value.key + "=" + value.text;
    return text;
}

// With duplicate keys the first one recorded wins. The pointer leads into this Call's own vector,
// so it must not outlive the Call or a change to its values.
const FirebaseFake::Value* FirebaseFake::Call::Find(const std::string& key) const {
    for (const auto& value : values) {
        if (value.key == key) return &value;
    }
    return nullptr;
}

// A missing key and a key recorded with an empty text look the same here; Find tells them apart.
std::string FirebaseFake::Call::At(const std::string& key) const {
    const Value* value = Find(key);
    return value ? value->text : std::string();
}

std::optional<FirebaseFake::AppOptions> FirebaseFake::LoadFromJsonConfig(const std::string& json) {
    // With exceptions turned off, malformed text yields a discarded value instead of a throw. That
    // value is not an object, so the next check covers syntax errors, arrays and plain scalars
    // alike.
    const auto document = nlohmann::json::parse(json, nullptr, false);
    if (!document.is_object()) return std::nullopt;
    AppOptions options;
    const auto app = document.find("app_id");
    const auto project = document.find("project_id");
    // Both members must be present and be strings. The end() tests come first because an end
    // iterator must not be dereferenced. Further members are ignored, and empty strings are
    // accepted.
    if (app == document.end() || !app->is_string() || project == document.end() || !project->is_string())
        return std::nullopt;
    options.appId = app->get<std::string>();
    options.projectId = project->get<std::string>();
    return options;
}

FirebaseFake::~FirebaseFake() {
    // Answer copies alive_ under the same lock, so the flag is changed under it too.
    std::lock_guard guard(lock_);
    *alive_ = false;
}

// Takes lock_ itself, and std::mutex is not recursive, so callers must not hold the lock. This is
// why the methods here record first and lock afterwards for their own state.
void FirebaseFake::Record(std::string name, std::vector<Value> values, std::string subject) {
    std::lock_guard guard(lock_);
    // Call declares subject before values, the reverse of the parameter order, so the initializer
    // follows the struct.
    state_.calls.push_back({std::move(name), std::move(subject), std::move(values)});
}

template <class T>
Task<T> FirebaseFake::Answer(const Timing& timing, std::function<T()> produce) {
    // The source is captured by copy in finish and may be stored in never_ as well; those copies
    // refer to the task returned here.
    TaskCompletionSource<T> source;
    Task<T> task = source.Task();
    auto finish = [source, error = timing.error, produce = std::move(produce)] {
        // A scripted error skips the producer altogether, so its side effects do not happen: a
        // fetch that faults leaves the fetch status and the fetched values as they were.
        if (!error.empty()) {
            source.TrySetException(std::make_exception_ptr(std::runtime_error(error)));
            return;
        }
        try {
            if constexpr (std::is_void_v<T>) {
                produce();
                source.TrySetResult();
            } else {
                source.TrySetResult(produce());
            }
        } catch (...) {
            // Whatever the producer throws ends up in the task rather than in the code that
            // delivers the answer.
            source.TrySetException(std::current_exception());
        }
    };
    // Tested first, so never outweighs both a scripted error and a frame count.
    if (timing.never) {
        // Kept, so the task stays pending instead of being abandoned.
        std::lock_guard guard(lock_);
        never_.push_back(std::make_shared<TaskCompletionSource<T>>(source));
        return task;
    }
    // The producer runs on the caller's stack here, and several producers take lock_, so Answer
    // must be called with the lock released.
    if (timing.frames <= 0) {
        finish();
        return task;
    }
    // Holding the flag weakly ties a delayed answer to the current run: Reset marks the old flag
    // false and replaces it, while answers started later get the new one.
    std::weak_ptr<bool> alive;
    {
        std::lock_guard guard(lock_);
        alive = alive_;
    }
    FakeDelivery::AfterFrames(std::move(alive), timing.frames, std::move(finish));
    return task;
}

// --- app

Task<FirebaseFake::DependencyStatus> FirebaseFake::CheckAndFixDependenciesAsync() {
    Record("CheckAndFixDependencies");
    DependencyStatus status;
    Timing timing;
    {
        // Status and timing are copied together at the time of the call, so a script set while the
        // answer is on its way affects later calls only.
        std::lock_guard guard(lock_);
        status = state_.checkStatus;
        timing = state_.checkTiming;
    }
    return Answer<DependencyStatus>(timing, [this, status] {
        std::lock_guard guard(lock_);
        // Set when the answer is produced, not when the check is requested, so DefaultInstance
        // stays empty during the wait. A later check that answers anything but Available clears it
        // again.
        state_.checkedAvailable = status == DependencyStatus::Available;
        return status;
    });
}

void FirebaseFake::SetLogLevel(LogLevel level) {
    Record("SetLogLevel", {{"level", Name(level), Kind::Text}});
    std::lock_guard guard(lock_);
    state_.logLevel = level;
}

FirebaseFake::LogLevel FirebaseFake::GetLogLevel() const {
    std::lock_guard guard(lock_);
    return state_.logLevel;
}

// An app made by Create takes precedence and needs no passed check. Otherwise the check has to
// have answered Available, and even then the result is empty if ScriptApp set none.
std::optional<FirebaseFake::AppOptions> FirebaseFake::DefaultInstance() const {
    std::lock_guard guard(lock_);
    if (state_.created) return state_.created;
    if (!state_.checkedAvailable) return std::nullopt;
    return state_.app;
}

// The instance name goes into the record only. A second Create replaces the options of the first.
FirebaseFake::AppOptions FirebaseFake::Create(const AppOptions& options, const std::string& name) {
    Record("Create", {{"name", name, Kind::Text},
                      {"app_id", options.appId, Kind::Text},
                      {"project_id", options.projectId, Kind::Text}});
    std::lock_guard guard(lock_);
    state_.created = options;
    return options;
}

// --- Analytics

void FirebaseFake::SetAnalyticsCollectionEnabled(bool enabled) {
    Record("SetAnalyticsCollectionEnabled", {{"enabled", Truth(enabled), Kind::Text}});
}

void FirebaseFake::LogEvent(const std::string& name) { Record("LogEvent", {}, name); }

// Keeps the parameters in the given order, duplicates included, and carries each kind along, so an
// integer 1 and the text "1" remain distinguishable although their text is equal.
void FirebaseFake::LogEvent(const std::string& name, const std::vector<Parameter>& parameters) {
    std::vector<Value> values;
    values.reserve(parameters.size());
    for (const auto& parameter : parameters) values.push_back({parameter.name, parameter.ValueText(), parameter.kind});
    Record("LogEvent", std::move(values), name);
}

void FirebaseFake::SetUserProperty(const std::string& name, const std::string& value) {
    Record("SetUserProperty", {{name, value, Kind::Text}});
}

void FirebaseFake::SetUserId(const std::string& id) { Record("SetUserId", {{"id", id, Kind::Text}}); }

const char* FirebaseFake::Name(ConsentType type) {
    switch (type) {
        case ConsentType::AdStorage: return "AdStorage";
        case ConsentType::AnalyticsStorage: return "AnalyticsStorage";
        case ConsentType::AdUserData: return "AdUserData";
        case ConsentType::AdPersonalization: return "AdPersonalization";
    }
    return "Unknown";
}

const char* FirebaseFake::Name(ConsentStatus status) { return status == ConsentStatus::Granted ? "Granted" : "Denied"; }

// The map iterates by enum value, so the recorded order does not depend on how the caller filled
// it. Types absent from the map are left out of the record.
void FirebaseFake::SetConsent(const std::map<ConsentType, ConsentStatus>& consent) {
    std::vector<Value> values;
    for (const auto& [type, status] : consent) values.push_back({Name(type), Name(status), Kind::Text});
    Record("SetConsent", std::move(values));
}

// --- Crashlytics

void FirebaseFake::SetReportUncaughtExceptionsAsFatal(bool fatal) {
    Record("ReportUncaughtExceptionsAsFatal", {{"value", Truth(fatal), Kind::Text}});
    std::lock_guard guard(lock_);
    state_.fatal = fatal;
}

bool FirebaseFake::ReportUncaughtExceptionsAsFatal() const {
    std::lock_guard guard(lock_);
    return state_.fatal;
}

// The map keeps the latest value of a key, while the call list keeps every assignment: setting
// "level" to "1" and then "2" leaves one entry with "2" and two records.
void FirebaseFake::SetCustomKey(const std::string& key, const std::string& value) {
    Record("SetCustomKey", {{key, value, Kind::Text}});
    std::lock_guard guard(lock_);
    state_.customKeys[key] = value;
}

std::map<std::string, std::string> FirebaseFake::CustomKeys() const {
    std::lock_guard guard(lock_);
    return state_.customKeys;
}

void FirebaseFake::RecordException(const std::string& type, const std::string& message) {
    Record("RecordException", {{"type", type, Kind::Text}, {"message", message, Kind::Text}});
    std::lock_guard guard(lock_);
    state_.nonFatals.push_back({type, message});
}

std::vector<FirebaseFake::NonFatal> FirebaseFake::NonFatalExceptions() const {
    std::lock_guard guard(lock_);
    return state_.nonFatals;
}

// --- Remote Config

Task<void> FirebaseFake::SetConfigSettingsAsync(const ConfigSettings& settings) {
    Record("SetConfigSettings",
           {{"fetchTimeoutInMilliseconds", std::to_string(settings.fetchTimeoutInMilliseconds), Kind::Integer},
            {"minimumFetchIntervalInMilliseconds", std::to_string(settings.minimumFetchIntervalInMilliseconds),
             Kind::Integer}});
    Timing timing;
    {
        std::lock_guard guard(lock_);
        timing = state_.settingsTiming;
    }
    // The settings are recorded but not stored, so they have no influence on later fetches; the
    // task completes with an empty producer.
    return Answer<void>(timing, [] {});
}

// Consumes the script from the front but leaves its last step in place. Steps A, B answer A, B, B
// and so on. Without a script the default step applies: success, no pending reads, one frame.
FirebaseFake::FetchStep FirebaseFake::NextFetch() {
    std::lock_guard guard(lock_);
    if (state_.fetchSteps.empty()) return {};
    FetchStep step = state_.fetchSteps.front();
    if (state_.fetchSteps.size() > 1) state_.fetchSteps.erase(state_.fetchSteps.begin());
    return step;
}

// Runs when the fetch answers, so it copies the server values of that moment, including those set
// after the fetch was requested. Must be called without lock_ held.
void FirebaseFake::ApplyFetch(const FetchStep& step) {
    std::lock_guard guard(lock_);
    if (step.pendingReads > 0) {
        // The final status is parked in afterPending until GetLastFetchStatus has used up the
        // pending reads.
        state_.fetchStatus = LastFetchStatus::Pending;
        state_.afterPending = step.status;
        state_.pendingReads = step.pendingReads;
    } else {
        state_.fetchStatus = step.status;
        state_.pendingReads = 0;
    }
    // Depends on the step's final status, so the values are ready for ActivateAsync even while
    // reads still say Pending. A failed step leaves the values of an earlier fetch waiting.
    if (step.status == LastFetchStatus::Success) state_.fetched = state_.server;
}

Task<bool> FirebaseFake::FetchAndActivateAsync() {
    Record("FetchAndActivate");
    // The step is taken at the call, not at delivery, so overlapping fetches get their steps in
    // call order even when their frame counts differ.
    const FetchStep step = NextFetch();
    return Answer<bool>(step.timing, [this, step] {
        // Has to come before the guard, since ApplyFetch locks the same mutex and would deadlock
        // under it.
        ApplyFetch(step);
        std::lock_guard guard(lock_);
        // A successful step with pending reads answers false and activates nothing; its values
        // stay in fetched for a later ActivateAsync.
        if (step.status != LastFetchStatus::Success || step.pendingReads > 0 || !state_.fetched) return false;
        state_.active = std::move(*state_.fetched);
        state_.fetched.reset();
        return true;
    });
}

Task<void> FirebaseFake::FetchAsync() {
    Record("Fetch");
    const FetchStep step = NextFetch();
    return Answer<void>(step.timing, [this, step] { ApplyFetch(step); });
}

// The span is only recorded; the outcome comes from the script, just as without one.
Task<void> FirebaseFake::FetchAsync(double cacheExpirationSeconds) {
    Record("Fetch", {{"cacheExpiration", Number(cacheExpirationSeconds), Kind::Double}});
    const FetchStep step = NextFetch();
    return Answer<void>(step.timing, [this, step] { ApplyFetch(step); });
}

Task<bool> FirebaseFake::ActivateAsync() {
    Record("Activate");
    Timing timing;
    {
        std::lock_guard guard(lock_);
        timing = state_.activateTiming;
    }
    return Answer<bool>(timing, [this] {
        std::lock_guard guard(lock_);
        // Fetched is emptied by each activation, so a second one without a new fetch in between
        // answers false and leaves the active values alone.
        if (!state_.fetched) return false;
        // Replaces the whole map instead of merging, so a key absent from the fetched values
        // disappears from the active ones.
        state_.active = std::move(*state_.fetched);
        state_.fetched.reset();
        return true;
    });
}

std::string FirebaseFake::GetValue(const std::string& key) const {
    std::lock_guard guard(lock_);
    // The failure is looked up before the value, so it applies to keys with and without an active
    // value.
    if (const auto failing = state_.failingValues.find(key); failing != state_.failingValues.end())
        throw std::runtime_error(failing->second);
    const auto found = state_.active.find(key);
    return found == state_.active.end() ? std::string() : found->second;
}

std::vector<std::string> FirebaseFake::Keys() const {
    std::lock_guard guard(lock_);
    std::vector<std::string> keys;
    keys.reserve(state_.active.size());
    for (const auto& [key, value] : state_.active) keys.push_back(key);
    return keys;
}

FirebaseFake::LastFetchStatus FirebaseFake::GetLastFetchStatus() {
    std::lock_guard guard(lock_);
    const LastFetchStatus status = state_.fetchStatus;
    // Returns the status from before the countdown step. With two pending reads and a final
    // Success, the first read lowers the count to 1, the second to 0 and switches the status, yet
    // both return Pending; the third returns Success. With a count of 0, as before any fetch,
    // Pending stays until a fetch is applied.
    if (status == LastFetchStatus::Pending && state_.pendingReads > 0 && --state_.pendingReads == 0) state_.fetchStatus = state_.afterPending;
    return status;
}

Event<const FirebaseFake::ConfigUpdate&>& FirebaseFake::OnConfigUpdateListener() { return configUpdate_; }

// --- Installations

bool FirebaseFake::InstallationsInstance() const {
    std::lock_guard guard(lock_);
    return state_.installations;
}

Task<std::string> FirebaseFake::GetIdAsync() {
    Record("GetId");
    std::string id;
    Timing timing;
    {
        std::lock_guard guard(lock_);
        id = state_.id;
        timing = state_.idTiming;
    }
    // The identifier was copied at the call, so a ScriptId made during the wait does not change
    // this answer.
    return Answer<std::string>(timing, [id] { return id; });
}

Task<std::string> FirebaseFake::GetTokenAsync(bool forceRefresh) {
    // The token is an installation credential: never recorded.
    Record("GetToken", {{"forceRefresh", Truth(forceRefresh), Kind::Text}});
    std::string token;
    Timing timing;
    {
        std::lock_guard guard(lock_);
        token = state_.token;
        timing = state_.tokenTiming;
    }
    return Answer<std::string>(timing, [token] { return token; });
}

// --- scripting

void FirebaseFake::ScriptCheck(DependencyStatus status, Timing timing) {
    std::lock_guard guard(lock_);
    state_.checkStatus = status;
    state_.checkTiming = std::move(timing);
}

void FirebaseFake::ScriptApp(std::optional<AppOptions> options) {
    std::lock_guard guard(lock_);
    state_.app = std::move(options);
}

void FirebaseFake::ScriptConfigSettings(Timing timing) {
    std::lock_guard guard(lock_);
    state_.settingsTiming = std::move(timing);
}

// Replaces whatever steps were left over. An empty list returns to the default step of NextFetch.
void FirebaseFake::ScriptFetch(std::vector<FetchStep> steps) {
    std::lock_guard guard(lock_);
    state_.fetchSteps = std::move(steps);
}

void FirebaseFake::ScriptActivate(Timing timing) {
    std::lock_guard guard(lock_);
    state_.activateTiming = std::move(timing);
}

// Not visible to GetValue until a fetch has copied it and an activation has followed.
void FirebaseFake::SetServerValue(const std::string& key, const std::string& value) {
    std::lock_guard guard(lock_);
    state_.server[key] = value;
}

void FirebaseFake::SetValue(const std::string& key, const std::string& value) {
    std::lock_guard guard(lock_);
    // Written to the server as well, because activation replaces the active map and a later fetch
    // would otherwise drop the value.
    state_.server[key] = value;
    state_.active[key] = value;
}

void FirebaseFake::RemoveValue(const std::string& key) {
    std::lock_guard guard(lock_);
    state_.server.erase(key);
    state_.active.erase(key);
    // Also taken out of values waiting for activation, or the next ActivateAsync would bring the
    // key back.
    if (state_.fetched) state_.fetched->erase(key);
}

void FirebaseFake::FailValue(const std::string& key, std::string error) {
    std::lock_guard guard(lock_);
    if (error.empty()) state_.failingValues.erase(key);
    else state_.failingValues[key] = std::move(error);
}

void FirebaseFake::RaiseConfigUpdate(std::vector<std::string> keys) {
    // The keys move into the job because it runs after this method may have returned. The job does
    // not hold lock_ while raising, so listeners can call back into the fake.
    worker_.Run([this, keys = std::move(keys)] { configUpdate_.Raise(ConfigUpdate{keys}); });
}

void FirebaseFake::ScriptInstallations(bool present) {
    std::lock_guard guard(lock_);
    state_.installations = present;
}

void FirebaseFake::ScriptId(std::string id, Timing timing) {
    std::lock_guard guard(lock_);
    state_.id = std::move(id);
    state_.idTiming = std::move(timing);
}

void FirebaseFake::ScriptToken(std::string token, Timing timing) {
    std::lock_guard guard(lock_);
    state_.token = std::move(token);
    state_.tokenTiming = std::move(timing);
}

// --- what was recorded

std::vector<FirebaseFake::Call> FirebaseFake::Calls() const {
    std::lock_guard guard(lock_);
    return state_.calls;
}

// Compares the call name, not the subject: asking for "LogEvent" returns the records of every
// event, in order.
std::vector<FirebaseFake::Call> FirebaseFake::Calls(const std::string& name) const {
    std::lock_guard guard(lock_);
    std::vector<Call> found;
    for (const auto& call : state_.calls) {
        if (call.name == name) found.push_back(call);
    }
    return found;
}

int32_t FirebaseFake::Count(const std::string& name) const {
    std::lock_guard guard(lock_);
    int32_t count = 0;
    for (const auto& call : state_.calls) count += call.name == name ? 1 : 0;
    return count;
}

// Empties the log only. Scripts, configuration values, custom keys and recorded exceptions stay;
// Reset clears those.
void FirebaseFake::ClearCalls() {
    std::lock_guard guard(lock_);
    state_.calls.clear();
}

void FirebaseFake::JoinWorker() { worker_.Join(); }

void FirebaseFake::Reset() {
    // Joined before lock_ is taken: a listener still running on the worker may need the lock, and
    // waiting for it while holding the lock would deadlock.
    worker_.Join();
    configUpdate_.Clear();
    // Declared outside the locked block so that it outlives the guard and its sources are released
    // after the unlock.
    std::vector<std::shared_ptr<void>> never;
    {
        std::lock_guard guard(lock_);
        *alive_ = false;
        // A new flag is needed because the old one stays false for the answers already on their
        // way; calls made after the reset use this one.
        alive_ = std::make_shared<bool>(true);
        never.swap(never_);
        state_ = State{};
    }
    // Dropped outside the lock: tasks nothing can finish end their waiting coroutines.
}

// Constructed on first use, with initialization that C++ makes thread-safe. Tests or callers share
// this one object, so state carries over until Reset.
FirebaseFake& FirebaseFake::Instance() {
    static FirebaseFake fake;
    return fake;
}

}  // namespace Vantor
