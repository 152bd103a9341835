#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/GUI/GUIAbstractHud.h"
#include "Assets/Scripts/GUI/GUIBubble.h"
#include "Assets/Scripts/GUI/GUIFeatureButton.h"
#include "Assets/Scripts/GUI/GUITab.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Values/FireTimer.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class GUIProfileLayer;

// The lobby HUD: the tab bar that follows the shown screen, the settings button, the lobby's
// feature buttons and the overlay that covers the lobby while the profile screen is open.
class GUIHudLobby : public GUIAbstractHud<GUIHudLobby> {
public:
    using Action = std::function<void()>;

    Vantor::Ref<Quorvik::Engine::GUIButton> overlayButton;
    Vantor::Ref<Vantor::RectTransform> rootTop;
    Vantor::Ref<Vantor::RectTransform> rootTabs;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonSettings;
    Vantor::Ref<Quorvik::Engine::GUIText> textBubble;
    Vantor::Ref<GUIBubble> infoBubble;
    float bubbleTimer = 1.8f;
    std::vector<Vantor::Ref<GUIFeatureButton>> features;
    std::vector<Vantor::Ref<GUITab>> guiTabs;

    GUIHudLobby() = default;
    // A copy keeps the scene data; its subscriptions, selection and timer start over.
    GUIHudLobby(const GUIHudLobby& other)
        : GUIAbstractHud(other),
          overlayButton(other.overlayButton),
          rootTop(other.rootTop),
          rootTabs(other.rootTabs),
          buttonSettings(other.buttonSettings),
          textBubble(other.textBubble),
          infoBubble(other.infoBubble),
          bubbleTimer(other.bubbleTimer),
          features(other.features),
          guiTabs(other.guiTabs) {}
    ~GUIHudLobby() override;

    // Collects the tabs under rootTabs and every feature button below the HUD; a tab's feature
    // button without a feature gets its tab's.
    void OnEditorBeforeSerialize() override;

    void ShowHud() override;
    void HideHud() override;

    bool SelectTab(Quorvik::Engine::GUIScreen* screen, bool immediately);
    bool SelectTab(GUITab* tab, bool immediately);
    bool UnselectTab(GUITab* tab, bool immediately);
    void UnselectAll(bool immediately);
    void OverlayProfile(bool active);
    void SetupFeatures(GUIProfileLayer* layer);
    // The welcome chain's last lobby step: feature buttons set up and guided, then the callback.
    virtual void Welcome(std::function<void()> callback);

    GUITab* SelectedTab() const { return selectedTab.get(); }
    bool HasTimer() const { return fireTimer != nullptr; }

    void ButtonSettings_OnClick(Vantor::PointerEventData* eventData);
    void OverlayButton_NonClick(Vantor::PointerEventData* eventData);
    void GUITab_OnClick(GUITab* tab);
    void GUITab_NonClick(GUITab* tab);
    void GUIScreen_OnWillShow(Quorvik::Engine::GUIScreen* screen);

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleDestroy() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    void HideBubble();
    void ShowRequirement(GUITab* tab);
    void Unsubscribe();

    Vantor::Ref<GUITab> selectedTab;
    std::shared_ptr<Quorvik::Engine::FireTimer> fireTimer;
    Vantor::EventHandle settingsHandle, tabClickHandle, tabNonClickHandle, willShowHandle, overlayHandle;
    Vantor::Ref<Quorvik::Engine::GUIButton> subscribedSettings, subscribedOverlay;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
