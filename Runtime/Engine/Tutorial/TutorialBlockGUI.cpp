/*
 * Lets tutorial steps show or hide screens and popups and wait for their show and hide events.
 * Attach subscribes one lasting listener per event, which does nothing but call the callback
 * currently stored in its field. A waiting step therefore only fills a field, and its callback
 * empties the field again and calls Next once a view with the right name arrives. Layer renews the
 * subscriptions and clears the fields, so a wait does not carry over to another layer.
 */
#include "Runtime/Engine/Tutorial/TutorialBlockGUI.h"

#include <typeindex>

#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIScreen.h"

namespace Quorvik::Engine {

namespace {

// Copies the callback before the call, because a wait's callback resets its own field and then
// still uses its captured step.
template <typename View>
void Fire(const std::function<void(View*)>& callback, View* view) {
    if (!callback) return;
    auto copy = callback;
    copy(view);
}

// The first registered view answering to the name.
template <typename View>
View* Named(const std::string& name) {
    for (View* view : View::Registry().All())
        if (view != nullptr && view->IsName(name)) return view;
    return nullptr;
}

template <typename View>
bool ActiveNamed(const std::string& name) {
    View* view = nullptr;
    return View::Active(view) && view->IsName(name);
}

}  // namespace

// The listeners capture this, and the events belong to the GUI classes and not to the block, so
// the listeners must be removed before it goes.
TutorialBlockGUI::~TutorialBlockGUI() { Attach(false); }

void TutorialBlockGUI::Attach(bool attach) {
    if (!attach) {
        for (const auto& remove : detach) remove();
        detach.clear();
        return;
    }
    // Takes a pointer to the field, not its content, so the listener picks up whatever callback is
    // stored when the event fires.
    const auto listen = [this](auto& event, auto TutorialBlockGUI::*callback) {
        const Vantor::EventHandle handle = event += [this, callback](auto* view) { Fire(this->*callback, view); };
        // Keeps the event by reference; the remover has to run while that event still exists.
        detach.push_back([&event, handle] { event -= handle; });
    };
    listen(GUIPopup::Events().OnDidShow, &TutorialBlockGUI::callbackDidShowPopup);
    listen(GUIPopup::Events().OnWillShow, &TutorialBlockGUI::callbackWillShowPopup);
    listen(GUIPopup::Events().OnWillHide, &TutorialBlockGUI::callbackWillHidePopup);
    listen(GUIPopup::Events().OnDidHide, &TutorialBlockGUI::callbackDidHidePopup);
    listen(GUIScreen::Events().OnDidShow, &TutorialBlockGUI::callbackShowScreen);
    listen(GUIScreen::Events().OnDidHide, &TutorialBlockGUI::callbackHideScreen);
}

void TutorialBlockGUI::Layer(Tutorial::ITutorialLayer* tutorialLayer) {
    // Attaching does not check for earlier subscriptions; without this detach a second layer would
    // add a second set of listeners.
    Attach(false);
    TutorialBlock::Layer(tutorialLayer);
    if (layer != nullptr) Attach(true);
    callbackDidShowPopup = nullptr;
    callbackWillShowPopup = nullptr;
    callbackWillHidePopup = nullptr;
    callbackDidHidePopup = nullptr;
    callbackShowScreen = nullptr;
    callbackHideScreen = nullptr;
}

void TutorialBlockGUI::Actions(ActionTable& actions) {
    // Next at once when told, else Wait and Next once the event brings a view answering to name.
    const auto wait = [this](auto TutorialBlockGUI::*callback, bool nextNow, const Tutorial::Step& step,
                             const std::string& name) {
        if (nextNow) {
            Next(step);
            return;
        }
        Wait(step);
        this->*callback = [this, callback, step, name](auto* view) {
            // An event for a different view leaves the callback in place. With name "shop",
            // showing "map" changes nothing and a later "shop" ends the wait.
            if (view == nullptr || !view->IsName(name)) return;
            this->*callback = nullptr;
            Next(step);
        };
    };
    // Waits to appear finish at once when the view is active; waits to go when it is not.
    const auto waitFor = wait;
    const auto waitGone = [wait](auto callback, bool activeNow, const Tutorial::Step& step, const std::string& name) {
        // The flag is inverted: a step waiting for a popup to go that is not active now would
        // otherwise wait for an event that may not come.
        wait(callback, !activeNow, step, name);
    };
    const auto named = [this](const Tutorial::Step& step, std::string& name) {
        if (TryText(step, "name", name)) return true;
        Skip(step);
        return false;
    };
    AddAction(actions, "WaitPreparePopup", [named, waitFor](const Tutorial::Step& step) {
        std::string name;
        if (named(step, name)) waitFor(&TutorialBlockGUI::callbackWillShowPopup, ActiveNamed<GUIPopup>(name), step, name);
    });
    AddAction(actions, "WaitShowPopup", [named, waitFor](const Tutorial::Step& step) {
        std::string name;
        if (named(step, name)) waitFor(&TutorialBlockGUI::callbackDidShowPopup, ActiveNamed<GUIPopup>(name), step, name);
    });
    AddAction(actions, "WaitHidePopup", [named, waitGone](const Tutorial::Step& step) {
        std::string name;
        if (named(step, name)) waitGone(&TutorialBlockGUI::callbackDidHidePopup, ActiveNamed<GUIPopup>(name), step, name);
    });
    // Listens to OnWillHide, whereas WaitHidePopup listens to OnDidHide.
    AddAction(actions, "WaitDismissPopup", [named, waitGone](const Tutorial::Step& step) {
        std::string name;
        if (named(step, name)) waitGone(&TutorialBlockGUI::callbackWillHidePopup, ActiveNamed<GUIPopup>(name), step, name);
    });
    AddAction(actions, "WaitShowScreen", [named, waitFor](const Tutorial::Step& step) {
        std::string name;
        if (named(step, name)) waitFor(&TutorialBlockGUI::callbackShowScreen, ActiveNamed<GUIScreen>(name), step, name);
    });
    AddAction(actions, "WaitHideScreen", [named, waitGone](const Tutorial::Step& step) {
        std::string name;
        if (named(step, name)) waitGone(&TutorialBlockGUI::callbackHideScreen, ActiveNamed<GUIScreen>(name), step, name);
    });
    // Shows the named view's type; Next from its prepare (early) or its completion.
    const auto show = [this](auto* view, const Tutorial::Step& step, const std::string& name, bool early) {
        using View = std::remove_pointer_t<decltype(view)>;
        if (view == nullptr) {
            Skip(step);
            return;
        }
        // Wait comes before Show, so that a handler called from within Show already finds the step
        // waiting.
        Wait(step);
        // Shared by the copies of the handler, so a repeated call cannot move the tutorial on
        // twice.
        auto done = std::make_shared<bool>(false);
        const auto next = [this, step, done](View*) {
            if (*done) return;
            *done = true;
            Next(step);
        };
        // Applied to the dereferenced pointer, typeid gives the view's concrete class. The name
        // test is passed along too, since views of one class may differ in name.
        const std::type_index type(typeid(*view));
        View::Show(type, [name](View* at) { return at != nullptr && at->IsName(name); }, name,
                   early ? typename View::Handler(next) : nullptr, early ? nullptr : typename View::Handler(next));
    };
    const auto showNamed = [named, show](bool screen, bool early) {
        return [named, show, screen, early](const Tutorial::Step& step) {
            std::string name;
            if (!named(step, name)) return;
            if (screen)
                show(Named<GUIScreen>(name), step, name, early);
            else
                show(Named<GUIPopup>(name), step, name, early);
        };
    };
    AddAction(actions, "PrepareScreen", showNamed(true, true));
    AddAction(actions, "ShowScreen", showNamed(true, false));
    AddAction(actions, "PreparePopup", showNamed(false, true));
    AddAction(actions, "ShowPopup", showNamed(false, false));
    AddAction(actions, "HideScreen", [this](const Tutorial::Step& step) {
        // Hiding reads no name from the step; Next is called from the completion handler.
        Wait(step);
        GUIScreen::Hide(nullptr, [this, step] { Next(step); });
    });
    AddAction(actions, "HidePopup", [this](const Tutorial::Step& step) {
        Wait(step);
        GUIPopup::Hide(nullptr, [this, step] { Next(step); });
    });
}

}  // namespace Quorvik::Engine
