/*
 * Queues play and stop requests and carries them out in LateUpdate, starts before stops, while
 * pause, mute and filter calls act at once on the sounds in plays. A started sound is popped from
 * the pool of its key and stays in plays until UpdateManager sees it finished, its stop behaviour
 * ends, or the manager starts or stops. The removal paths meet in StopAudioObject, which resets
 * the object and pushes it back. Pools must be registered by LaunchManager before a request can
 * find its key.
 */
#include "Runtime/Engine/Audio/Manager/AudioManager.h"

#include <algorithm>
#include <memory>

#include "Runtime/Engine/Audio/AudioGlobal.h"
#include "Runtime/Engine/Camera/CameraListener.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/GUI/GUIAudio.h"
#include "Runtime/Engine/Helpers/PlayerPrefsUtils.h"
#include "Runtime/Engine/Launcher/GameLauncherAbstractManager.h"
#include "Runtime/Engine/Launcher/GameLauncherExtension.h"
#include "Runtime/Engine/Pools/PoolExtension.h"
#include "Runtime/Engine/Values/CallbackJoint.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

int32_t AudioManager::NextUid() {
    // A counter rather than a hash: 0 stays free for "no sound", and it wraps to 1.
    static int32_t last = 0;
    // Testing before adding keeps the signed counter from overflowing, which would be undefined
    // behaviour: after INT32_MAX the next uid is 1.
    last = last == INT32_MAX ? 1 : last + 1;
    return last;
}

int32_t AudioManager::TryPlay(const std::string& key, bool ambient, Vantor::Transform* target) {
    // Callers need no manager of their own: when none is found the result is 0, the same value
    // Play gives for a refused request.
    auto* manager = GameLauncher::Manager<AudioManager>();
    return manager != nullptr ? manager->Play(key, ambient, target) : 0;
}

void AudioManager::TryStop(const std::string& key) {
    if (auto* manager = GameLauncher::Manager<AudioManager>()) manager->Stop(key);
}

void AudioManager::TryStop(int32_t uid) {
    if (auto* manager = GameLauncher::Manager<AudioManager>()) manager->Stop(uid);
}

bool AudioManager::Accepts() { return IsStatus(GameLauncherExtension::IsActive); }

// The out pointer is cleared first, so on failure the caller holds null rather than a stale
// transform.
bool AudioManager::AudioListener(Vantor::Transform*& transform) const {
    transform = nullptr;
    CameraListener* listener = nullptr;
    if (!CameraListener::Listener(listener)) return false;
    transform = listener->transform();
    return transform != nullptr;
}

// A non-zero result means the request is queued, not that it is audible: LateUpdate may still drop
// it when the pool is absent or full. An ambient key already in plays is not started twice; the
// uid of the running sound is returned instead.
int32_t AudioManager::Play(const std::string& key, bool ambient, Vantor::Transform* target) {
    if (!Accepts() || !Valid(key)) return 0;
    if (ambient) {
        AudioObject* playing = nullptr;
        if (PlaysFirst([&key](AudioObject* object) { return object->Identity() == key; }, playing)) return playing->Uid();
    }
    Vantor::Transform* listener = nullptr;
    // The listener is required even when a target is given, so without one the request is refused
    // and no uid is used up.
    if (!AudioListener(listener)) return 0;
    const int32_t uid = NextUid();
    needStart.emplace_back(key, uid, ambient, target != nullptr ? target : listener);
    return uid;
}

void AudioManager::Stop(const std::string& key) {
    if (!Accepts() || !Valid(key)) return;
    // Uid 0 marks a stop by key. NextUid does not hand out 0, so LateUpdate can tell the two kinds
    // of request apart by this number alone.
    needStop.emplace_back(key, 0);
}

void AudioManager::Stop(int32_t uid) {
    if (!Accepts() || uid == 0) return;
    // The key stays empty because LateUpdate ignores it whenever the uid is not 0.
    needStop.emplace_back(std::string(), uid);
}

