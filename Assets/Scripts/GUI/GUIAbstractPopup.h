/*
 * Wraps the caller's show and hide callbacks in Completion, so the popup's one-off action follows
 * them once the engine's transition completes.
 */
#pragma once

#include <memory>
#include <utility>

#include "Assets/Scripts/GUI/GUIAbstractView.h"
#include "Runtime/Engine/GUI/GUIPopup.h"

// The base of the game's popups; T is the concrete popup.
template <class T>
class GUIAbstractPopup : public Quorvik::Engine::GUIPopup, public GUIAbstractView {
public:
    using Action = GUIAbstractView::Action;

    // Copying as T keeps the concrete popup's own fields in the clone.
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }

    void ShowPopup(Action callback) override { GUIPopup::ShowPopup(Completion(true, std::move(callback))); }
    void HidePopup(Action callback) override { GUIPopup::HidePopup(Completion(false, std::move(callback))); }
};
