#include "Assets/Scripts/GUI/GUIPopupSettings.h"

#include <functional>
#include <utility>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"

namespace {
template <class T>
void Shown(const Vantor::Ref<T>& part, bool active) {
    if (T* at = part.get()) at->sceneObject()->SetActive(active);
}
}  // namespace

GUIPopupSettings::~GUIPopupSettings() {
    *alive = false;
    Unsubscribe();
}

void GUIPopupSettings::ShowPopup(Action callback) {
    std::weak_ptr<bool> weak = alive;
    GUIAbstractPopup::ShowPopup([this, weak, callback = std::move(callback)] {
        if (auto live = weak.lock(); live && *live) {
            Unsubscribe();
            if (auto* button = buttonRestart.get())
                restartHandle = button->OnClick.Add([this](Vantor::PointerEventData* data) { ButtonRestart_OnClick(data); });
            if (auto* button = buttonLobby.get())
                lobbyHandle = button->OnClick.Add([this](Vantor::PointerEventData* data) { ButtonLobby_OnClick(data); });
        }
        if (callback) callback();
    });
}

void GUIPopupSettings::HidePopup(Action callback) {
    Unsubscribe();
    GUIAbstractPopup::HidePopup(std::move(callback));
}

void GUIPopupSettings::Game() {
    const auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    const bool passed = statistics == nullptr || statistics->TutorialPass();
    Shown(buttonRestart, passed);
    Shown(buttonLobby, passed);
    Shown(contentFeatures, false);
}

void GUIPopupSettings::Lobby() {
    Shown(buttonRestart, false);
    Shown(buttonLobby, false);
    Shown(contentFeatures, true);
}

void GUIPopupSettings::ButtonRestart_OnClick(Vantor::PointerEventData*) {
    OnRestartClick.Raise();
    ClosePopup([] {
        if (auto* flow = GUIProfileLayer::Instance()) flow->InitiateRestartToLevel(AnalyticsSettings::PlacementInterRestart(), nullptr);
    });
}

void GUIPopupSettings::ButtonLobby_OnClick(Vantor::PointerEventData*) {
    OnLobbyClick.Raise();
    ClosePopup([] {
        if (auto* flow = GUIProfileLayer::Instance())
            flow->InitiateLevelToLobby(AnalyticsSettings::PlacementInterMap(), [](std::function<void()> next) {
                if (next) next();
            });
    });
}

void GUIPopupSettings::Unsubscribe() {
    if (auto* button = buttonRestart.get(); button && restartHandle.Valid()) button->OnClick.Remove(restartHandle);
    if (auto* button = buttonLobby.get(); button && lobbyHandle.Valid()) button->OnClick.Remove(lobbyHandle);
    restartHandle = {};
    lobbyHandle = {};
}
