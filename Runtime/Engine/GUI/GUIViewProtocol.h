/*
 * Drives one active view per View type through its show and hide transitions, and gives callers a
 * typed front to that. A show of another view first hides the active one and does its own work in
 * the hide's callback, so the slot is free before it is filled. Show and Hide deal with the slot,
 * events and callbacks, while Open and Close deal with the animation flags and queue late callers
 * on the view's shows and hides. All state lives on the view or in View::ActiveSlot(). Handlers
 * may destroy or replace views, so the code holds a Ref and checks it again after calling out.
 */
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Dev/Facade/IDevDebug.h"
#include "Runtime/Engine/GUI/GUIRegistry.h"
#include "Runtime/Engine/Values/ValueAction.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Events/Event.h"

namespace Quorvik::Engine {

// The eight events of a switching view.
template <class View>
struct GUIViewEvents {
    Vantor::Event<View*> OnPrepareShow, OnWillShow, OnDidShow, OnDisposeShow;
    Vantor::Event<View*> OnPrepareHide, OnWillHide, OnDidHide, OnDisposeHide;
    // Goes through a hand-written list, so an event added above stays uncleared until it is listed
    // here too.
    void Clear() {
        for (auto* event : {&OnPrepareShow, &OnWillShow, &OnDidShow, &OnDisposeShow, &OnPrepareHide, &OnWillHide,
                            &OnDidHide, &OnDisposeHide})
            event->Clear();
    }
};

// The switching protocol shared by screens and popups: one active view, shows that first hide
// the active one, transitions whose late callers wait for the running one. View supplies its
// registry, slot, events and texts, and the virtual steps (Activate, Play).
template <class View>
class GUIViewProtocol {
public:
    using Action = std::function<void()>;
    using Handler = std::function<void(View*)>;

    static View* Active() { return GUIRegistry<View>::Live(View::ActiveSlot().get()); }

    static void Show(View* screen, const std::string& requested, Handler prepare, Handler callback) {
        if (screen == nullptr) {
            if (auto* log = Dev::Log()) log->Error(View::Tag(), "Check logic, doesn't exist " + requested);
            if (callback) callback(nullptr);
            return;
        }
        // The lambdas below can run long after this call, when the view may be gone, so they read
        // this Ref and not the raw pointer.
        Vantor::Ref<View> held(screen);
        if (screen == Active()) {
            // The slot is emptied only when a hide ends, so a view on its way out still counts as
            // active here.
            if (screen->inHiding) {
                // Its own hide runs: the show waits for the hide to end, then shows the hidden view.
                screen->hides = screen->hides + [held, requested, prepare, callback] {
                    Show(GUIRegistry<View>::Live(held.get()), requested, prepare, callback);
                };
                return;
            }
            // Showing the active view again raises no events: prepare runs at once, and the
            // callback waits in Open if the show is still running.
            if (auto* log = Dev::Log()) log->Warning(View::Tag(), "Check logic, already showed " + Name(screen));
            if (prepare) prepare(screen);
            Open(screen, [callback] {
                if (callback) callback(Active());
            });
            return;
        }
        // With nothing active, Hide calls this lambda at once; otherwise it runs when the active
        // view has closed.
        Hide(nullptr, [held, prepare, callback] {
            View* screen = GUIRegistry<View>::Live(held.get());
            View* active = Active();
            // When two shows wait on the same hide, the one that runs second finds the slot taken
            // by the first; it logs and its callback gets null.
            if (screen == nullptr || (active != nullptr && active != screen)) {
                if (active != nullptr)
                    if (auto* log = Dev::Log()) log->Error(View::Tag(), "Check logic, other showed " + Name(active));
                if (callback) callback(nullptr);
                return;
            }
            // Activated and put in the slot before the events, so that handlers already find the
            // view through Active().
            View::Activate(screen, true);
            View::ActiveSlot() = held;
            Raise(View::Events().OnPrepareShow, "OnPrepareShow", screen);
            if (prepare && held.get()) prepare(held.get());
            if (held.get()) Raise(View::Events().OnWillShow, "OnWillShow", held.get());
            // A handler has destroyed the view or put another in the slot: LostActive takes over,
            // and neither Open nor the callback runs.
            if (held.get() == nullptr || Active() != held.get()) {
                View::LostActive(Active());
                return;
            }
            Open(screen, [held, callback] {
                View* shown = held.get();
                Raise(View::Events().OnDidShow, "OnDidShow", shown);
                if (callback) callback(shown);
                Raise(View::Events().OnDisposeShow, "OnDisposeShow", shown);
            });
        });
    }

    // Hides whichever view is active, with prepare between OnPrepareHide and OnWillHide. With none
    // active it raises no events and calls back at once.
    static void Hide(Handler prepare, Action callback) {
        View* screen = Active();
        if (screen == nullptr) {
            if (callback) callback();
            return;
        }
        Vantor::Ref<View> held(screen);
        Raise(View::Events().OnPrepareHide, "OnPrepareHide", screen);
        if (prepare && held.get()) prepare(held.get());
        if (held.get()) Raise(View::Events().OnWillHide, "OnWillHide", held.get());
        // A handler that destroys the view or changes the slot ends the hide here, without Close
        // or the callback.
        if (held.get() == nullptr || Active() != held.get()) return;
        Close(screen, [held, callback] {
            View* hidden = held.get();
            // The view stays active until its animation ends. The slot is freed before the
            // callback because Show's callback fills it.
            if (hidden != nullptr) View::Activate(hidden, false);
            // Another caller waiting on the same Close may already have shown a new view, which
            // must keep the slot.
            if (View::ActiveSlot().get() == hidden) View::ActiveSlot() = nullptr;
            Raise(View::Events().OnDidHide, "OnDidHide", hidden);
            if (callback) callback();
            Raise(View::Events().OnDisposeHide, "OnDisposeHide", hidden);
        });
    }

