#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/Analytics/GuiButtonCore.h"
#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIFeatureButton.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class GUIProfileLayer;

// The settings popup: the sound, music and haptics switches, the language, the build and the
// user id, support mail, rating and restoring purchases. In a level it offers the restart and
// the way back to the lobby, once the tutorial is passed; in the lobby it lists the features
// instead. It keeps no state: the switches live in their managers.
class GUIPopupSettings : public GUIAbstractPopup<GUIPopupSettings> {
public:
    using Button = Vantor::Ref<Quorvik::Engine::GUIButton>;
    using Rect = Vantor::Ref<Vantor::RectTransform>;

    static inline Vantor::Event<>& OnRestartClick = GuiButtonCore::OnRestartClick;
    static inline Vantor::Event<>& OnLobbyClick = GuiButtonCore::OnLobbyClick;

    Vantor::Ref<Quorvik::Engine::GUIText> playerId;
    Vantor::Ref<Quorvik::Engine::GUIText> buildVersion;
    Button rateButton, emailButton, soundButton, musicButton, tapticButton, copyButton, languageButton,
        restorePurchasesButton;
    Rect soundsEnable, soundsDisable, musicEnable, musicDisable, tapticsEnable, tapticsDisable;
    Rect copyButtonText, copiedButtonText;
    Button buttonRestart;
    Button buttonLobby;
    Rect contentFeatures;
    std::vector<Vantor::Ref<GUIFeatureButton>> features;

    GUIPopupSettings() = default;
    // A copy keeps the scene data; its handlers start over.
    GUIPopupSettings(const GUIPopupSettings& other);
    ~GUIPopupSettings() override;

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;

    // The in-level form.
    void Game();
    // The lobby form.
    void Lobby();
    // Shows each feature button whose feature is open and available; none without the flow.
    void SetupFeatures(GUIProfileLayer* layer);

    void RateButton_OnDown(Vantor::PointerEventData* eventData);
    void EmailButton_OnDown(Vantor::PointerEventData* eventData);
    void SoundButton_OnDown(Vantor::PointerEventData* eventData);
    void MusicButton_OnDown(Vantor::PointerEventData* eventData);
    void TapticButton_OnDown(Vantor::PointerEventData* eventData);
    void CopyButton_OnDown(Vantor::PointerEventData* eventData);
    void LanguageButton_OnDown(Vantor::PointerEventData* eventData);
    void RestorePurchasesButton_OnDown(Vantor::PointerEventData* eventData);
    void ButtonRestart_OnClick(Vantor::PointerEventData* eventData);
    void ButtonLobby_OnClick(Vantor::PointerEventData* eventData);

private:
    struct Handler {
        Button button;
        bool click = false;
        Vantor::EventHandle handle;
    };

    void Subscribe();
    void Unsubscribe();
    // The build and user lines.
    void RefreshLines();
    void RefreshSound();
    void RefreshMusic();
    void RefreshTaptic();

    std::vector<Handler> handlers;
    Vantor::EventHandle languageHandle;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
