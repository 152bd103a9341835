#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Vantor/Async/Task.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Services/FakeDelivery.h"

namespace Vantor {

// When and how an asynchronous call of the Firebase fake answers.
struct FirebaseTiming {
    int32_t frames = 1;  // 0: at once, within the call
    bool never = false;  // the task stays pending
    std::string error;   // not empty: the task faults with this error
    static FirebaseTiming AtOnce() { return {0, false, {}}; }
    static FirebaseTiming Late(int32_t frames) { return {frames, false, {}}; }
    static FirebaseTiming Never() { return {1, true, {}}; }
    static FirebaseTiming Fails(std::string error, int32_t frames = 1) { return {frames, false, std::move(error)}; }
};

// A stand-in for the Firebase platform SDK (app, Analytics, Crashlytics, Remote Config,
// Installations). Every call that tells the service something is recorded in one ordered list
// as a name with key/value pairs; reads (values, keys, statuses, instances) are not recorded.
// Asynchronous calls answer as scripted: a number of frames later on the main thread, at once,
// failing with an error, or never. The configuration-update notice comes from the fake's
// worker thread, as the real channel's does. Thread-safe.
class FirebaseFake {
public:
    // The dependency check's answer; only Available lets the platform start.
    enum class DependencyStatus : int32_t {
        Available = 0,
        UnavailableDisabled = 1,
        UnavailableInvalid = 2,
        UnavilableMissing = 3,
        UnavailableOther = 4,
    };
    enum class LogLevel : int32_t { Verbose = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Assert = 5 };
    enum class LastFetchStatus : int32_t { Success = 0, Failure = 1, Pending = 2 };
    // The kinds of an analytics parameter and of a recorded value.
    enum class Kind : int32_t { Text = 0, Integer = 1, Double = 2 };

    // The consent kinds of Analytics and their answers.
    enum class ConsentType : int32_t { AdStorage = 0, AnalyticsStorage = 1, AdUserData = 2, AdPersonalization = 3 };
    enum class ConsentStatus : int32_t { Granted = 0, Denied = 1 };

    static const char* Name(DependencyStatus status);
    static const char* Name(ConsentType type);
    static const char* Name(ConsentStatus status);
    static const char* Name(LogLevel level);
    static const char* Name(LastFetchStatus status);

    // One Firebase Analytics parameter: a name and a text, a 64-bit integer or a double.
    struct Parameter {
        std::string name;
        Kind kind = Kind::Text;
        std::string text;
        int64_t integer = 0;
        double number = 0.0;

        static Parameter Text(std::string name, std::string value);
        static Parameter Integer(std::string name, int64_t value);
        static Parameter Double(std::string name, double value);
        // The value in its invariant text form.
        std::string ValueText() const;
    };

    // One recorded value: a key, the value as text and its kind.
    struct Value {
        std::string key;
        std::string text;
        Kind kind = Kind::Text;
        bool operator==(const Value&) const = default;
    };
    struct Call {
        std::string name;
        std::string subject;  // the event of "LogEvent"; empty for the other calls
        std::vector<Value> values;
        // "NAME [SUBJECT] k=v k=v" in the order given.
        std::string Text() const;
        // The value under `key`, or none.
        const Value* Find(const std::string& key) const;
        // The text under `key`, or the empty text.
        std::string At(const std::string& key) const;
    };

    using Timing = FirebaseTiming;

    struct AppOptions {
        std::string appId;
        std::string projectId;
        bool operator==(const AppOptions&) const = default;
    };
    // Options from a desktop configuration text {"app_id": …, "project_id": …}; none when the
    // text is not such an object.
    static std::optional<AppOptions> LoadFromJsonConfig(const std::string& json);

    struct ConfigSettings {
        uint64_t fetchTimeoutInMilliseconds = 0;
        uint64_t minimumFetchIntervalInMilliseconds = 0;
    };
    // One fetch's outcome: the status it leaves, after `pendingReads` reads of the status that
    // still answer Pending.
    struct FetchStep {
        LastFetchStatus status = LastFetchStatus::Success;
        int32_t pendingReads = 0;
        Timing timing{};
    };
    struct ConfigUpdate {
        std::vector<std::string> updatedKeys;
    };

    // --- app
    // Records "CheckAndFixDependencies"; answers the scripted status (unscripted: UnavilableMissing).
    Task<DependencyStatus> CheckAndFixDependenciesAsync();
    void SetLogLevel(LogLevel level);
    LogLevel GetLogLevel() const;
    // The default app once the check has answered Available, unless scripted away; none otherwise.
    std::optional<AppOptions> DefaultInstance() const;
    // Records "Create"; the created app becomes the default instance.
    AppOptions Create(const AppOptions& options, const std::string& name);

    // --- Analytics
    void SetAnalyticsCollectionEnabled(bool enabled);
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserId(const std::string& id);
    // Records "SetConsent" with one "TYPE=STATUS" pair per entry, in type order.
    void SetConsent(const std::map<ConsentType, ConsentStatus>& consent);

