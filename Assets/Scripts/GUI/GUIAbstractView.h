#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

// The one-off show and hide actions the game's screens and popups carry: each runs at the next
// completed show or hide, after the caller's own callback, and clears itself before it runs so
// that it may register the next one.
class GUIAbstractView {
public:
    using Action = std::function<void()>;

    GUIAbstractView() = default;
    // A copy is a new view: registrations belong to the instance they were made on.
    GUIAbstractView(const GUIAbstractView&) {}
    GUIAbstractView& operator=(const GUIAbstractView&) { return *this; }
    virtual ~GUIAbstractView() = default;

    // Registers the one-off show action, replacing any earlier one; none only cancels.
    void OnShow(Action action) { callbackShow = Wrap(true, std::move(action)); }
    void OnHide(Action action) { callbackHide = Wrap(false, std::move(action)); }
    const Action& CallbackShow() const { return callbackShow; }
    const Action& CallbackHide() const { return callbackHide; }

protected:
    // The completion handed to the engine's transition: the caller's callback, then whatever is
    // registered at that moment. The view may be gone by then, so it is reached through `alive`.
    Action Completion(bool show, Action callback) {
        std::weak_ptr<GUIAbstractView*> weak = alive;
        return [weak, show, callback = std::move(callback)] {
            if (callback) callback();
            auto self = weak.lock();
            if (!self) return;
            Action registered = show ? (*self)->callbackShow : (*self)->callbackHide;
            if (registered) registered();
        };
    }

private:
    Action Wrap(bool show, Action action) {
        std::weak_ptr<GUIAbstractView*> weak = alive;
        return [weak, show, action = std::move(action)] {
            auto self = weak.lock();
            // Taken off a view that is gone since: its step belongs to freed state.
            if (!self) {
                if (auto* log = Quorvik::Engine::Dev::Log())
                    log->Warning("GUIAbstractView", "Check logic, a one-off action of a destroyed view is dropped");
                return;
            }
            (show ? (*self)->callbackShow : (*self)->callbackHide) = nullptr;
            if (action) action();
        };
    }

    Action callbackShow;
    Action callbackHide;
    std::shared_ptr<GUIAbstractView*> alive = std::make_shared<GUIAbstractView*>(this);
};
