#pragma once

#include <memory>

#include "Assets/Scripts/Board/Element.h"
#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Effects/EffectParticleSystem.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/Tween/Tween.h"
#include "Vantor/UI/RichText.h"

class ProfileLevel;
class ProfileStatistics;

// The countdown over a lucky box: whole seconds, pulsing once a second near the end.
class ElementLuckyBoxTimerBubble : public Quorvik::Engine::GameBehaviour {
public:
    static constexpr const char* TextName = "Timer";

    ElementLuckyBoxTimerBubble() = default;
    ElementLuckyBoxTimerBubble(const ElementLuckyBoxTimerBubble& other);
    std::unique_ptr<Vantor::Component> Clone() const override {
        return std::make_unique<ElementLuckyBoxTimerBubble>(*this);
    }

    void UpdateTimer(float timeLeft);
    void UpdateText();
    void UpdateScale();
    // The pulse of the second now shown: 0 above the threshold, else the ease over half a sine.
    float Calculate(float threshold, float delay, Vantor::Ease ease) const;
    float Timer() const { return timer; }

    Vantor::Ref<Vantor::RichText> timerText;
    float scaleThreshold = 30.0f;
    float scaleMultiplier = 1.15f;
    float scaleDelay = -0.48f;
    Vantor::Ease scaleEase = Vantor::Ease::InQuint;
    float timer = 0.0f;

protected:
    void Awake() override;
};

// A lucky box: it counts down while the level runs; a car driving off the board through it
// collects it, and the level waits for the box's reward. Shown at most once per level number.
class ElementLuckyBox : public Element {
public:
    static constexpr const char* RootName = "Root";
    static constexpr const char* IdleName = "Idle";
    static constexpr const char* ReceivedName = "Received";
    static constexpr const char* BubbleName = "Bubble";
    static constexpr const char* ColliderName = "Collider";
    static constexpr const char* AnimatorReceived = "received";
    // Raised when the box's time runs out, with the level's section; analytics listens.
    static inline Vantor::Event<ProfileLevel*, ElementLuckyBox*> OnExpired;

    ElementLuckyBox() = default;
    ElementLuckyBox(const ElementLuckyBox& other) : Element(other) {}
    ~ElementLuckyBox() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementLuckyBox>(*this); }

    void Runtime(Level* level, ProfileElement* profile) override;
    void OnRuntimeComplete() override;
    void StartElement() override;
    void UpdateElement(float delta) override;
    void StopElement() override;
    bool IsTemplateFor(ElementType type) const override { return type == ElementType::LuckyBox; }
    using Element::CheckOnCollision;
    bool CheckOnCollision(const Pair& own, const Pair& other) override;
    bool CheckOnCollision(const Pair& other) override;
    void FireOnCollision(const Pair& own, const Pair& other) override;
    // Authoring: the animator gets its parameter.
    void OnEditorSerialize();

    float TimeMax() const { return timeMax; }
    float TimeSpent() const { return timeMax - timeLeft; }
    float TimeLeft() const { return timeLeft; }
    bool Spawned() const { return spawned; }
    int32_t CoinsCollected() const { return coinsCollected; }
    // Set by the reward popup: what the player finally received.
    void CoinsCollected(int32_t value) { coinsCollected = value; }
    bool Collected() const { return coinsCollected > 0; }
    bool Alive() const { return RuntimeLive(); }
    void Alive(bool value);
    // Whether the box's visible object shows.
    bool IsShown() const;

    float GetLevelTimeMax() const;
    void SetIdleState();
    void SetHiddenState();
    void Hide();
    void Collect();
    // Expires now: the expiry report, then hidden.
    void TimeOut();
    void LogTimeOutEvent();
    static bool IsCarDrivingAway(const Element* element);

    Vantor::Ref<Vantor::SceneObject> root;
    Vantor::Ref<Vantor::Animator> animator;
    Vantor::Ref<Quorvik::Engine::EffectParticleSystem> idleSystem;
    Vantor::Ref<Quorvik::Engine::EffectParticleSystem> receivedSystem;
    Vantor::Ref<ElementLuckyBoxTimerBubble> timerBubble;
    float timeLeft = 0.0f;
    ProfileStatistics* statisticsProfile = nullptr;
    int32_t currentLevelNumber = 0;

protected:
    void Awake() override;

private:
    void Unsubscribe();
    void ShowBubble(bool visible);
    void OnVehicleCollisionStateStarted(const ElementVehicle::VehicleValue& value);
    void OnVehicleCollisionStateFinished();

    float timeMax = 0.0f;
    bool spawned = false;
    int32_t coinsCollected = 0;
    Vantor::Ref<Level> subscribed;
    Vantor::EventHandle startedHandle;
    Vantor::EventHandle finishedHandle;
};