// Reaches each playing sound with this key, without waiting for LateUpdate. A request still in
// needStart has no object yet and is not affected.
void AudioManager::Pause(const std::string& key, bool pause) {
    PlaysForeach([&key](AudioObject* object) { return object->Identity() == key; },
                 [pause](AudioObject* object) { object->SetPause(pause); });
}

void AudioManager::Pause(int32_t uid, bool pause) {
    if (uid == 0) return;
    AudioObject* object = nullptr;
    if (PlaysFirst([uid](AudioObject* candidate) { return candidate->Uid() == uid; }, object)) object->SetPause(pause);
}

// Starts the named filter on each matching sound and gathers their completions in one joint, so
// the caller passes a single callback however many sounds match.
void AudioManager::Filter(const Predicate& predicate, bool in, const std::string& filter, const Callback& callback) {
    auto joint = std::make_shared<CallbackJoint>();
    PlaysForeach(predicate, [&joint, in, &filter](AudioObject* object) {
        // The action keeps a weak reference, since the pooled object may be gone by the time the
        // joint runs it.
        Vantor::Ref<AudioObject> ref(object);
        joint->Action([ref, in, filter](CallbackValue::Done done) {
            AudioObject* target = ref.get();
            if (target == nullptr) {
                // A vanished object still reports completion, so that the joint is not left
                // waiting for it.
                if (done) done();
                return;
            }
            if (in) target->FilterIn(filter, done);
            else target->FilterOut(filter, done);
        });
    });
    joint->Fire(callback);
}

void AudioManager::FilterIn(const std::string& key, const std::string& filter, const Callback& callback) {
    Filter([&key](AudioObject* object) { return object->Identity() == key; }, true, filter, callback);
}

void AudioManager::FilterOut(const std::string& key, const std::string& filter, const Callback& callback) {
    Filter([&key](AudioObject* object) { return object->Identity() == key; }, false, filter, callback);
}

void AudioManager::FilterIn(int32_t uid, const std::string& filter, const Callback& callback) {
    // Returns without invoking the callback, so a caller that waits for it must pass a real uid.
    if (uid == 0) return;
    Filter([uid](AudioObject* object) { return object->Uid() == uid; }, true, filter, callback);
}

void AudioManager::FilterOut(int32_t uid, const std::string& filter, const Callback& callback) {
    if (uid == 0) return;
    Filter([uid](AudioObject* object) { return object->Uid() == uid; }, false, filter, callback);
}

// Works on the pool's template rather than on a playing copy. Copies made through the copy
// constructor share the template's asset pointer.
void AudioManager::ClearAudioAssetData(const std::string& key) {
    if (key.empty()) return;
    const auto found = pools.find(key);
    if (found == pools.end()) return;
    AudioObject* audio = nullptr;
    if (PoolExtension::ExtTryTemplate(found->second.get(), audio)) audio->ClearAudioAssetData();
}

bool AudioManager::IsPlaying(const std::string& key) const {
    AudioObject* object = nullptr;
    return PlaysFirst([&key](AudioObject* candidate) { return candidate->Identity() == key; }, object);
}

bool AudioManager::IsPlaying(int32_t uid) const {
    AudioObject* object = nullptr;
    return PlaysFirst([uid](AudioObject* candidate) { return candidate->Uid() == uid; }, object);
}

void AudioManager::SavePrefs() { PlayerPrefsUtils::SetObject(PREFS_AUDIO_KEY, audioPrefs, true); }

void AudioManager::MuteSound(bool mute) {
    // An unchanged value returns early, which avoids a needless write to the prefs.
    if (audioPrefs.isMuteSound == mute) return;
    audioPrefs.isMuteSound = mute;
    SavePrefs();
    // Loop tells the two groups apart: PlayAudioObject passes the request's ambient flag as the
    // loop setting. Non-looping sounds follow this switch and looping ones follow MuteAmbient.
    PlaysForeach([](AudioObject* object) { return !object->Loop(); }, [mute](AudioObject* object) { object->SetMute(mute); });
}

