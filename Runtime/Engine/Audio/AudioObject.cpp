/*
 * Plays one sound asset on a scene object and lets filter curves shape it. Load sets up the audio
 * source and filter components, Set prepares the object for a use, and Play and Stop act on the
 * source. OnDidPlay and OnWillStop run the asset's behaviours, which pick a curve core as
 * activeFilter; Update feeds it time, and AudioFilterCurve writes its samples back through the
 * Filter overloads. SetPause halts source and curve together.
 */
#include "Runtime/Engine/Audio/AudioObject.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Runtime/Engine/Date/Global/DateGlobal.h"
#include "Runtime/Engine/Extensions/CurveExtension.h"
#include "Runtime/Engine/Extensions/SceneObjectExtension.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

namespace Quorvik::Engine {

using Direction = AbstractCurve::Direction;

// Works without an asset too: the object gets a stock name and a source with no clip.
AudioObject* AudioObject::New(const std::shared_ptr<AudioAsset>& asset, Vantor::Transform* parent) {
    auto* object = Vantor::SceneObject::Create(asset ? asset->name() : std::string("AudioObject"));
    auto* audio = SceneObjectExtension::ExtGetOrAddComponent<AudioObject>(object);
    SceneObjectExtension::ExtResetLocal(object, parent);
    audio->Load(asset);
    return audio;
}

void AudioObject::Load(const std::shared_ptr<AudioAsset>& value) {
    asset = value;
    auto* object = sceneObject();
    if (object == nullptr) return;
    auto* audio = SceneObjectExtension::ExtGetOrAddComponent<Vantor::AudioSource>(object);
    source = audio;
    audio->SetClip(asset ? asset->Clip() : nullptr);
    audio->SetPlayOnAwake(false);
    audio->SetLoop(asset && asset->Loop());
    audio->Stop();
    if (asset) {
        const AudioData::Data& settings = asset->Settings();
        // Collected first and run in priority order, so components are created in that order
        // whatever the order of the tests here. With chorus at 1 and echo at 0, echo is created
        // first; equal priorities keep the order below.
        std::vector<std::pair<int32_t, std::function<void()>>> adds;
        if (settings.chorus.active)
            adds.emplace_back(settings.chorus.priority, [this, object] {
                chorusFilter = SceneObjectExtension::ExtGetOrAddComponent<Vantor::AudioChorusFilter>(object);
            });
        if (settings.distortion.active)
            adds.emplace_back(settings.distortion.priority, [this, object] {
                distortionFilter = SceneObjectExtension::ExtGetOrAddComponent<Vantor::AudioDistortionFilter>(object);
            });
        if (settings.echo.active)
            adds.emplace_back(settings.echo.priority, [this, object] {
                echoFilter = SceneObjectExtension::ExtGetOrAddComponent<Vantor::AudioEchoFilter>(object);
            });
        if (settings.highpass.active)
            adds.emplace_back(settings.highpass.priority, [this, object] {
                highPassFilter = SceneObjectExtension::ExtGetOrAddComponent<Vantor::AudioHighPassFilter>(object);
            });
        if (settings.lowpass.active)
            adds.emplace_back(settings.lowpass.priority, [this, object] {
                lowPassFilter = SceneObjectExtension::ExtGetOrAddComponent<Vantor::AudioLowPassFilter>(object);
            });
        std::stable_sort(adds.begin(), adds.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& add : adds) add.second();
        // Comes after the adds, because a section whose component is missing is skipped.
        Filter(settings);
    }
    pause = false;
}

// Looks the components up on the object itself, so the references do not depend on Load having run
// on this instance. An absent filter leaves an empty reference, which its Filter overload checks
// for.
void AudioObject::Components() {
    source = GetComponent<Vantor::AudioSource>();
    chorusFilter = GetComponent<Vantor::AudioChorusFilter>();
    distortionFilter = GetComponent<Vantor::AudioDistortionFilter>();
    echoFilter = GetComponent<Vantor::AudioEchoFilter>();
    highPassFilter = GetComponent<Vantor::AudioHighPassFilter>();
    lowPassFilter = GetComponent<Vantor::AudioLowPassFilter>();
    thisTransform = transform();
}

void AudioObject::Awake() {
    GameBehaviour::Awake();
    Components();
}

void AudioObject::OnEnable() {
    if (auto* audio = source.get()) audio->Stop();
}

void AudioObject::OnDisable() {
    if (auto* audio = source.get()) audio->Stop();
}

void AudioObject::OnDestroy() {
    if (auto* audio = source.get()) {
        audio->Stop();
        audio->SetEnabled(false);
    }
    GameBehaviour::OnDestroy();
}

void AudioObject::Update() {
    // A paused curve receives no time, so it resumes where it stopped.
    if (activeFilter && !activeFilter->Pause()) activeFilter->Append(DateGlobal::DeltaTime());
}

// Follows the target after the frame's updates, so it sees the position they left. Without a
// target the object stays where it is.
void AudioObject::LateUpdate() {
    auto* own = thisTransform.get();
    if (own == nullptr) own = (thisTransform = transform()).get();
    if (auto* target = targetTransform.get(); target != nullptr && own != nullptr) own->SetPosition(target->position());
}

void AudioObject::Play() {
    if (auto* audio = source.get()) audio->Play();
}

void AudioObject::Stop() {
    if (auto* audio = source.get()) audio->Stop();
}

void AudioObject::Set(Vantor::Transform* parent, Vantor::Transform* target, bool mute, bool loop, int32_t newUid) {
    uid = newUid;
    if (auto* own = transform()) own->SetParent(parent, true);
    targetTransform = target;
    SetMute(mute);
    SetLoop(loop);
    // Clears a pause left from an earlier use, which would otherwise make IsPlaying true for a
    // silent sound.
    SetPause(false);
}

void AudioObject::SetMute(bool value) {
    if (auto* audio = source.get()) audio->SetMute(value);
}

void AudioObject::SetLoop(bool value) {
    if (auto* audio = source.get()) audio->SetLoop(value);
}

// Acts only on a change of value while the sound is playing. IsPlaying counts the pause flag as
// playing; without that, a paused source reporting false could not be resumed.
void AudioObject::SetPause(bool value) {
    auto* audio = source.get();
    if (value == pause || audio == nullptr || !IsPlaying()) return;
    pause = value;
    if (value) audio->Pause();
    else audio->UnPause();
    CurveExtension::ExtPause(activeFilter.get(), value);
}

bool AudioObject::Mute() const { return source.get() != nullptr && source->mute(); }
bool AudioObject::Loop() const { return source.get() != nullptr && source->loop(); }
bool AudioObject::IsPlaying() const { return source.get() != nullptr && (source->isPlaying() || pause); }
bool AudioObject::IsFilterPlaying() const { return CurveExtension::ExtIsPlaying(activeFilter.get()); }

void AudioObject::OnDidPlay(const Callback& callback) {
    if (callback) callback();
    if (asset) OnBehaviour(asset->BehaviourOnPlay(), nullptr);
}

void AudioObject::OnWillStop(const Callback& callback) {
    if (!asset) {
        if (callback) callback();
        return;
    }
    // The stop may wait for a curve, and the object may be destroyed before it ends or by the
    // callback itself. The callback is captured by value so it can still run, and self is tested
    // before asset is touched. Restoring the settings afterwards keeps a volume faded from 1 to 0
    // from carrying over into the next play.
    OnBehaviour(asset->BehaviourOnStop(), [this, callback, self = Vantor::Ref<AudioObject>(this)] {
        if (callback) callback();
        if (self.get() != nullptr && asset) Filter(asset->Settings());
    });
}

// PlayIn and PlayOut pass the callback on to the curve and return. The other behaviours act at
// once and reach the call at the end, as do None and unlisted values, so a stop does not wait on
// them.
void AudioObject::OnBehaviour(const AudioAsset::FilterBehaviour& behaviour, const Callback& callback) {
    switch (behaviour.behaviour) {
        case AudioAsset::Behaviour::PlayIn: FilterIn(behaviour.identity, callback); return;
        case AudioAsset::Behaviour::PlayOut: FilterOut(behaviour.identity, callback); return;
        case AudioAsset::Behaviour::Begin: FilterBegin(behaviour.identity); break;
        case AudioAsset::Behaviour::End: FilterEnd(behaviour.identity); break;
        case AudioAsset::Behaviour::Linear: FilterLinear(behaviour.identity); break;
        case AudioAsset::Behaviour::Random: FilterRandom(behaviour.identity); break;
        default: break;
    }
    if (callback) callback();
}

bool AudioObject::TryFilter(const std::string& identity, std::shared_ptr<CurveCore>& core) {
    // The outgoing curve goes back to its start first, even when the lookup then fails;
    // activeFilter itself is changed by the callers, and only on success.
    if (activeFilter) {
        CurveExtension::ExtBegin(activeFilter.get(), Direction::Forward);
        CurveExtension::ExtPause(activeFilter.get(), false);
    }
    core = nullptr;
    if (!asset) return false;
    const auto& filters = asset->Filters();
    // Cores are built on first need, and again when their number differs from the asset's list.
    // Each is made for this object, so sounds sharing an asset have cores of their own.
    if (filterCores.empty() || filterCores.size() != filters.size()) {
        filterCores.clear();
        for (const auto& curve : filters) {
            if (curve == nullptr) continue;
            auto player = CurveExtension::ExtNewCore(curve, this);
            CurveExtension::ExtContinuously(player.get(), true);
            // Of two curves with one identity the first is kept.
            filterCores.emplace(curve->Identity(), player);
        }
    }
    const auto found = filterCores.find(identity);
    if (found == filterCores.end()) return false;
    core = found->second;
    return true;
}

// A missing curve counts as finished: the callback runs at once, so OnWillStop still completes.
// The sound's pause is copied to the curve after it starts, otherwise the curve would advance
// while the source is paused.
void AudioObject::FilterIn(const std::string& identity, const Callback& callback) {
    std::shared_ptr<CurveCore> core;
    if (!TryFilter(identity, core)) {
        if (callback) callback();
        return;
    }
    activeFilter = core;
    CurveExtension::ExtForward(core.get(), callback);
    CurveExtension::ExtPause(core.get(), pause);
}

void AudioObject::FilterOut(const std::string& identity, const Callback& callback) {
    std::shared_ptr<CurveCore> core;
    if (!TryFilter(identity, core)) {
        if (callback) callback();
        return;
    }
    activeFilter = core;
    // Runs the curve from its end to its start, so one curve can serve both a fade in and a fade
    // out.
    CurveExtension::ExtBackward(core.get(), callback);
    CurveExtension::ExtPause(core.get(), pause);
}

void AudioObject::FilterBegin(const std::string& identity) {
    std::shared_ptr<CurveCore> core;
    if (!TryFilter(identity, core)) return;
    activeFilter = core;
    CurveExtension::ExtBegin(core.get(), Direction::Forward);
    CurveExtension::ExtPause(core.get(), pause);
}

void AudioObject::FilterEnd(const std::string& identity) {
    std::shared_ptr<CurveCore> core;
    if (!TryFilter(identity, core)) return;
    activeFilter = core;
    // Placed at the end facing backward, the mirror of FilterBegin, which places it at the start
    // facing forward.
    CurveExtension::ExtEnd(core.get(), Direction::Backward);
    CurveExtension::ExtPause(core.get(), pause);
}

// The factor is taken only after the lookup succeeds, so a missing curve uses up no step, and
// success also implies an asset. The sequence lives in the asset: running forward from 0 with step
// 0.1, two sounds played in turn sample 0.1 and 0.2.
void AudioObject::FilterLinear(const std::string& identity) {
    std::shared_ptr<CurveCore> core;
    if (!TryFilter(identity, core)) return;
    activeFilter = core;
    CurveExtension::ExtSample(core.get(), asset->LinearFactor(), Direction::Forward);
}

void AudioObject::FilterRandom(const std::string& identity) {
    std::shared_ptr<CurveCore> core;
    if (!TryFilter(identity, core)) return;
    activeFilter = core;
    // With 2 steps and 0 drawn last, this samples at 0.5 and the next time at 0, unless the draws
    // run out.
    CurveExtension::ExtSample(core.get(), asset->RandomFactor(), Direction::Forward);
}

// Restarts both sequences for every sound that shares the asset.
void AudioObject::ClearAudioAssetData() {
    if (asset) asset->ClearBehaviourData();
}

// Hands out a reference into the asset, or to the static default, so the asset must stay held
// while AudioFilterCurve blends from it.
const AudioData::Data& AudioObject::SettingsData() const { return asset ? asset->Settings() : AudioData::DefaultData; }

void AudioObject::Filter(const AudioData::SourceData& data) {
    auto* audio = source.get();
    // An inactive section changes nothing, so the earlier volume and pitch stay.
    if (!data.active || audio == nullptr) return;
    audio->SetVolume(data.volume);
    audio->SetPitch(data.pitch);
}

// Load adds this component only when the asset's own chorus is active, so a curve that blends
// chorus in has no effect on an object without it. The overloads below follow the same rule.
void AudioObject::Filter(const AudioData::ChorusData& data) {
    auto* filter = chorusFilter.get();
    if (!data.active || filter == nullptr) return;
    filter->dryMix = data.dryMix;
    filter->wetMix1 = data.wetMix1;
    filter->wetMix2 = data.wetMix2;
    filter->wetMix3 = data.wetMix3;
    filter->delay = data.delay;
    filter->rate = data.rate;
    filter->depth = data.depth;
}

void AudioObject::Filter(const AudioData::DistortionData& data) {
    auto* filter = distortionFilter.get();
    if (!data.active || filter == nullptr) return;
    filter->distortionLevel = data.distortionLevel;
}

void AudioObject::Filter(const AudioData::EchoData& data) {
    auto* filter = echoFilter.get();
    if (!data.active || filter == nullptr) return;
    filter->delay = static_cast<float>(data.delay);
    filter->decayRatio = data.decayRatio;
    filter->dryMix = data.dryMix;
    filter->wetMix = data.wetMix;
}

void AudioObject::Filter(const AudioData::HighpassData& data) {
    auto* filter = highPassFilter.get();
    if (!data.active || filter == nullptr) return;
    filter->cutoffFrequency = data.cutoffFrequency;
    filter->highpassResonanceQ = data.highpassResonance;
}

void AudioObject::Filter(const AudioData::LowpassData& data) {
    auto* filter = lowPassFilter.get();
    if (!data.active || filter == nullptr) return;
    filter->cutoffFrequency = data.cutoffFrequency;
    filter->lowpassResonanceQ = data.lowpassResonance;
}

}  // namespace Quorvik::Engine
