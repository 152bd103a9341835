#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "Assets/Scripts/Features/ProfileRace.h"
#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIButtonAd.h"
#include "Assets/Scripts/GUI/GUIGiftRace.h"
#include "Assets/Scripts/GUI/GUIRacePlayerItem.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/RectTransform.h"

// The race popup: the join page (free or priced entry, by bank or by a rewarded ad), the race
// page while a race runs (racers, rewards by place, time left, the next level) and, once it
// ended, the result with the claim. It grants nothing itself: the flow controller pays and
// grants. A caller's one-off hide action survives its detours and runs at the final close.
class GUIPopupRace : public GUIAbstractPopup<GUIPopupRace> {
public:
    static constexpr const char* FullTypeName = "GUIPopupRace";

    Vantor::Ref<Quorvik::Engine::GUIButton> buttonInfo;
    Vantor::Ref<Vantor::CanvasGroup> contentAvailable;
    Vantor::Ref<Vantor::CanvasGroup> contentProgress;
    Vantor::Ref<Vantor::RectTransform> contentTimer;
    Vantor::Ref<Quorvik::Engine::GUIText> textTimer;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonFreeBegin;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonBuyBegin;
    Vantor::Ref<Vantor::RectTransform> buttonBuyContentCost;
    Vantor::Ref<Vantor::RectTransform> buttonJoinContentFree;
    Vantor::Ref<Quorvik::Engine::GUIText> textBuyCost;
    Vantor::Ref<GUIButtonAd> buttonAdBegin;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonProgress;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonReward;
    Vantor::Ref<Vantor::RectTransform> contentProgressActive;
    Vantor::Ref<Vantor::RectTransform> contentProgressWin;
    Vantor::Ref<Vantor::RectTransform> contentProgressLose;
    Vantor::Ref<Vantor::RectTransform> contentButtonRewardWin;
    Vantor::Ref<Vantor::RectTransform> contentButtonRewardLose;
    std::vector<Vantor::Ref<GUIGiftRace>> giftsItems;
    Vantor::Ref<Vantor::RectTransform> groupPlayers;
    std::vector<Vantor::Ref<GUIRacePlayerItem>> guiPlayers;
    Vantor::Ref<Vantor::RectTransform> effectVictoryIdle;

    GUIPopupRace() = default;
    // A copy keeps the layout; its board and subscriptions start over.
    GUIPopupRace(const GUIPopupRace& other);
    ~GUIPopupRace() override;

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;
    void BackButton_OnClick(Vantor::PointerEventData* eventData) override;
    void UnderButton_OnOnClick(Vantor::PointerEventData* eventData) override;

    // The board shown; none while closed.
    const std::shared_ptr<Quorvik::Engine::ScoreTournament>& CurrentBoard() const { return currentBoard; }

protected:
    void OnLifecycleDestroy() override;

private:
    void Setup(ProfileRace* race);
    void Gifts(ProfileRace* race);
    void Refresh();
    void JoinBank();
    void JoinFree();
    void JoinBankRefused();
    void JoinAd();
    void JoinAdRefused();
    void Play();
    void Claim();
    void Info();
    // The caller's pending hide action, taken off the popup so a detour does not run it.
    Action TakeHide();
    void Subscribe();
    void Unsubscribe();

    std::shared_ptr<Quorvik::Engine::ScoreTournament> currentBoard;
    // A button's event and the handle added to it; the button is held by reference, so one
    // destroyed meanwhile is not touched.
    struct ButtonHandle {
        Vantor::Ref<Quorvik::Engine::GUIButton> button;
        Quorvik::Engine::GUIButton::PointerEvent Quorvik::Engine::GUIButton::*event;
        Vantor::EventHandle handle;
    };
    struct AdHandle {
        Vantor::Ref<GUIButtonAd> button;
        Vantor::Event<> GUIButtonAd::*event;
        Vantor::EventHandle handle;
    };
    std::vector<ButtonHandle> buttonHandles;
    std::vector<AdHandle> adHandles;
    std::vector<std::pair<ProfileRace::RaceEvent*, Vantor::EventHandle>> raceHandles;
    Vantor::EventHandle bankHandle;
};
