#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/Board/VictoryBank.h"
#include "Assets/Scripts/GUI/GUIAbstractScreen.h"
#include "Assets/Scripts/GUI/GUIFeatureButton.h"
#include "Assets/Scripts/GUI/GUIFeatureSeasonBar.h"
#include "Assets/Scripts/GUI/GUIMapScroll.h"
#include "Assets/Scripts/GUI/GUISeasonCounter.h"
#include "Runtime/Engine/Components/AbstractAnimation.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUITouchField.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class GUIProfileLayer;

// The lobby's home screen: its play button starts the next progression level, its touch field
// drives the lobby camera, and each entry into the lobby runs it through prepare, victory,
// progress gift and welcome.
class GUIScreenMap : public GUIAbstractScreen<GUIScreenMap> {
public:
    using Pointer = Vantor::PointerEventData*;

    Vantor::Ref<Vantor::RectTransform> touchBlock;
    Vantor::Ref<Quorvik::Engine::GUITouchField> touchField;
    Vantor::Ref<Quorvik::Engine::GUIButton> buttonNext;
    Vantor::Ref<GUIMapScroll> mapScroll;
    Vantor::Ref<Vantor::RectTransform> stageRoot;
    Vantor::Ref<Vantor::RectTransform> seasonContent, seasonBarContent;
    Vantor::Ref<GUIFeatureSeasonBar> seasonBarProgress;
    Vantor::Ref<GUISeasonCounter> seasonEffectCounter;
    // Played forward before the points are counted in and backward after.
    Vantor::Ref<Quorvik::Engine::AbstractAnimation> seasonAnimation;
    std::vector<Vantor::Ref<GUIFeatureButton>> features;

    GUIScreenMap() = default;
    // A copy keeps the scene data; its subscriptions and prepared state start over.
    GUIScreenMap(const GUIScreenMap& other)
        : GUIAbstractScreen(other),
          touchBlock(other.touchBlock),
          touchField(other.touchField),
          buttonNext(other.buttonNext),
          mapScroll(other.mapScroll),
          stageRoot(other.stageRoot),
          seasonContent(other.seasonContent),
          seasonBarContent(other.seasonBarContent),
          seasonBarProgress(other.seasonBarProgress),
          seasonEffectCounter(other.seasonEffectCounter),
          seasonAnimation(other.seasonAnimation),
          features(other.features) {}
    ~GUIScreenMap() override;

    void ShowScreen(Action callback) override;
    void HideScreen(Action callback) override;

    virtual void Prepare(const VictoryBank& victoryBank);
    virtual void Victory(const VictoryBank& victoryBank, Action callback);
    virtual void Progress(Action callback);
    virtual void Welcome(bool sessionEntry, Action callback);
    const VictoryBank& Bank() const { return bank; }

    void SetupFeatures(GUIProfileLayer* layer);
    void GuideFeatures(GUIProfileLayer* layer);
    void SetupStageRoot();
    static bool IsNextLevelStaged();
    void SetupSeasonBarValues(GUIProfileLayer* layer);
    bool TempVictoryPrepare() const { return tempVictoryPrepare; }

    void ButtonNext_OnClick(Pointer eventData);
    void TouchField_OnDown(Pointer pointer1, Pointer pointer2);
    void TouchField_OnHold(Pointer pointer1, Pointer pointer2);
    void TouchField_OnUp(Pointer pointer1, Pointer pointer2);
    void TouchField_OnScroll(Vantor::Vector2 delta);

protected:
    void OnLifecycleDestroy() override;
    void OnLifecycleDisable(bool refresh) override;

private:
    void FillSeasonRewards(const VictoryBank& victoryBank, Action callback);
    void ClaimSeasonsRewards(Action callback);
    void ShowSeason(bool available);
    // Plays `seasonAnimation` one way, then `next`, which runs once.
    void SwingSeason(bool forward, Action next);
    void Unsubscribe();

    VictoryBank bank;
    bool tempVictoryPrepare = false;
    // A play tap started the way into a level; later taps wait for the next show.
    bool playStarted = false;
    std::vector<Vantor::EventHandle> handles;
    std::vector<std::function<void()>> removers;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // The step waiting on the season animation; the screen's disable runs it.
    std::shared_ptr<Action> seasonSwing;
};
