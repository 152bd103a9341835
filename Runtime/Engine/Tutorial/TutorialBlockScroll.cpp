/*
 * Makes the items of a scroll view interactive or not, snaps to an item, and waits for clicks,
 * drags or the end of the list's item iteration. FindScroll resolves the view from the step. Work
 * that polls the list sits in callbackUpdate and is run by Update; waits on list events sit in
 * callbackScroll, called by listeners whose removers are kept in unlisten. Layer and the
 * destructor remove those listeners, and a finished event wait removes its own.
 */
#include "Runtime/Engine/Tutorial/TutorialBlockScroll.h"

#include "Runtime/Engine/GUI/GUIScroll.h"
#include "Vantor/Core/SceneObject.h"

namespace Quorvik::Engine {

// The listeners capture this and live in the scroll view's events, so they must not outlast the
// block.
TutorialBlockScroll::~TutorialBlockScroll() { Unlisten(); }

void TutorialBlockScroll::Layer(Tutorial::ITutorialLayer* tutorialLayer) {
    Unlisten();
    TutorialBlock::Layer(tutorialLayer);
    callbackUpdate = nullptr;
    callbackScroll = nullptr;
}

void TutorialBlockScroll::Unlisten() {
    // Takes the list out first, so the removers run from a local list and unlisten is already
    // empty for new entries.
    const auto removes = std::move(unlisten);
    unlisten.clear();
    for (const auto& remove : removes) remove();
}

void TutorialBlockScroll::Update(float) {
    if (!callbackUpdate) return;
    // Runs a copy, as the callback resets callbackUpdate before it passes its captured step on.
    auto run = callbackUpdate;
    run();
}

GUIScroll* TutorialBlockScroll::FindScroll(const Tutorial::Step& step) const {
    Vantor::Transform* found = nullptr;
    std::string element;
    // A missing layer, key, element or GUIScroll component gives null, which the actions answer
    // with Skip.
    if (layer == nullptr || !TryText(step, "element", element) || !layer->FindCurrent(element, found)) return nullptr;
    return found->GetComponent<GUIScroll>();
}

void TutorialBlockScroll::Actions(ActionTable& actions) {
    // The block's listener on one of the scroll view's events, dropped on completion and on clear.
    const auto listen = [this](GUIScroll* scroll, GUIScroll::ItemEvent& event) {
        Vantor::Ref<GUIScroll> held(scroll);
        const Vantor::EventHandle handle = event += [this](GUIScrollItem* item) {
            if (!callbackScroll) return;
            auto run = callbackScroll;
            run(item);
        };
        unlisten.push_back([held, &event, handle] {
            // The event is a member of the scroll view, so the reference to it is valid only while
            // the view is alive.
            if (held.get() != nullptr) event -= handle;
        });
    };
    AddAction(actions, "IsAllScrollElements", [this](const Tutorial::Step& step) {
        GUIScroll* scroll = FindScroll(step);
        bool active = false;
        if (scroll == nullptr || !TryBool(step, "bool", active)) {
            Skip(step);
            return;
        }
        Wait(step);
        Vantor::Ref<GUIScroll> held(scroll);
        callbackUpdate = [this, step, held, active] {
            GUIScroll* list = held.get();
            if (list == nullptr || layer == nullptr) {
                callbackUpdate = nullptr;
                Skip(step);
                return;
            }
            // Applied again on each update until IterateItems returns false, so items that join
            // the list meanwhile are covered too.
            for (const auto& item : list->Items())
                if (auto* entry = dynamic_cast<GUIScrollItem*>(item.get())) layer->InteractElement(entry->transform(), active);
            if (list->IterateItems()) return;
            callbackUpdate = nullptr;
            Next(step);
        };
    });
    AddAction(actions, "IsScrollElement", [this](const Tutorial::Step& step) {
        GUIScroll* scroll = FindScroll(step);
        bool active = false;
        std::string name;
        if (scroll == nullptr || !TryBool(step, "bool", active) || !TryText(step, "item", name)) {
            Skip(step);
            return;
        }
        Wait(step);
        Vantor::Ref<GUIScroll> held(scroll);
        callbackUpdate = [this, step, held, active, name] {
            GUIScroll* list = held.get();
            if (list == nullptr || layer == nullptr) {
                callbackUpdate = nullptr;
                Skip(step);
                return;
            }
            for (const auto& item : list->Items()) {
                GUIPoolItem* entry = item.get();
                // Items are matched by the name of their scene object, and the first match ends
                // the step.
                if (entry == nullptr || entry->sceneObject()->name() != name) continue;
                layer->InteractElement(entry->transform(), active);
                list->SnapItem<GUIPoolItem>(entry);
                callbackUpdate = nullptr;
                Next(step);
                return;
            }
            // The item may still come with the pass that shows the list.
            if (list->IterateItems()) return;
            callbackUpdate = nullptr;
            Skip(step);
        };
    });
    AddAction(actions, "WaitScrollElement", [this, listen](const Tutorial::Step& step) {
        GUIScroll* scroll = FindScroll(step);
        if (scroll == nullptr) {
            Skip(step);
            return;
        }
        Wait(step);
        // The item key is optional: without it a click on any item ends the wait, and no snapping
        // takes place.
        const std::string name = Text(step, "item");
        listen(scroll, scroll->OnClick);
        if (!name.empty())
            for (const auto& item : scroll->Items()) {
                GUIPoolItem* entry = item.get();
                int32_t index = 0;
                if (entry != nullptr && entry->sceneObject()->name() == name && scroll->GetItem<GUIPoolItem>(entry, index))
                    scroll->SnapItem(index, 0);
            }
        callbackScroll = [this, step, name](GUIScrollItem* item) {
            // With item "sword", a click on "shield" or an event without an item is ignored and
            // the listener stays.
            if (!name.empty() && (item == nullptr || item->sceneObject()->name() != name)) return;
            callbackScroll = nullptr;
            // Comes before Next, since listeners added during that call would otherwise be removed
            // as well.
            Unlisten();
            Next(step);
        };
    });
    AddAction(actions, "WaitScrollDrag", [this, listen](const Tutorial::Step& step) {
        GUIScroll* scroll = FindScroll(step);
        if (scroll == nullptr) {
            Skip(step);
            return;
        }
        Wait(step);
        listen(scroll, scroll->OnBegin);
        // The item is irrelevant here; the first OnBegin event ends the wait.
        callbackScroll = [this, step](GUIScrollItem*) {
            callbackScroll = nullptr;
            Unlisten();
            Next(step);
        };
    });
    AddAction(actions, "WaitScroll", [this](const Tutorial::Step& step) {
        GUIScroll* scroll = FindScroll(step);
        if (scroll == nullptr) {
            Skip(step);
            return;
        }
        Wait(step);
        Vantor::Ref<GUIScroll> held(scroll);
        callbackUpdate = [this, step, held] {
            GUIScroll* list = held.get();
            // Unlike in the interaction actions above, a list that has gone counts as finished and
            // leads to Next, not Skip.
            if (list != nullptr && list->IterateItems()) return;
            callbackUpdate = nullptr;
            Next(step);
        };
    });
}

}  // namespace Quorvik::Engine
