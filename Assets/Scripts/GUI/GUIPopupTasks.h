#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "Assets/Scripts/Features/ProfileTasks.h"
#include "Assets/Scripts/GUI/GUIAbstractPopup.h"
#include "Assets/Scripts/GUI/GUIButtonAd.h"
#include "Assets/Scripts/GUI/GUITaskItem.h"
#include "Assets/Scripts/GUI/GUITasksGift.h"
#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUIEffectParticleSystem.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

// The daily tasks popup: the period's time left, the points bar with its three chests, a row per
// task (ready to claim first, then open, then claimed) and the bonus-ad offer. Claims go through
// the section and the flow controller; a chest leaves for its money presentation and comes back
// with the caller's hide action still pending.
class GUIPopupTasks : public GUIAbstractPopup<GUIPopupTasks> {
public:
    static constexpr const char* FullTypeName = "GUIPopupTasks";

    Vantor::Ref<Quorvik::Engine::GUIText> textTime;
    Vantor::Ref<Quorvik::Engine::GUIBar> barProgress;
    Vantor::Ref<Quorvik::Engine::GUIEffectParticleSystem> barEffectFilling, barEffectCounting;
    std::vector<Vantor::Ref<GUITasksGift>> gifts;
    Vantor::Ref<Vantor::RectTransform> rootItems;
    std::vector<Vantor::Ref<GUITaskItem>> guiItems;
    Vantor::Ref<Vantor::RectTransform> contentBonusPoints;
    Vantor::Ref<Quorvik::Engine::GUIText> textBonusPoints;
    Vantor::Ref<GUIButtonAd> buttonBonusPoints;

    GUIPopupTasks() = default;
    // A copy keeps the layout; its lists and subscriptions start over.
    GUIPopupTasks(const GUIPopupTasks& other);
    ~GUIPopupTasks() override;

    // The tasks in the order the rows show them.
    const std::vector<std::shared_ptr<ProfileTaskItem>>& ProfileItems() const { return profileItems; }

    void ShowPopup(Action callback) override;
    void HidePopup(Action callback) override;
    void Setup(ProfileTasks* section);
    // Runs `callback` at once for less than a point of travel, else after the bar's animation.
    void ProgressBarAnimate(float value, float target, std::function<void()> callback);

protected:
    void OnLifecycleDestroy() override;

private:
    void SetupGifts(ProfileTasks* section);
    void SetupTasks(ProfileTasks* section);
    void SetupBonuses(ProfileTasks* section);
    void TimerUpdate(ProfileTasks* section);
    void ClaimTask(ProfileTaskItem* task);
    void ClaimGift(ProfileTaskGift* gift);
    void BonusClick();
    void BonusRefused();
    void StopEffects();
    void Subscribe();
    void Unsubscribe();

    std::vector<std::shared_ptr<ProfileTaskItem>> profileItems;
    std::vector<std::function<void()>> removers;
};
