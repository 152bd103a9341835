#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIFeatureSeasonBar.h"
#include "Assets/Scripts/GUI/GUITabButton.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIScroll.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/CanvasGroup.h"

class ProfileSeasons;
class ProfileSeasonGoal;
class GUISeasonEventItem;

// The season's window: the time left and the bar, then the board tab (the season board by place)
// or the goals tab (each goal with its reward and claim). The info button swaps it for the info
// popup and back; a claim closes it, then claims through the flow controller.
class GUIPopupSeasonEvent : public GUIAbstractPopup<GUIPopupSeasonEvent> {
public:
    Vantor::Ref<Quorvik::Engine::GUIText> textTimer;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonInfo;
    Vantor::Ref<GUIFeatureSeasonBar> seasonBar;
    Vantor::Ref<GUITabButton> tabBoard, tabGoals;
    Vantor::Ref<Vantor::CanvasGroup> headerBoard, contentBoard, headerGoals, contentGoals;
    Vantor::Ref<Quorvik::Engine::GUIScroll> scrollBoard, scrollGoals;

    GUIPopupSeasonEvent() = default;
    GUIPopupSeasonEvent(const GUIPopupSeasonEvent& other)
        : GUIAbstractPopup(other), textTimer(other.textTimer), buttonInfo(other.buttonInfo), seasonBar(other.seasonBar),
          tabBoard(other.tabBoard), tabGoals(other.tabGoals), headerBoard(other.headerBoard), contentBoard(other.contentBoard),
          headerGoals(other.headerGoals), contentGoals(other.contentGoals), scrollBoard(other.scrollBoard),
          scrollGoals(other.scrollGoals) {}
    ~GUIPopupSeasonEvent() override;

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;
    void SetupHeader(ProfileSeasons* section);
    void SetupHeaderBar(ProfileSeasons* section);
    void SetupTabs(ProfileSeasons* section);
    void OpenTabBoards(ProfileSeasons* section);
    void OpenTabGoals(ProfileSeasons* section);
    void SetupTabBoards(ProfileSeasons* section);
    void SetupTabGoals(ProfileSeasons* section);
    void ButtonInfo_OnClick();
    void GUISeasonEventItem_OnClaim(GUISeasonEventItem* row, ProfileSeasonGoal* goal);

private:
    void Unsubscribe(bool tabs);
    std::vector<std::function<void()>> removers, tabRemovers;
};
