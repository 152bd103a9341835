#pragma once

#include <memory>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

// The settings popup. In a level it offers the restart and the way back to the lobby, once the
// tutorial is passed; in the lobby it lists the features instead.
class GUIPopupSettings : public GUIAbstractPopup<GUIPopupSettings> {
public:
    static inline Vantor::Event<> OnRestartClick;
    static inline Vantor::Event<> OnLobbyClick;

    Vantor::Ref<Quorvik::Engine::GUIButton> buttonRestart;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonLobby;
    Vantor::Ref<Vantor::RectTransform> contentFeatures;

    GUIPopupSettings() = default;
    // A copy keeps the scene data; its handlers start over.
    GUIPopupSettings(const GUIPopupSettings& other)
        : GUIAbstractPopup(other),
          buttonRestart(other.buttonRestart),
          buttonLobby(other.buttonLobby),
          contentFeatures(other.contentFeatures) {}
    ~GUIPopupSettings() override;

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;

    // The in-level form.
    void Game();
    // The lobby form.
    void Lobby();

    void ButtonRestart_OnClick(Vantor::PointerEventData* eventData);
    void ButtonLobby_OnClick(Vantor::PointerEventData* eventData);

private:
    void Unsubscribe();

    Vantor::EventHandle restartHandle, lobbyHandle;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
