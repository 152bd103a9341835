/*
 * Declares a reusable sound built around one asset shared between pooled copies. A caller assigns
 * target, mute, loop and uid with Set, starts playback with Play, and later runs the stop
 * behaviour through OnWillStop before Stop. Filter behaviours go through named curve players, and
 * their values come back through the typed Filter overloads. The component references can be
 * empty, so the pointers handed out by the accessors need a null check.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Audio/AudioAsset.h"
#include "Runtime/Engine/Audio/AudioFilterCurve.h"
#include "Runtime/Engine/Curves/CurveCore.h"
#include "Vantor/Audio/AudioFilters.h"
#include "Vantor/Audio/AudioSource.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

// One pooled sound: an audio source with the effect filters its asset enables, playing one
// request at a time, following a target and running the asset's filter behaviours.
class AudioObject : public Vantor::Cloneable<AudioObject, GameBehaviour>, public AudioFilterCurve::IInterface {
public:
    using Callback = std::function<void()>;

    // Declaring the copy constructor below suppresses the implicit default one, so it has to be
    // requested here.
    AudioObject() = default;
    // A pooled copy carries the asset; its components and players are its own.
    AudioObject(const AudioObject& other) : Cloneable(other), asset(other.asset) {}

    static AudioObject* New(const std::shared_ptr<AudioAsset>& asset, Vantor::Transform* parent);
    void Load(const std::shared_ptr<AudioAsset>& asset);

    void Play();
    void Stop();
    // AudioManager calls this before Play with the request's values, and again after Stop with
    // null transforms, both switches false and uid 0, so that a returned object matches no live
    // uid.
    void Set(Vantor::Transform* parent, Vantor::Transform* target, bool mute, bool loop, int32_t newUid);
    void SetMute(bool value);
    void SetLoop(bool value);
    void SetPause(bool value);
    void OnDidPlay(const Callback& callback);
    // AudioManager passes a callback that hands the object back to its pool, so the callback marks
    // the end of the stop behaviour.
    void OnWillStop(const Callback& callback);

    void FilterIn(const std::string& identity, const Callback& callback);
    void FilterOut(const std::string& identity, const Callback& callback);
    void FilterBegin(const std::string& identity);
    void FilterEnd(const std::string& identity);
    void FilterLinear(const std::string& identity);
    void FilterRandom(const std::string& identity);
    void ClearAudioAssetData();

    // Doubles as the key under which AudioManager looks up the pool; without an asset it is empty.
    std::string Identity() const { return asset ? asset->Identity() : std::string(); }
    int32_t Uid() const { return uid; }
    bool Mute() const;
    bool Loop() const;
    bool IsPlaying() const;
    bool IsFilterPlaying() const;
    bool Pause() const { return pause; }
    Vantor::Transform* Target() const { return targetTransform.get(); }
    // AudioManager refuses a new sound once the active count reaches this number. Without an asset
    // it is 0, so even a count of 0 is refused.
    int32_t PoolThreshold() const { return asset ? asset->PoolThreshold() : 0; }
    const std::shared_ptr<AudioAsset>& Asset() const { return asset; }
    Vantor::AudioSource* Source() const { return source.get(); }

    const AudioData::Data& SettingsData() const override;
    using AudioFilterCurve::IInterface::Filter;
    // Declaring overloads here would hide the inherited ones of the same name, which the
    // using-declaration above keeps visible.
    void Filter(const AudioData::SourceData& data) override;
    void Filter(const AudioData::ChorusData& data) override;
    void Filter(const AudioData::DistortionData& data) override;
    void Filter(const AudioData::EchoData& data) override;
    void Filter(const AudioData::HighpassData& data) override;
    void Filter(const AudioData::LowpassData& data) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Components();
    void OnBehaviour(const AudioAsset::FilterBehaviour& behaviour, const Callback& callback);
    // Resets the active player to its beginning, then finds the named one.
    bool TryFilter(const std::string& identity, std::shared_ptr<CurveCore>& core);

    int32_t uid = 0;
    std::shared_ptr<AudioAsset> asset;
    Vantor::Ref<Vantor::AudioSource> source;
    Vantor::Ref<Vantor::AudioChorusFilter> chorusFilter;
    Vantor::Ref<Vantor::AudioDistortionFilter> distortionFilter;
    Vantor::Ref<Vantor::AudioEchoFilter> echoFilter;
    Vantor::Ref<Vantor::AudioHighPassFilter> highPassFilter;
    Vantor::Ref<Vantor::AudioLowPassFilter> lowPassFilter;
    Vantor::Ref<Vantor::Transform> thisTransform;
    Vantor::Ref<Vantor::Transform> targetTransform;
    // TryFilter resets this player before looking up the next, so one filter does not carry on
    // under another.
    std::shared_ptr<CurveCore> activeFilter;
    bool pause = false;
    // Not taken over by the copy constructor: a copy starts with an empty map, uid 0 and no pause.
    std::map<std::string, std::shared_ptr<CurveCore>> filterCores;
};

}  // namespace Quorvik::Engine
