/*
 * Declares the manager that maps sound keys to pools and tracks what is playing. Play and Stop
 * fill two request queues that the frame steps drain, and the uid returned by Play addresses that
 * one sound in later calls, whereas a key addresses each playing sound that shares it. Sounds are
 * held as weak references, so code that walks plays must expect null entries. The mute switches
 * are loaded on awake and written back on each change.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Runtime/Engine/Audio/AudioObject.h"
#include "Runtime/Engine/Json/JsonAttribute.h"
#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Runtime/Engine/Pools/PoolReferTemplate.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Events/EventHandle.h"

namespace Quorvik::Engine {

class IDevDebug;
class GUIAudio;

// The one entry for sounds: plays, stops, pauses and filters by key or uid, carried out once
// per frame after all updates, with the sound and ambient mute switches kept in the prefs.
class AudioManager : public AbstractManager {
public:
    // The stored record is found under this name; changing it would make saved switches read as
    // their defaults.
    static constexpr const char* PREFS_AUDIO_KEY = "prefs_mute_audio";
    using Callback = std::function<void()>;

    // One queued play request, kept from the call to Play until the next LateUpdate.
    struct AudioValues {
        std::string key;
        int32_t uid = 0;
        // Set from Play's ambient flag. It selects the mute switch that applies and is also handed
        // to the object as its loop setting.
        bool music = false;
        // Held weakly, because the target may be destroyed while the request waits; Target() then
        // returns null.
        Vantor::Ref<Vantor::Transform> target;

        // The parameters share the members' names: inside the initialisers the name in parentheses
        // is the parameter, so the string is moved from the argument.
        AudioValues(std::string key, int32_t uid, bool music, Vantor::Transform* target)
            : key(std::move(key)), uid(uid), music(music), target(target) {}
        const std::string& Key() const { return key; }
        int32_t Uid() const { return uid; }
        bool Music() const { return music; }
        Vantor::Transform* Target() const { return target.get(); }
    };

    struct AudioPrefs {
        bool isMuteSound = false;
        bool isMuteAmbient = false;
        // Binds each switch to its name in the saved record. A renamed entry would no longer match
        // records already written.
        static void JsonFields(JsonAttribute::Table<AudioPrefs>& table) {
            table.Json("isMuteSound", &AudioPrefs::isMuteSound);
            table.Json("isMuteAmbient", &AudioPrefs::isMuteAmbient);
        }
    };

    std::string Name() override { return "AudioManager"; }

    static int32_t TryPlay(const std::string& key, bool ambient = false, Vantor::Transform* target = nullptr);
    static void TryStop(const std::string& key);
    static void TryStop(int32_t uid);

    // Returns the uid for later calls, or 0 when the manager is not active, the key is empty or
    // "none", or there is no listener.
    int32_t Play(const std::string& key, bool ambient = false, Vantor::Transform* target = nullptr);
    void Stop(const std::string& key);
    void Stop(int32_t uid);
    void Pause(const std::string& key, bool pause);
    void Pause(int32_t uid, bool pause);
    void FilterIn(const std::string& key, const std::string& filter, const Callback& callback);
    void FilterOut(const std::string& key, const std::string& filter, const Callback& callback);
    void FilterIn(int32_t uid, const std::string& filter, const Callback& callback);
    void FilterOut(int32_t uid, const std::string& filter, const Callback& callback);
    void ClearAudioAssetData(const std::string& key);
    bool IsPlaying(const std::string& key) const;
    bool IsPlaying(int32_t uid) const;
    bool IsMuteSound() const { return audioPrefs.isMuteSound; }
    bool IsMuteAmbient() const { return audioPrefs.isMuteAmbient; }
    void MuteSound(bool mute);
    void MuteAmbient(bool mute);

    // Play uids: never 0, and none repeats within a run.
    static int32_t NextUid();

protected:
    // The pools registered at launch: the sound service's.
    virtual std::vector<std::pair<std::string, Vantor::Ref<PoolReferTemplate>>> LoadPools();
    void AwakeManager() override;
    Vantor::Routine LaunchManager() override;
    void StartManager() override;
    void UpdateManager() override;
    void StopManager() override;
    void DestroyManager() override;
    void LateUpdate() override;

private:
    using Predicate = std::function<bool(AudioObject*)>;
    using Action = std::function<void(AudioObject*)>;

    // The word "none" counts as no sound, so interface elements can carry it as a key and stay
    // silent.
    static bool Valid(const std::string& key) { return !key.empty() && key != "none"; }
    bool Accepts();
    bool AudioListener(Vantor::Transform*& transform) const;
    AudioObject* PlayAudioObject(const AudioValues& values);
    void StopAudioObject(AudioObject* object);
    void RequestStop(AudioObject* object);
    void PlaysForeach(const Predicate& predicate, const Action& action);
    bool PlaysFirst(const Predicate& predicate, AudioObject*& object) const;
    void Filter(const Predicate& predicate, bool in, const std::string& filter, const Callback& callback);
    void SavePrefs();
    void Subscribe();
    void Unsubscribe();
    void ReturnPlays();
    void OnDebug(IDevDebug& debug);
    void OnFeedback(Vantor::Component* element, const std::string& key);

    std::map<std::string, Vantor::Ref<PoolReferTemplate>> pools;
    // Sounds in start order. An object enters after PlayAudioObject succeeds and must leave before
    // StopAudioObject returns it to its pool.
    std::vector<Vantor::Ref<AudioObject>> plays;
    std::vector<AudioValues> needStart;
    // Key and uid of each stop request: a uid of 0 means match by key, any other value means match
    // by uid.
    std::vector<std::pair<std::string, int32_t>> needStop;
    AudioPrefs audioPrefs;
    // Objects whose stop behaviour runs: each goes back to its pool once.
    std::vector<Vantor::Ref<AudioObject>> stopping;
    // Position matters: the memory warning handle comes first, then the six interface events in
    // the order Subscribe adds them.
    std::vector<Vantor::EventHandle> handles;
    // Kept apart from handles because it is removed through Dev, not through an event in that
    // list.
    Vantor::EventHandle debugHandle;
};

}  // namespace Quorvik::Engine
