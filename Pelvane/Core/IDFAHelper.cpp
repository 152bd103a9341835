/*
 * Asks the Android side for two identifiers, taking a cached answer at once and otherwise waiting
 * a limited time for a message to a callback object. For the first, RequestIDFA leads through
 * Interpret to Answer and the stored callback, and IDFAHelper keeps the result; the second comes
 * back as an optional. State lives in function-local statics that the Reset methods replace. Off
 * Android both requests end without waiting.
 */
#include "Pelvane/Core/IDFAHelper.h"

#include <cctype>

#include "Pelvane/Core/AndroidBridge.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"

namespace Pelvane {
namespace {

constexpr const char* Tag = "IDFA";

struct IdfaState {
    Vantor::Ref<IDFAPluginAndroidCallback> androidCallback;
    IDFAPlugin::Callback requestIDFACallback;
};

IdfaState& Idfa() {
    static IdfaState state;
    return state;
}

std::string& Cache() {
    static std::string idfa;
    return idfa;
}

void Answer(const std::string& identifier, bool trackingEnabled) {
    // A copy: the callback may start the next request, which replaces it.
    auto callback = Idfa().requestIDFACallback;
    if (callback) callback(identifier, trackingEnabled);
}

bool EqualsNoCase(const std::string& text, const char* word) {
    std::string lower;
    for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == word;
}

struct AppIdState {
    Vantor::Ref<SetAppIdPluginCallback> androidCallback;
    Vantor::TaskCompletionSource<bool> tcs;
    std::string appId;
};

AppIdState& AppId() {
    static AppIdState state;
    return state;
}

// Returns the live receiver or makes a new one. `created` tells the caller to attach its handlers
// just then; attaching them on each request would handle one answer several times.
template <class T>
T* CallbackObject(Vantor::Ref<T>& kept, const char* name, bool& created) {
    created = false;
    if (T* live = kept.get()) return live;
    auto* object = Vantor::SceneObject::Create(name);
    Vantor::Object::DontDestroyOnLoad(object);
    T* component = object->AddComponent<T>();
    kept = Vantor::Ref<T>(component);
    created = true;
    return component;
}

}  // namespace

// False tells the caller that the method name is not one this receiver handles.
bool IDFAPluginAndroidCallback::OnNativeMessage(const std::string& method, const std::string& text) {
    if (method == "OnSuccess") OnSuccess(text);
    else if (method == "OnError") OnError(text);
    else return false;
    return true;
}

bool SetAppIdPluginCallback::OnNativeMessage(const std::string& method, const std::string& text) {
    if (method != "OnCompleted") return false;
    OnCompleted(text);
    return true;
}

// The answer is "identifier;limited". "abc;false" reports "abc" with tracking on, and "abc;true"
// reports ZeroIDFA with tracking off.
void IDFAPlugin::Interpret(const std::string& answer) {
    const size_t split = answer.find(';');
    const std::string identifier = answer.substr(0, split);
    const std::string flag = split == std::string::npos ? std::string() : answer.substr(split + 1);
    const bool limited = EqualsNoCase(flag, "true");
    // A missing separator, an unknown flag, or an empty identifier with tracking allowed is logged
    // and treated as a refusal. ";true" is accepted, because a limited answer needs no identifier.
    if (split == std::string::npos || (!limited && !EqualsNoCase(flag, "false")) || (!limited && identifier.empty())) {
        AndroidBridge::LogFailureOnce(Tag, "Unreadable answer", "<" + answer + ">");
        Answer(ZeroIDFA, false);
        return;
    }
    if (limited) Answer(ZeroIDFA, false);
    else Answer(identifier, true);
}

bool IDFAPlugin::RequestIDFA(Callback callback) {
    // Stored before anything else, since the branches below may answer at once and Answer reads
    // the callback from here.
    Idfa().requestIDFACallback = std::move(callback);
    if (!AndroidBridge::IsAndroid()) {
        Answer(ZeroIDFA, false);
        return true;
    }
    const auto cached = AndroidBridge::Call(Tag, ClassName, "getCachedIDFA");
    if (!cached.ok) {
        Answer(ZeroIDFA, false);
        return true;
    }
    if (cached.text) {
        Interpret(*cached.text);
        return true;
    }
    bool created = false;
    auto* receiver = CallbackObject(Idfa().androidCallback, CallbackObjectName, created);
    if (created) {
        receiver->Success.Add([](const std::string& text) { Interpret(text); });
        receiver->Error.Add([] { Answer(ZeroIDFA, false); });
    }
    // If the call itself fails no message can be expected, so the request is answered here.
    if (!AndroidBridge::Call(Tag, ClassName, "getIDFA").ok) Answer(ZeroIDFA, false);
    return true;
}

void IDFAPlugin::Reset() { Idfa() = IdfaState{}; }

std::string IDFAHelper::Get() { return Cache().empty() ? IDFAPlugin::ZeroIDFA : Cache(); }

Vantor::Task<std::string> IDFAHelper::GetAsync() {
    if (!Cache().empty()) co_return Cache();
    // A refusal is stored as ZeroIDFA, so later calls need not ask again.
    IDFAPlugin::RequestIDFA([](const std::string& identifier, bool trackingEnabled) {
        Cache() = trackingEnabled ? identifier : IDFAPlugin::ZeroIDFA;
    });
    // Waits up to ten seconds, looking once a second; an answer given during the request skips the
    // loop. After a time-out the cache stays empty, so the next call asks again, and a late answer
    // can still fill it.
    for (int wait = 0; wait < 10 && Cache().empty(); ++wait) {
        Vantor::Task<void> second = Vantor::Tasks::Delay(1.0);
        co_await second;
    }
    co_return Get();
}

// Empties the cache so that GetAsync must ask again. The event is raised after the wait, even when
// the value is unchanged or the wait timed out.
Vantor::Task<std::string> IDFAHelper::ForceRefresh() {
    Cache().clear();
    std::string value = co_await GetAsync();
    ForceRefreshed().Raise();
    co_return value;
}

Vantor::Event<>& IDFAHelper::ForceRefreshed() {
    static Vantor::Event<> event;
    return event;
}

void IDFAHelper::Reset() {
    Cache().clear();
    ForceRefreshed().Clear();
    IDFAPlugin::Reset();
    SetAppIdPlugin::Reset();
}

Vantor::Task<std::optional<std::string>> SetAppIdPlugin::RequestSetAppId() {
    constexpr const char* tag = "SetAppId";
    if (!AndroidBridge::IsAndroid()) co_return std::nullopt;
    const auto cached = AndroidBridge::Call(tag, ClassName, "getCachedSetAppId");
    // An empty cached text counts as no answer and leads to a full request.
    if (cached.ok && cached.text && !cached.text->empty()) co_return *cached.text;
    auto& state = AppId();
    state.tcs = Vantor::TaskCompletionSource<bool>();
    // Cleared so that a time-out gives no value instead of the previous request's identifier.
    state.appId.clear();
    bool created = false;
    auto* receiver = CallbackObject(state.androidCallback, CallbackObjectName, created);
    if (created) {
        receiver->Completed.Add([](const std::string& appId) {
            // The handler outlives this request, so it looks the state up on each message and
            // completes whichever request is current.
            AppId().appId = appId;
            AppId().tcs.TrySetResult(true);
        });
    }
    // This request's own completion: a later request replaces the shared one.
    const Vantor::TaskCompletionSource<bool> pending = state.tcs;
    // A failed call skips the wait; otherwise the answer or the time-out ends it, whichever comes
    // first.
    if (AndroidBridge::Call(tag, ClassName, "getSetAppId").ok) {
        Vantor::Task<bool> answered = pending.Task();
        Vantor::Task<void> timeout = Vantor::Tasks::Delay(TimeoutSeconds);
        Vantor::Task<std::size_t> first = Vantor::Tasks::WhenAny(answered, timeout);
        co_await first;
    }
    const std::string appId = AppId().appId;
    co_return appId.empty() ? std::nullopt : std::optional<std::string>(appId);
}

void SetAppIdPlugin::Reset() { AppId() = AppIdState{}; }

}  // namespace Pelvane
