/*
 * Routes a screen's show and hide callbacks through Completion, which runs the caller's callback
 * first and the registered one-off action second.
 */
#pragma once

#include <memory>
#include <utility>

#include "Assets/Scripts/GUI/GUIAbstractView.h"
#include "Runtime/Engine/GUI/GUIScreen.h"

// The base of the game's screens; T is the concrete screen.
template <class T>
class GUIAbstractScreen : public Quorvik::Engine::GUIScreen, public GUIAbstractView {
public:
    using Action = GUIAbstractView::Action;

    // The cast is valid only when T itself derives from GUIAbstractScreen<T>.
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<T>(static_cast<const T&>(*this)); }

    void ShowScreen(Action callback) override { GUIScreen::ShowScreen(Completion(true, std::move(callback))); }
    void HideScreen(Action callback) override { GUIScreen::HideScreen(Completion(false, std::move(callback))); }
};