void AudioManager::MuteAmbient(bool mute) {
    if (audioPrefs.isMuteAmbient == mute) return;
    audioPrefs.isMuteAmbient = mute;
    SavePrefs();
    PlaysForeach([](AudioObject* object) { return object->Loop(); }, [mute](AudioObject* object) { object->SetMute(mute); });
}

void AudioManager::PlaysForeach(const Predicate& predicate, const Action& action) {
    // A snapshot: an action may finish a sound and change the list.
    const std::vector<Vantor::Ref<AudioObject>> snapshot = plays;
    for (const auto& ref : snapshot) {
        AudioObject* object = ref.get();
        if (object != nullptr && predicate(object)) action(object);
    }
}

// Searches in start order, because new sounds are appended to plays, and skips references whose
// object is gone. With no match the out pointer is null.
bool AudioManager::PlaysFirst(const Predicate& predicate, AudioObject*& object) const {
    object = nullptr;
    for (const auto& ref : plays) {
        AudioObject* candidate = ref.get();
        if (candidate == nullptr || !predicate(candidate)) continue;
        object = candidate;
        return true;
    }
    return false;
}

// Turns a queued request into a playing object, or returns null when the pool is missing, full or
// cannot supply one. The caller must add the result to plays, otherwise UpdateManager will not
// bring it back.
AudioObject* AudioManager::PlayAudioObject(const AudioValues& values) {
    const auto found = pools.find(values.key);
    if (found == pools.end() || found->second.get() == nullptr) {
        if (auto* log = Dev::Log()) log->Warning(*this, "Can't find pool audio = " + values.key);
        return nullptr;
    }
    PoolReferTemplate* pool = found->second.get();
    AudioObject* audioTemplate = nullptr;
    if (PoolExtension::ExtTryTemplate(pool, audioTemplate) &&
        PoolExtension::ExtActive(pool) >= audioTemplate->PoolThreshold()) {
        return nullptr;
    }
    AudioObject* object = nullptr;
    if (!PoolExtension::ExtPop(pool, object) || object == nullptr) return nullptr;
    // The mute switch is read now rather than when Play was called, so a change made while the
    // request waited in the queue still counts. The object must be set up before it plays.
    object->Set(nullptr, values.Target(), values.music ? audioPrefs.isMuteAmbient : audioPrefs.isMuteSound, values.music,
                values.uid);
    object->Play();
    return object;
}

// Silences the object, clears its target and uid, and pushes it back to the pool of its key. It
// does not touch plays, so callers remove the entry first.
void AudioManager::StopAudioObject(AudioObject* object) {
    if (object == nullptr) return;
    object->Stop();
    object->Set(nullptr, nullptr, false, false, 0);
    // The key is still known after the reset because Identity reads it from the asset, not from
    // the values just cleared.
    const auto found = pools.find(object->Identity());
    if (found == pools.end() || !PoolExtension::ExtPush(found->second.get(), object)) {
        if (auto* log = Dev::Log()) log->Error(*this, "Can't find pool audio = " + object->Identity());
    }
}

void AudioManager::RequestStop(AudioObject* object) {
    // A sound already running its stop behaviour is not asked again.
    for (const auto& ref : stopping) {
        if (ref.get() == object) return;
    }
    // Recorded before OnWillStop is called, so a callback that runs immediately finds the entry
    // and can remove it.
    stopping.emplace_back(object);
    Vantor::Ref<AudioObject> self(object);
    // The callback may run much later, so both the manager and the object are held weakly and
    // checked before use.
    object->OnWillStop([this, self, owner = Vantor::Ref<AudioManager>(this)] {
        if (owner.get() == nullptr) return;
        AudioObject* target = self.get();
        std::erase_if(stopping, [target](const auto& ref) { return ref.get() == nullptr || ref.get() == target; });
        const auto at = std::find_if(plays.begin(), plays.end(), [target](const auto& ref) { return ref.get() == target; });
        // Already gone back: it ended by itself meanwhile.
        if (target == nullptr || at == plays.end()) return;
        plays.erase(at);
        StopAudioObject(target);
    });
}