    // --- Crashlytics
    void SetReportUncaughtExceptionsAsFatal(bool fatal);
    bool ReportUncaughtExceptionsAsFatal() const;
    void SetCustomKey(const std::string& key, const std::string& value);
    // The latest value of every custom key.
    std::map<std::string, std::string> CustomKeys() const;
    // A non-fatal exception: its type and message, recorded as "RecordException" type=… message=….
    struct NonFatal {
        std::string type;
        std::string message;
        bool operator==(const NonFatal&) const = default;
    };
    void RecordException(const std::string& type, const std::string& message);
    std::vector<NonFatal> NonFatalExceptions() const;

    // --- Remote Config
    Task<void> SetConfigSettingsAsync(const ConfigSettings& settings);
    // A fetch by the status script, then an activation when it succeeded; answers whether
    // values were activated.
    Task<bool> FetchAndActivateAsync();
    Task<void> FetchAsync();
    // A zero span: no cached values accepted.
    Task<void> FetchAsync(double cacheExpirationSeconds);
    // Makes the values of the last successful fetch active; answers whether there were any.
    Task<bool> ActivateAsync();
    // The active value as text (the empty text when there is none); throws when scripted to fail.
    std::string GetValue(const std::string& key) const;
    // The keys of the active values, in key order.
    std::vector<std::string> Keys() const;
    // Reading may use up one of the scripted Pending reads.
    LastFetchStatus GetLastFetchStatus();
    // The configuration-update notice; raised from the worker thread.
    Event<const ConfigUpdate&>& OnConfigUpdateListener();

    // --- Installations
    // Whether the Installations default instance exists.
    bool InstallationsInstance() const;
    Task<std::string> GetIdAsync();
    Task<std::string> GetTokenAsync(bool forceRefresh);

    // --- scripting
    void ScriptCheck(DependencyStatus status, Timing timing = {});
    // None: DefaultInstance answers none even when the check passed.
    void ScriptApp(std::optional<AppOptions> options);
    void ScriptConfigSettings(Timing timing);
    // The outcomes of the next fetches in order; the last one repeats.
    void ScriptFetch(std::vector<FetchStep> steps);
    void ScriptActivate(Timing timing);
    // The value a later successful fetch brings (activation makes it active).
    void SetServerValue(const std::string& key, const std::string& value);
    // A value fetched and activated at once.
    void SetValue(const std::string& key, const std::string& value);
    void RemoveValue(const std::string& key);
    // Reading `key` throws `error` (an empty error: reads it again).
    void FailValue(const std::string& key, std::string error);
    // Raises the update notice from the worker thread.
    void RaiseConfigUpdate(std::vector<std::string> keys);
    void ScriptInstallations(bool present);
    void ScriptId(std::string id, Timing timing = {});
    void ScriptToken(std::string token, Timing timing = {});

    // --- what was recorded
    std::vector<Call> Calls() const;
    std::vector<Call> Calls(const std::string& name) const;
    int32_t Count(const std::string& name) const;
    void ClearCalls();
    // Waits until the worker has raised every notice handed to it.
    void JoinWorker();
    // Back to the unscripted fake: no calls, no values, no listeners, answers on their way dropped.
    void Reset();
    static FirebaseFake& Instance();
    // One record in the ordered list (for the calls the fake's methods make).
    void Record(std::string name, std::vector<Value> values = {}, std::string subject = {});

private:
    FirebaseFake() = default;
    ~FirebaseFake();

    template <class T>
    Task<T> Answer(const Timing& timing, std::function<T()> produce);
    void ApplyFetch(const FetchStep& step);
    FetchStep NextFetch();

    // Everything a reset puts back, with the unscripted answers.
    struct State {
        std::vector<Call> calls;
        DependencyStatus checkStatus = DependencyStatus::UnavilableMissing;
        Timing checkTiming{};
        bool checkedAvailable = false;
        std::optional<AppOptions> app = AppOptions{"1:100000000000:android:fa0000000000000000000a", "trevalo-fake"};
        std::optional<AppOptions> created;
        LogLevel logLevel = LogLevel::Info;

        bool fatal = false;
        std::map<std::string, std::string> customKeys;
        std::vector<NonFatal> nonFatals;

        Timing settingsTiming{};
        std::vector<FetchStep> fetchSteps;
        Timing activateTiming{};
        LastFetchStatus fetchStatus = LastFetchStatus::Pending;
        LastFetchStatus afterPending = LastFetchStatus::Pending;
        int32_t pendingReads = 0;
        std::map<std::string, std::string> server;
        std::optional<std::map<std::string, std::string>> fetched;
        std::map<std::string, std::string> active;
        std::map<std::string, std::string> failingValues;

        bool installations = true;
        std::string id = "fIdFake0Installation01";
        Timing idTiming{};
        std::string token = "fake-installation-auth-token";
        Timing tokenTiming{};
    };

    mutable std::mutex lock_;
    State state_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    std::vector<std::shared_ptr<void>> never_;
    Event<const ConfigUpdate&> configUpdate_;
    FakeWorker worker_;
};

}  // namespace Vantor
