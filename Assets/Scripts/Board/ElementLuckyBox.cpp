/*
 * Runs a box that counts down while the level updates and ends either collected by a car or
 * expired. Runtime decides whether the box appears; StartElement must follow it, since it hooks
 * the vehicle events of the level that Runtime was given. Both endings go through Hide, which
 * clears the live flag, and the countdown and the vehicle handlers do nothing without that flag.
 * Visibility is separate: a box can be out of sight and still counting.
 */
#include "Assets/Scripts/Board/ElementLuckyBox.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Profile/Settings/AudioSettings.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Taptic/TapticManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"

using Quorvik::Engine::EffectStopBehavior;

namespace {

Quorvik::Engine::EffectParticleSystem* EffectAt(Vantor::Transform* own, const char* name) {
    Vantor::Transform* found = own->Find(name);
    return found != nullptr ? found->GetComponent<Quorvik::Engine::EffectParticleSystem>() : nullptr;
}

}  // namespace

// The timer bubble.

ElementLuckyBoxTimerBubble::ElementLuckyBoxTimerBubble(const ElementLuckyBoxTimerBubble& other)
    : Quorvik::Engine::GameBehaviour(other), scaleThreshold(other.scaleThreshold), scaleMultiplier(other.scaleMultiplier),
      scaleDelay(other.scaleDelay), scaleEase(other.scaleEase), timer(other.timer) {}

void ElementLuckyBoxTimerBubble::Awake() {
    if (Vantor::Transform* own = Transform()) {
        if (Vantor::Transform* found = own->Find(TextName)) {
            if (auto* text = found->GetComponent<Vantor::RichText>()) timerText = text;
        }
    }
}

void ElementLuckyBoxTimerBubble::UpdateTimer(float timeLeft) {
    timer = timeLeft;
    UpdateText();
    UpdateScale();
}

void ElementLuckyBoxTimerBubble::UpdateText() {
    Vantor::RichText* text = timerText.get();
    if (text == nullptr) return;
    // Seconds become ticks at ten million a second, rounded in double precision: 2.5 gives
    // 25,000,000.
    const auto ticks = static_cast<int64_t>(std::llround(static_cast<double>(timer) * 10000000.0));
    text->SetText(FormatUtils::FormatTimer(Quorvik::Engine::TimeSpan(ticks), true));
}

float ElementLuckyBoxTimerBubble::Calculate(float threshold, float delay, Vantor::Ease ease) const {
    const float d = timer + delay;
    // With the defaults, pulsing begins at a timer of 30.48, where d is 30 and the sine is about
    // zero, so the text does not jump in size.
    if (d > threshold) return 0.0f;
    // The position within the current second, above 0 and up to 1: with the default delay, a timer
    // of 10 gives d = 9.52 and f = 0.52, near the top of the sine. A whole d gives 1, not 0.
    const float f = d - (std::ceil(d) - 1.0f);
    return Vantor::Tween::Evaluate(ease, std::sin(f * std::numbers::pi_v<float>));
}

void ElementLuckyBoxTimerBubble::UpdateScale() {
    Vantor::RichText* text = timerText.get();
    if (text == nullptr) return;
    // Maps a pulse of 0 to 1 onto a scale of 1 to scaleMultiplier: 0.5 with the default 1.15 gives
    // 1.075.
    const float s = 1.0f + Calculate(scaleThreshold, scaleDelay, scaleEase) * (scaleMultiplier - 1.0f);
    text->transform()->SetLocalScale(Vantor::Vector3(s, s, s));
}

// The box.

ElementLuckyBox::~ElementLuckyBox() { Unsubscribe(); }

// Finds the parts by child name. A missing child leaves its reference unchanged, and the other
// methods test each reference before use.
void ElementLuckyBox::Awake() {
    Vantor::Transform* own = Transform();
    if (own == nullptr) return;
    if (Vantor::Transform* found = own->Find(RootName)) {
        root = found->sceneObject();
        if (auto* motion = found->GetComponent<Vantor::Animator>()) animator = motion;
    }
    if (auto* effect = EffectAt(own, IdleName)) idleSystem = effect;
    if (auto* effect = EffectAt(own, ReceivedName)) receivedSystem = effect;
    if (Vantor::Transform* found = own->Find(BubbleName)) {
        if (auto* bubble = found->GetComponent<ElementLuckyBoxTimerBubble>()) {
            timerBubble = bubble;
            // Set here as well, because Runtime may update the bubble before the bubble's own
            // Awake has run.
            if (Vantor::Transform* text = found->Find(ElementLuckyBoxTimerBubble::TextName))
                bubble->timerText = text->GetComponent<Vantor::RichText>();
        }
    }
    BindColliderProxies();
}