void AudioManager::LateUpdate() {
    AbstractManager::LateUpdate();
    std::vector<AudioValues> starts;
    // Swapping empties the queue before any work is done. A request made by a callback during this
    // pass lands in the fresh list and waits for the next one.
    starts.swap(needStart);
    for (const auto& values : starts) {
        if (AudioObject* object = PlayAudioObject(values)) {
            plays.emplace_back(object);
            object->OnDidPlay(nullptr);
        }
    }
    std::vector<std::pair<std::string, int32_t>> stops;
    stops.swap(needStop);
    // Stops follow starts, so a sound played and stopped in the same frame is found. If Play
    // returned 7 and Stop(7) came right after, the start loop adds uid 7 to plays and this loop
    // then matches it.
    for (const auto& request : stops) {
        const std::string& key = request.first;
        const int32_t uid = request.second;
        PlaysForeach(
            [&key, uid](AudioObject* object) { return uid == 0 ? object->Identity() == key : object->Uid() == uid; },
            [this](AudioObject* object) { RequestStop(object); });
    }
}

void AudioManager::UpdateManager() {
    AbstractManager::UpdateManager();
    // Walks backwards because entries are erased on the way: removing index 2 shifts only the
    // later ones, which have already been visited.
    for (size_t n = plays.size(); n-- > 0;) {
        AudioObject* object = plays[n].get();
        if (object == nullptr) {
            plays.erase(plays.begin() + static_cast<std::ptrdiff_t>(n));
            continue;
        }
        if (object->IsPlaying()) continue;
        // A looping source that has fallen silent is started again instead of being returned, so
        // ambient sounds last until they are stopped.
        if (object->Source() != nullptr && object->Source()->loop()) {
            object->Play();
            continue;
        }
        plays.erase(plays.begin() + static_cast<std::ptrdiff_t>(n));
        // Dropping the pending stop as well matters for reuse: a stale entry would make
        // RequestStop ignore the object the next time it plays.
        std::erase_if(stopping, [object](const auto& ref) { return ref.get() == object; });
        StopAudioObject(object);
    }
}

// Returns the sounds at once, without their stop behaviour. plays is emptied first, so a stop
// callback arriving during this work finds no entry and does not return an object twice.
void AudioManager::ReturnPlays() {
    std::vector<Vantor::Ref<AudioObject>> returned;
    returned.swap(plays);
    stopping.clear();
    for (const auto& ref : returned) StopAudioObject(ref.get());
}

void AudioManager::AwakeManager() {
    AbstractManager::AwakeManager();
    // A damaged record reads as both switches off (with the prefs utility's warning).
    audioPrefs = PlayerPrefsUtils::GetObject<AudioPrefs>(PREFS_AUDIO_KEY, AudioPrefs{});
    // Clears a global pause that an earlier session may have left set.
    AudioGlobal::SetPause(false);
}

std::vector<std::pair<std::string, Vantor::Ref<PoolReferTemplate>>> AudioManager::LoadPools() {
    return AudioGlobal::LoadPools();
}

Vantor::Routine AudioManager::LaunchManager() {
    // The returned list lives in the coroutine frame for the whole loop, so the references into it
    // stay valid across each co_await. If an identity occurs twice, the later pool replaces the
    // earlier in the map.
    for (const auto& [identity, ref] : LoadPools()) {
        PoolReferTemplate* pool = ref.get();
        if (pool == nullptr) continue;
        pools[identity] = ref;
        co_await pool->Prewarm();
    }
    co_await AbstractManager::LaunchManager();
}

