/*
 * Shows an icon and a button only after the tutorial and sends the button's clicks to the virtual
 * Redirect, which a subclass can point elsewhere. The tutorial state is read on enable alone, so
 * passing it while this is enabled changes nothing until the next enable.
 */
#include "Assets/Scripts/GUI/GUIButtonRedirectShop.h"

#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Vantor/Core/SceneObject.h"

using namespace Quorvik::Engine;

namespace {
// By the object: the button may not have woken yet when its bar is enabled.
void Shown(Vantor::Component* component, bool active) {
    if (Vantor::Object::IsAlive(component) && component->sceneObject() != nullptr &&
        component->sceneObject()->activeSelf() != active)
        component->sceneObject()->SetActive(active);
}
}  // namespace

GUIButtonRedirectShop::~GUIButtonRedirectShop() { Unsubscribe(); }

void GUIButtonRedirectShop::Redirect() {
    GUIProfileLayer::RedirectShop(ShopOpenSource::TopbarCurrencyButton, ShopOpenTrigger::UserAction);
}

void GUIButtonRedirectShop::OnLifecycleEnable(bool refresh) {
    GUIBehaviour::OnLifecycleEnable(refresh);
    const auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    // Missing statistics count as a tutorial not yet passed.
    const bool shown = statistics != nullptr && statistics->TutorialPass();
    Shown(icon.get(), shown);
    Shown(button.get(), shown);
    Unsubscribe();
    if (GUIButton* at = button.get()) {
        // The click handler resolves this reference on each call, so a destroyed component is not
        // reached.
        Vantor::Ref<GUIButtonRedirectShop> self(this);
        handleClick = at->OnClick.Add([self](Vantor::PointerEventData*) {
            if (GUIButtonRedirectShop* live = self.get()) live->Redirect();
        });
        subscribed = button;
    }
}

void GUIButtonRedirectShop::OnLifecycleDisable(bool refresh) {
    Unsubscribe();
    // Icon and button are separate objects, so they are switched off explicitly; the next enable
    // decides again.
    Shown(icon.get(), false);
    Shown(button.get(), false);
    GUIBehaviour::OnLifecycleDisable(refresh);
}

void GUIButtonRedirectShop::Unsubscribe() {
    // Removes from the button that was hooked, even if the public field has changed since.
    if (GUIButton* at = subscribed.get()) at->OnClick.Remove(handleClick);
    subscribed = nullptr;
    handleClick = {};
}
