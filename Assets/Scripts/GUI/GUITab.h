/*
 * Declares a lobby tab together with the rules that unlock it. The tab adds its handlers to the
 * button when enabled and re-raises taps through static events, so a listener subscribes once and
 * tells tabs apart by the pointer it receives. The owner drives the look through the Process
 * methods, which write the animator parameters named here.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Runtime/Engine/Components/AnimatorParameter.h"
#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Vantor/Animation/Animator.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class GUIFeatureButton;

// One button of the lobby's tab bar; its taps and refused taps reach the HUD through the
// static events.
class GUITab : public Quorvik::Engine::GUIBehaviour {
public:
    // None and Locked stand for no page: LevelOpen returns false for them at any level.
    enum class TabType : int32_t { None = 0, Shop = 1, HardMode = 2, Map = 3, Leaderboard = 4, Garage = 5, Locked = 6 };

    // Shared by all tabs and outliving each of them, so a listener has to remove itself when it
    // goes away.
    static inline Vantor::Event<GUITab*> OnClick;
    static inline Vantor::Event<GUITab*> NonClick;

    TabType type = TabType::None;
    Vantor::Ref<Quorvik::Engine::GUIButton> button;
    Vantor::Ref<Vantor::RectTransform> rootBadge;
    Vantor::Ref<Vantor::Animator> animator;
    Quorvik::Engine::AnimatorParameter animatorLocked{"locked"};
    Quorvik::Engine::AnimatorParameter animatorSelected{"selected"};
    Quorvik::Engine::AnimatorParameter animatorImmediately{"immediately"};
    // Authoring only: the feature button on the tab.
    Vantor::Ref<GUIFeatureButton> feature;
    // Only one of two sources of the lock; ask Locked(), which also covers the Locked type.
    bool locked = false;

    GUITab() = default;
    // A copy keeps the scene data; its subscriptions start over.
    GUITab(const GUITab& other)
        : GUIBehaviour(other),
          type(other.type),
          button(other.button),
          rootBadge(other.rootBadge),
          animator(other.animator),
          animatorLocked(other.animatorLocked),
          animatorSelected(other.animatorSelected),
          animatorImmediately(other.animatorImmediately),
          feature(other.feature),
          locked(other.locked) {}
    ~GUITab() override;
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUITab>(*this); }

    bool Locked() const { return locked || type == TabType::Locked; }

    void ProcessSelect(bool immediately);
    void ProcessUnselect(bool immediately);
    // Locking also unselects the tab, and so does unlocking; call ProcessSelect afterwards if it
    // should be selected.
    void ProcessLock(bool value, bool immediately);
    void OverlayProfile(bool active);

protected:
    void OnLifecycleEnable(bool refresh) override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void Animate(bool selected, bool immediately);
    void Unsubscribe();

    Vantor::EventHandle clickHandle, nonClickHandle;
    // The button that the two handles belong to, kept apart from the public field, which can be
    // reassigned.
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribed;
};

// The tabs' unlock rules and requirement texts.
class GUITabExtenstion {
public:
    // A level equal to the opening level already counts as open.
    static bool LevelOpen(GUITab::TabType type, int32_t level);
    static std::string FormatRequirementLevel(GUITab::TabType type);
};
