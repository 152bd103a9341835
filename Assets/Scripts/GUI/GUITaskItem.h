/*
 * Declares a row that shares ownership of its task and refers to its visual parts by references
 * that may be unset. Prepare both stores and draws a task, whereas Setup draws the one it is given
 * without storing it, so clicks and events keep following the stored one.
 */
#pragma once

#include <memory>

#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

// One task row: its title, points, counter bar and claim button, and the looks of an open,
// passed or claimed task.
class GUITaskItem : public Quorvik::Engine::GUIBehaviour {
public:
    static constexpr const char* FullTypeName = "GUITaskItem";
    // Static, so one listener serves all rows; it receives the pressed row and its task.
    static inline Vantor::Event<GUITaskItem*, ProfileTaskItem*> OnClaimClick;

    Vantor::Ref<Quorvik::Engine::GUIText> textHeader;
    Vantor::Ref<Quorvik::Engine::GUIText> textReward;
    Vantor::Ref<Quorvik::Engine::GUIText> barText;
    Vantor::Ref<Quorvik::Engine::GUIBar> barProgress;
    Vantor::Ref<Vantor::RectTransform> barBackProgress, barBackComplete;
    Vantor::Ref<Vantor::RectTransform> contentProgress, contentComplete;
    Vantor::Ref<Vantor::RectTransform> backProgress, backComplete;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonClaim;

    GUITaskItem() = default;
    // A copy keeps the layout; its item and subscriptions start over.
    GUITaskItem(const GUITaskItem& other);
    ~GUITaskItem() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUITaskItem>(*this); }

    // Null until Prepare is given a task, and again after a disable.
    ProfileTaskItem* Profile() const { return profile.get(); }
    void Prepare(const std::shared_ptr<ProfileTaskItem>& task);
    void Setup(ProfileTaskItem* task);

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;
    void OnLifecycleDestroy() override;

private:
    void Claim();
    void Unsubscribe();

    // Keeps the task alive while the row holds it; its address is what the event handlers compare.
    std::shared_ptr<ProfileTaskItem> profile;
    Vantor::EventHandle claimHandle, passHandle, updateHandle;
    Vantor::Ref<Quorvik::Engine::GUIButton> claimSubscribed;
    // True while passHandle and updateHandle are registered.
    bool listening = false;
};
