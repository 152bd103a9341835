#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIBubbleHandler.h"
#include "Runtime/Engine/GUI/GUIAnimator.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"

// One place's reward of a race with its money bubble. While the race runs every reward looks
// live; once it has ended only the player's own stays live, and glows.
class GUIGiftRace : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUIGiftRace";

    Vantor::Ref<Quorvik::Engine::GUIButton> bubbleShow;
    Vantor::Ref<GUIBubbleHandler> bubbleHandler;
    Vantor::Ref<Quorvik::Engine::GUIAnimator> animator;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> effectReach;
    Vantor::Ref<Quorvik::Engine::GUIInteractable> colorizeInteractable;

    GUIGiftRace() = default;
    // A copy keeps the scene data; its values and subscription start over.
    GUIGiftRace(const GUIGiftRace& other);
    ~GUIGiftRace() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIGiftRace>(*this); }

    void Prepare(const Quorvik::Engine::CostValue& cost, bool isUser, bool isFinished);
    const Quorvik::Engine::CostValue& Value() const { return value; }
    bool IsUser() const { return isUser; }
    bool IsFinished() const { return isFinished; }
    // The reach effect was last told to play.
    bool Glows() const { return glows; }

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void Redraw();
    void BubbleTap();
    void Unsubscribe();

    Quorvik::Engine::CostValue value;
    bool isUser = false;
    bool isFinished = false;
    bool glows = false;
    Vantor::EventHandle bubbleHandle;
    Vantor::Ref<Quorvik::Engine::GUIButton> bubbleSubscribed;
};