void ElementLuckyBox::OnEditorSerialize() {
    if (Vantor::Animator* motion = animator.get()) {
        if (!motion->HasParameter(Vantor::Animator::StringToHash(AnimatorReceived)))
            motion->AddParameter(AnimatorReceived, Vantor::Animator::ParameterType::Bool);
    }
}

// Both flags switch together, so a box that stops counting is also marked as not colliding.
void ElementLuckyBox::Alive(bool value) {
    RuntimeLive(value);
    RuntimeCollide(value);
}

bool ElementLuckyBox::IsShown() const {
    Vantor::SceneObject* object = root.get();
    return object != nullptr && object->activeSelf();
}

void ElementLuckyBox::Runtime(Level* level, ProfileElement* profile) {
    // A copy may be attached before it wakes: its parts are found again first.
    Awake();
    Unsubscribe();
    Element::Runtime(level, profile);
    coinsCollected = 0;
    if (profile == nullptr) return;
    // Cleared first, so a failed lookup cannot leave an earlier run's statistics in use.
    statisticsProfile = nullptr;
    if (auto* section = profile->Segment(); section != nullptr && section->User() != nullptr)
        section->User()->TrySegment(statisticsProfile);
    if (auto* progress = dynamic_cast<ProfileLevel*>(profile->Segment())) currentLevelNumber = progress->Number();
    // The level recorded by OnRuntimeComplete gets no second box: with 12 stored, level 12 starts
    // hidden and level 13 goes on to the timer.
    if (statisticsProfile != nullptr && statisticsProfile->LuckyBoxLastShownLevel() == currentLevelNumber) {
        spawned = false;
        Alive(false);
        SetHiddenState();
        return;
    }
    timeMax = timeLeft = GetLevelTimeMax();
    if (ElementLuckyBoxTimerBubble* bubble = timerBubble.get()) bubble->UpdateTimer(timeLeft);
    spawned = true;
    Alive(true);
    SetIdleState();
}

void ElementLuckyBox::OnRuntimeComplete() {
    if (statisticsProfile != nullptr) statisticsProfile->LuckyBoxLastShownLevel(currentLevelNumber);
}

float ElementLuckyBox::GetLevelTimeMax() const {
    // A parameter of 45 means 45 seconds; zero or a negative value takes the default.
    return RuntimeParam() >= 1 ? static_cast<float>(RuntimeParam()) : ProgressSettings::LuckyBoxDefaultTimer;
}

void ElementLuckyBox::ShowBubble(bool visible) {
    if (ElementLuckyBoxTimerBubble* bubble = timerBubble.get()) bubble->sceneObject()->SetActive(visible);
}

// Undoes what Hide or SetHiddenState left behind. The root is enabled first because the animator
// sits on it.
void ElementLuckyBox::SetIdleState() {
    if (Vantor::SceneObject* object = root.get()) object->SetActive(true);
    if (Vantor::Animator* motion = animator.get()) motion->SetBool(Vantor::Animator::StringToHash(AnimatorReceived), false);
    if (auto* effect = idleSystem.get()) effect->Play();
    ShowBubble(true);
}

void ElementLuckyBox::SetHiddenState() {
    if (Vantor::SceneObject* object = root.get()) object->SetActive(false);
    if (auto* effect = idleSystem.get()) effect->Stop(EffectStopBehavior::StopAndClear);
    if (auto* effect = receivedSystem.get()) effect->Stop(EffectStopBehavior::StopAndClear);
    ShowBubble(false);
}

// Unlike SetHiddenState, this leaves the root as it is, so the received animation can show, and
// particles already emitted live out their time.
void ElementLuckyBox::Hide() {
    Alive(false);
    if (Vantor::Animator* motion = animator.get()) motion->SetBool(Vantor::Animator::StringToHash(AnimatorReceived), true);
    if (auto* effect = idleSystem.get()) effect->Stop(EffectStopBehavior::StopEmitting);
    ShowBubble(false);
}