    // Runs next at once for an open view, joins it to an opening in progress, or else starts the
    // animation. This class only reads isOpen.
    static void Open(View* screen, Action next) {
        if (screen->isOpen && !screen->inShowing) {
            if (screen->inHiding)
                if (auto* log = Dev::Log()) log->Warning(screen, std::string(View::InHiding()) + Name(screen));
            if (next) next();
            return;
        }
        if (screen->inShowing) {
            screen->shows = screen->shows + std::move(next);
            return;
        }
        screen->inShowing = true;
        screen->inHiding = false;
        // Assigned, not added, so a new run starts with its own caller alone. Flags and queue are
        // set before Play, so a Play that finishes at once finds them ready.
        screen->shows = ValueAction(std::move(next));
        Vantor::Ref<View> held(screen);
        View::Play(screen, true, [held] {
            // If the view was destroyed during the animation, its waiting actions are dropped.
            if (View* at = held.get()) {
                // Cleared before Invoke, so an action that opens the view again is not added to
                // the list being run.
                at->inShowing = false;
                at->shows.Invoke();
            }
        });
    }

    // Tests inHiding before isOpen, so a caller arriving during a hide waits for its end even if
    // isOpen is already false.
    static void Close(View* screen, Action next) {
        if (screen->inHiding) {
            screen->hides = screen->hides + std::move(next);
            return;
        }
        if (!screen->isOpen) {
            if (screen->inShowing)
                if (auto* log = Dev::Log()) log->Warning(screen, std::string(View::InShowing()) + Name(screen));
            if (next) next();
            return;
        }
        screen->inShowing = false;
        screen->inHiding = true;
        screen->hides = ValueAction(std::move(next));
        Vantor::Ref<View> held(screen);
        View::Play(screen, false, [held] {
            if (View* at = held.get()) {
                at->inHiding = false;
                at->hides.Invoke();
            }
        });
    }

    // The developer page: one show button per live view by object name, and a hide button.
    static void Page(IDevDebug& debug, const std::string& title) {
        debug.Menu(title, [](IDevMenu& menu) {
            menu.Window("Show", [](IDevWindow& window) {
                for (View* view : View::All()) {
                    Vantor::Ref<View> held(view);
                    window.Button(Name(view), [held] {
                        if (View* live = held.get()) Show(live, Dev::TypeName(typeid(*live)), nullptr, nullptr);
                    });
                }
            });
            menu.Button("Hide", [] { Hide(nullptr, nullptr); });
        });
    }

    // Empty for a null view or one without a scene object, so the log lines need no check of their
    // own.
    static std::string Name(View* view) { return view && view->sceneObject() ? view->sceneObject()->name() : ""; }

private:
    // Only the log needs a view; the event is raised even with null, so handlers must accept it.
    static void Raise(Vantor::Event<View*>& event, const char* name, View* view) {
        if (view != nullptr)
            if (auto* log = Dev::Log()) log->Message(view, name);
        event.Raise(view);
    }
};

// The static operations screens and popups offer their callers over the protocol: show by type
// (compile-time or run-time), hide, the active view and the registered ones. View supplies
// `Registry()` beside the protocol's hooks.
template <class View>
class GUIViewFacade {
public:
    using Action = std::function<void()>;
    using Handler = std::function<void(View*)>;
    using Protocol = GUIViewProtocol<View>;

    template <class T>
    static void Show(std::function<void(T*)> prepare = nullptr, std::function<void(T*)> callback = nullptr) {
        Protocol::Show(View::Registry().template Resolve<T>(), Dev::TypeName(typeid(T)), Cast(std::move(prepare)),
                       Cast(std::move(callback)));
    }
    // A run-time type: exact, else the first registered view that match accepts.
    static void Show(std::type_index type, const std::function<bool(View*)>& match, const std::string& name,
                     Handler prepare, Handler callback) {
        Protocol::Show(View::Registry().Resolve(type, match, name), name, std::move(prepare), std::move(callback));
    }
    // T does not choose what is hidden: the active view goes whatever its type, and prepare gets
    // null if it is not a T.
    template <class T>
    static void Hide(std::function<void(T*)> prepare = nullptr, Action callback = nullptr) {
        Protocol::Hide(Cast(std::move(prepare)), std::move(callback));
    }
    static void Hide(Handler prepare = nullptr, Action callback = nullptr) { Protocol::Hide(std::move(prepare), std::move(callback)); }
    static bool Active(View*& view) {
        view = Protocol::Active();
        return view != nullptr;
    }
    // Types derived from T count as well; with nothing active the cast of null gives false.
    template <class T>
    static bool Active() {
        return dynamic_cast<T*>(Protocol::Active()) != nullptr;
    }
    template <class T>
    static bool Active(T*& view) {
        view = dynamic_cast<T*>(Protocol::Active());
        return view != nullptr;
    }
    static std::vector<View*> All() { return View::Registry().All(); }

private:
    template <class T>
    static Handler Cast(std::function<void(T*)> typed) {
        // An empty function must stay empty: wrapped in the lambda it would pass the protocol's
        // tests and throw when called.
        if (!typed) return nullptr;
        // The typed function gets null after a failed show or for a view of another type, so it
        // must accept null.
        return [typed = std::move(typed)](View* view) { typed(dynamic_cast<T*>(view)); };
    }
};

}  // namespace Quorvik::Engine
