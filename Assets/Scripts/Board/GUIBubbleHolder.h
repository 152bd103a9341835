#pragma once

#include <functional>
#include <memory>

#include "Assets/Scripts/Board/GUITimerBubble.h"
#include "Assets/Scripts/Board/IBubbleLayer.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Routine.h"
#include "Vantor/Math/Vector3.h"

// The frame routines of the protocol, one copy for every kind of bubble.
class GUIBubbleRoutines {
public:
    using Back = std::function<void(GUITimerBubble* bubble, IBubbleLayer* layer)>;
    // Plays the bubble's hide, marks the wait done and hands the bubble back with the layer
    // found then (none when it is gone).
    static Vantor::Routine HideAndReturn(Vantor::Ref<GUITimerBubble> hiding, Back back, std::shared_ptr<bool> done);
    // Until the hide is done or the bubble is gone.
    static Vantor::Routine WaitDone(Vantor::Ref<GUITimerBubble> hiding, std::shared_ptr<bool> done);
};

// The protocol every model that pins a bubble over its element follows: the bubble comes from
// one of the level layer's pools and goes back there. The holder keeps the bubble and the
// layer it found in its own fields; these operations work on them.
template <class TBubble>
class GUIBubbleHolder {
public:
    using Take = TBubble* (IBubbleLayer::*)();
    using Give = void (IBubbleLayer::*)(TBubble*);

    Vantor::Ref<TBubble>& bubble;
    Vantor::Ref<Quorvik::Engine::GUILayer>& cachedLevelLayer;
    Take take;
    Give give;
    // The holder's component: a shown bubble notes it (the terminal prints a bubble beside the
    // element above its holder).
    const Vantor::Component* owner = nullptr;

    // The layer, cached once found again when the cached one is gone.
    bool TryGetLevelLayer(IBubbleLayer*& layer) {
        layer = dynamic_cast<IBubbleLayer*>(cachedLevelLayer.get());
        if (layer == nullptr && (layer = IBubbleLayer::Find()) != nullptr)
            cachedLevelLayer = dynamic_cast<Quorvik::Engine::GUILayer*>(layer);
        return layer != nullptr;
    }

    // A bubble taken when none is held (content written, then shown with or without
    // animation), and in every case placed over the position.
    void UpdateBubble(const std::function<void(TBubble&)>& content, Vantor::Vector3 position, bool animate) {
        IBubbleLayer* layer = nullptr;
        if (!TryGetLevelLayer(layer)) return;
        TBubble* held = bubble.get();
        if (held == nullptr) {
            held = (layer->*take)();
            if (held == nullptr) return;
            bubble = held;
            held->holder = owner != nullptr ? owner->sceneObject() : nullptr;
            if (content) content(*held);
            if (animate)
                held->StartCoroutine(held->Show());
            else
                held->ShowImmediate();
        }
        layer->SetBubblePosition(held, position);
    }

    // Writes into a held bubble only.
    void Content(const std::function<void(TBubble&)>& content) {
        if (TBubble* held = bubble.get(); held != nullptr && content) content(*held);
    }

    bool IsBubbleVisible() const {
        const TBubble* held = bubble.get();
        return held != nullptr && held->sceneObject()->activeSelf();
    }

    void HideBubble() {
        TBubble* held = bubble.get();
        bubble.reset();
        IBubbleLayer* layer = nullptr;
        TryGetLevelLayer(layer);
        Return(held, layer, give);
    }

    // The holder lets go at once (a new bubble may be taken meanwhile). The bubble itself runs
    // its hide and goes back to its pool, so a caller that stops waiting loses no bubble; the
    // routine returned waits for that.
    Vantor::Routine HideBubbleAnimated() {
        Vantor::Ref<TBubble> hiding = bubble;
        bubble.reset();
        auto done = std::make_shared<bool>(true);
        const Give back = give;
        if (TBubble* held = hiding.get()) {
            *done = false;
            held->StartCoroutine(GUIBubbleRoutines::HideAndReturn(
                Vantor::Ref<GUITimerBubble>(held),
                [back](GUITimerBubble* item, IBubbleLayer* layer) {
                    Return(static_cast<TBubble*>(item), layer, back);
                },
                done));
        }
        return GUIBubbleRoutines::WaitDone(Vantor::Ref<GUITimerBubble>(hiding.get()), done);
    }

private:
    // Back to the pool; only deactivated when the layer is gone.
    static void Return(TBubble* held, IBubbleLayer* layer, Give give) {
        if (!Vantor::Object::IsAlive(held)) return;
        if (layer != nullptr)
            (layer->*give)(held);
        else
            held->sceneObject()->SetActive(false);
    }
};