void ElementLuckyBox::Collect() {
    Hide();
    if (auto* effect = receivedSystem.get()) effect->Play();
    // The pending reward: the level waits until it is paid.
    RuntimeCrash(true);
    Quorvik::Engine::TapticManager::TryVibrate(Quorvik::Engine::VibrateNative::Type::HeavyImpact);
    Quorvik::Engine::AudioManager::TryPlay(AudioSettings::CarCollideLuckyBox);
    // Comes last, so the level is checked with the box no longer live and its reward already
    // flagged.
    if (runtimeLevel != nullptr) runtimeLevel->RuntimeCheckPlayable(false);
}

void ElementLuckyBox::TimeOut() {
    // Reported before Hide, so listeners still see a live box.
    LogTimeOutEvent();
    Hide();
}

void ElementLuckyBox::LogTimeOutEvent() {
    ProfileLevel* level = runtimeLevel != nullptr ? runtimeLevel->RuntimeProfile() : nullptr;
    if (level != nullptr) OnExpired.Raise(level, this);
}

void ElementLuckyBox::StartElement() {
    // Without this, a second start would register both handlers twice.
    Unsubscribe();
    if (runtimeLevel == nullptr) return;
    subscribed = runtimeLevel;
    startedHandle = runtimeLevel->VehicleCollisionStateStarted.Add(
        [this](const ElementVehicle::VehicleValue& value) { OnVehicleCollisionStateStarted(value); });
    finishedHandle = runtimeLevel->VehicleCollisionStateFinished.Add([this] { OnVehicleCollisionStateFinished(); });
}

void ElementLuckyBox::StopElement() { Unsubscribe(); }

// Works on the level the handlers were added to, which may no longer be runtimeLevel. The handlers
// capture this box, so the destructor calls it too; repeated calls find nothing left to remove.
void ElementLuckyBox::Unsubscribe() {
    if (Level* level = subscribed.get()) {
        level->VehicleCollisionStateStarted.Remove(startedHandle);
        level->VehicleCollisionStateFinished.Remove(finishedHandle);
    }
    subscribed = nullptr;
    startedHandle = finishedHandle = {};
}

void ElementLuckyBox::UpdateElement(float delta) {
    Element::UpdateElement(delta);
    if (!Alive()) return;
    timeLeft -= delta;
    if (ElementLuckyBoxTimerBubble* bubble = timerBubble.get()) bubble->UpdateTimer(std::max(timeLeft, 0.0f));
    if (timeLeft <= 0.0f) {
        // Set to exactly 0 before the report, so TimeSpent equals TimeMax: 0.02 left and a delta
        // of 0.05 would otherwise leave -0.03.
        timeLeft = 0.0f;
        TimeOut();
    }
}

bool ElementLuckyBox::IsCarDrivingAway(const Element* element) {
    return element != nullptr && ElementTypeExtension::IsCar(element->RuntimeType()) && !element->RuntimeLive();
}

bool ElementLuckyBox::CheckOnCollision(const Pair& own, const Pair& other) {
    // The own side goes straight to the base test, because the one-pair override demands a car and
    // the box would fail it.
    return Element::CheckOnCollision(own) && CheckOnCollision(other);
}

bool ElementLuckyBox::CheckOnCollision(const Pair& other) {
    return Element::CheckOnCollision(other) && IsCarDrivingAway(other.first);
}

void ElementLuckyBox::FireOnCollision(const Pair& own, const Pair& other) {
    Collect();
    Element::FireOnCollision(own, other);
}

// Takes the box out of sight when the collision's points include its cell. The live flag stays
// set, so the countdown goes on.
void ElementLuckyBox::OnVehicleCollisionStateStarted(const ElementVehicle::VehicleValue& value) {
    if (!Alive()) return;
    const auto& points = value.Points();
    if (std::find(points.begin(), points.end(), LogicPosition()) == points.end()) return;
    if (Vantor::SceneObject* object = root.get()) object->SetActive(false);
}

// No points arrive here, so the end of any vehicle collision brings a live box back; a collected
// or expired one is left alone.
void ElementLuckyBox::OnVehicleCollisionStateFinished() {
    if (!Alive()) return;
    if (Vantor::SceneObject* object = root.get(); object != nullptr && !object->activeSelf()) object->SetActive(true);
}