void AudioManager::Subscribe() {
    // Makes a repeated call harmless: old handlers are removed first, so one click does not play
    // its sound twice.
    Unsubscribe();
    // Weak references: a manager dropped without its stop step is skipped.
    const Vantor::Ref<AudioManager> self(this);
    debugHandle = Dev::OnDebugAdd([self](IDevDebug& debug) {
        if (auto* manager = self.get()) manager->OnDebug(debug);
    });
    // This handle must be the first one pushed, because Unsubscribe removes handles[0] from the
    // memory warning event.
    handles.push_back(GameLauncher::OnGameMemoryWarning().Add([self] {
        if (auto* manager = self.get())
            for (const auto& [identity, pool] : manager->pools) PoolExtension::ExtFlush(pool.get());
    }));
    auto feedback = [self](Vantor::Component* element, const std::string& key) {
        if (auto* manager = self.get()) manager->OnFeedback(element, key);
    };
    // The order of these six events must match the list in Unsubscribe, which pairs handles with
    // events by position.
    for (GUIAudio::Event* event : {&GUIAudio::OnClick(), &GUIAudio::OnDown(), &GUIAudio::OnUp(), &GUIAudio::NonClick(),
                                   &GUIAudio::NonDown(), &GUIAudio::NonUp()}) {
        handles.push_back(event->Add(feedback));
    }
}

void AudioManager::Unsubscribe() {
    Dev::OnDebugRemove(debugHandle);
    debugHandle = {};
    if (!handles.empty()) {
        GameLauncher::OnGameMemoryWarning().Remove(handles[0]);
        // Index 0 was the memory warning, so the interface events take handles 1 to 6 in the order
        // they were added.
        size_t n = 1;
        for (GUIAudio::Event* event : {&GUIAudio::OnClick(), &GUIAudio::OnDown(), &GUIAudio::OnUp(),
                                       &GUIAudio::NonClick(), &GUIAudio::NonDown(), &GUIAudio::NonUp()}) {
            if (n < handles.size()) event->Remove(handles[n++]);
        }
    }
    handles.clear();
}

// The element is ignored and no target is given, so the sound follows the listener.
void AudioManager::OnFeedback(Vantor::Component*, const std::string& key) {
    if (Valid(key)) Play(key, false, nullptr);
}

void AudioManager::StartManager() {
    Subscribe();
    ReturnPlays();
    AbstractManager::StartManager();
}

void AudioManager::StopManager() {
    // Unsubscribing comes first so that interface events can no longer queue sounds while the rest
    // is being cleared.
    Unsubscribe();
    ReturnPlays();
    needStart.clear();
    needStop.clear();
    AbstractManager::StopManager();
}

void AudioManager::DestroyManager() {
    // Harmless after StopManager, which has already emptied the handles.
    Unsubscribe();
    for (const auto& [identity, pool] : pools) {
        if (pool.get() != nullptr) PoolReferTemplate::Release(pool.get());
    }
    pools.clear();
    AbstractManager::DestroyManager();
}

void AudioManager::OnDebug(IDevDebug& debug) {
    debug.Menu("Audio", [self = Vantor::Ref<AudioManager>(this)](IDevMenu& menu) {
        AudioManager* manager = self.get();
        if (manager == nullptr) return;
        // The states are read when the menu is built and captured by the buttons, so each button
        // applies the opposite of the value in its label.
        const bool paused = AudioGlobal::Pause();
        const bool sound = manager->IsMuteSound();
        const bool ambient = manager->IsMuteAmbient();
        menu.Button("Pause<" + std::string(paused ? "True" : "False") + ">", [paused] { AudioGlobal::SetPause(!paused); });
        menu.Button("Mute Sound<" + std::string(sound ? "True" : "False") + ">", [self, sound] {
            if (auto* live = self.get()) live->MuteSound(!sound);
        });
        menu.Button("Mute Ambient<" + std::string(ambient ? "True" : "False") + ">",
                    [self, ambient] {
                        if (auto* live = self.get()) live->MuteAmbient(!ambient);
                    });
    });
}

}  // namespace Quorvik::Engine
