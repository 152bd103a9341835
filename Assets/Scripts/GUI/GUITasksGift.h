/*
 * Declares a chest that shares ownership of its gift and keeps one subscription for each of its
 * two buttons. Prepare is the call that stores a gift; Setup draws the one passed to it, while the
 * click handlers go on using the stored one. The stored gift is dropped on disable.
 */
#pragma once

#include <memory>

#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/GUI/GUIBubbleHandler.h"
#include "Runtime/Engine/GUI/GUIAnimator.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIInteractable.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

// One chest of the tasks' points bar: locked with the points still required and a bubble of its
// contents, open to claim, or claimed.
class GUITasksGift : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUITasksGift";
    // Static, so one listener serves all chests. The raw pointer carries no ownership, so a
    // listener that wants to keep the gift must own it by other means.
    static inline Vantor::Event<ProfileTaskGift*> OnClaimClick;

    Vantor::Ref<Quorvik::Engine::GUIText> textRequire;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonClaim;
    Vantor::Ref<Quorvik::Engine::GUIAnimator> animator;
    // Follows the claim state alone, not the availability.
    Vantor::Ref<Quorvik::Engine::GUIInteractable> colorizeInteractable;
    Vantor::Ref<Vantor::RectTransform> contentProgress, contentAvailable, contentClaimed;
    Vantor::Ref<Quorvik::Engine::GUIButton> bubbleShow;
    Vantor::Ref<GUIBubbleHandler> bubbleHandler;

    GUITasksGift() = default;
    // A copy keeps the layout; its item and subscriptions start over.
    GUITasksGift(const GUITasksGift& other);
    ~GUITasksGift() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUITasksGift>(*this); }

    ProfileTaskGift* Profile() const { return profile.get(); }
    void Prepare(const std::shared_ptr<ProfileTaskGift>& gift);
    void Setup(ProfileTaskGift* gift);

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnLifecycleDestroy() override;

private:
    void Unsubscribe();

    std::shared_ptr<ProfileTaskGift> profile;
    Vantor::EventHandle claimHandle, bubbleHandle;
    // The buttons that claimHandle and bubbleHandle were added to, so that removal reaches the
    // right ones even if the public fields are reassigned.
    Vantor::Ref<Quorvik::Engine::GUIButton> claimSubscribed, bubbleSubscribed;
};
