#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Flow/Kinds/FeatureType.h"
#include "Assets/Scripts/GUI/BonusSirenBackground.h"
#include "Assets/Scripts/GUI/GUIAbstractScreen.h"
#include "Assets/Scripts/GUI/GUILivesValue.h"
#include "Assets/Scripts/GUI/GUIStageLevelIndicator.h"
#include "Assets/Scripts/GUI/LuckyBoxCoinsEffect.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Components/CurveAnimation.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUICollider.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/GUI/GUIProxy.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/GUI/GUITouchField.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/FireTimer.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/EventHandle.h"
#include "Vantor/UI/RectTransform.h"

class LevelManager;

// The screen shown while a level is played: touches to the camera, the board fitted into its
// field, the level's counters, the two boosters, and every end of the level turned into the next
// stage, the victory or the popup of the cause after its delay.
class GUIScreenGame : public GUIAbstractScreen<GUIScreenGame> {
public:
    // The action that ends the level arrival, and the arrival's step that runs it.
    using Ready = std::function<void()>;
    using Step = std::function<void(Ready ready)>;
    using Rect = Vantor::Ref<Vantor::RectTransform>;
    using Button = Vantor::Ref<Quorvik::Engine::GUIButton>;
    using Pointer = Vantor::PointerEventData*;

    Vantor::Ref<Quorvik::Engine::GUITouchField> touchField;
    Vantor::Ref<Quorvik::Engine::GUIProxy> cameraField;
    Vantor::Ref<Quorvik::Engine::GUIText> textLevel;
    Vantor::Ref<GUIStageLevelIndicator> stageLevelIndicator;
    Vantor::Ref<Quorvik::Engine::GUIText> textMoves;
    Vantor::Ref<::GUIMoney> textMoney;
    Vantor::Ref<GUILivesValue> textLives;
    Button buttonSettings;
    Rect contentHint;
    Rect contentBanner;
    Rect rootBannerButton;
    Button buttonBannerClose;
    Rect contentWarning;
    Rect rootHintButton, rootSirenButton;
    Rect rootHintInfo, rootSirenInfo;
    Vantor::Ref<Quorvik::Engine::CurveAnimation> bonusAnimationContent;
    Button buttonBonusHint, buttonBonusSiren;
    Button buttonHintClose, buttonSirenClose;
    Vantor::Ref<Quorvik::Engine::GUICollider> blockerBonuses;
    Rect textBonusSiren;
    Vantor::Ref<GUI::BonusSirenBackground> bonusSirenBackground;
    Vantor::Ref<LuckyBoxCoinsEffect> luckyBoxCoinsEffect;
    std::shared_ptr<Quorvik::Engine::FireTimer> fireTimer;
    bool haveMoneyCounter = false;
    Quorvik::Engine::CostValue moneyLevel;

    GUIScreenGame() = default;
    // A copy keeps the scene references; subscriptions and the pending action start over.
    GUIScreenGame(const GUIScreenGame& other);
    ~GUIScreenGame() override;

    void ShowScreen(Action callback) override;
    void HideScreen(Action callback) override;

    // The level arrival's welcome: `step` gets the ready action and runs it when the arrival is done;
    // without a step nothing runs.
    virtual void Welcome(Step step);

    // The popups over which the banner stays, by exact run-time type.
    static bool ShouldShowBanner(const Quorvik::Engine::GUIPopup* popup);
    // The level manager's current level.
    static bool TryLevel(ProfileLevel*& level);
    // The profile's level section.
    static ProfileLevel* CurrentLevel();
    static bool IsTrainMoving();
    // The feature gate of the screen's buttons: open at the profile's main progression.
    static bool IsFeatureOpen(FeatureType feature);

    // Displays.
    void Setup(ProfileLevel* level);
    void SetupBanner(bool setup);
    void SetupLevel(ProfileLevel* level);
    void SetupStageIndicator(ProfileLevel* level);
    void SetupMoves(ProfileLevel* level);
    void SetupLives(ProfileLevel* level, bool immediately);
    void SetupBonuses(ProfileLevel* level);
    void SetupMoney(bool enable, const Quorvik::Engine::CostValue& money);
    void SetupBonusesInfoShow(Vantor::RectTransform* rect, Action callback);
    void SetupBonusesInfoHide(Action callback);

    // Handlers of the screen's controls.
    void TouchField_OnDown(Pointer pointer1, Pointer pointer2);
    void TouchField_OnHold(Pointer pointer1, Pointer pointer2);
    void TouchField_OnUp(Pointer pointer1, Pointer pointer2);
    void TouchField_OnScroll(Vantor::Vector2 delta);
    void CameraField_OnProxyPerformClipping(Quorvik::Engine::GUIProxy* proxy);
    void ButtonSettings_OnClick(Pointer eventData);
    void ButtonBannerClose_OnDown(Pointer eventData);
    void ButtonBonusHint_OnDown(Pointer eventData);
    void ButtonBonusHint_NonDown(Pointer eventData);
    void ButtonHintClose_OnDown(Pointer eventData);
    void ButtonBonusSiren_OnDown(Pointer eventData);
    void ButtonBonusSiren_NonDown(Pointer eventData);
    void ButtonSirenClose_OnDown(Pointer eventData);

    // Handlers of static events.
    void ProfileLevel_OnChangeAttempts(ProfileLevel* level);
    void ProfileLevel_OnRewardAttempts(ProfileLevel* level);
    void ElementVehicle_OnAway(Element* element, Vantor::Vector3 position);
    void Element_OnCollision(Element* a, Element* b);
    void GUIPopup_OnWillShow(Quorvik::Engine::GUIPopup* popup);
    void GUIPopup_OnDidHide(Quorvik::Engine::GUIPopup* popup);
    void ProfileLevel_OnPlayableStateChanged(ProfileLevel* level, ProfileLevel::PlayableState state);
    void OnWarningSent(GUILevelWarningReason reason);

    // Whether a delayed action waits to fire.
    bool HasPending() const { return fireTimer != nullptr; }

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleDestroy() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    // Replaces the pending delayed action.
    void Schedule(float delay, std::function<void()> action);
    void StepVictory(ProfileLevel* level);
    void StepDefeat(ProfileLevel* level);
    void StepLuckyBox();
    void ReadyWelcome();
    void CornersLevel(const Vantor::RectTransform* rect);
    // The hint and the siren differ in currency, placement, panel and arming.
    void BonusDown(MoneyType type, Vantor::RectTransform* info);
    void BonusNonDown(MoneyType type);
    void BonusClose(bool needFlow);
    void BonusHintProcess(Level::Apply apply);
    void BonusSirenProcess(Level::Apply apply);
    void BonusActivate(const char* kind);
    void HoldersBonuses(bool levelGiven);
    void Unsubscribe();

    template <class E, class F>
    void Subscribe(E& event, F handler);

    std::vector<std::function<void()>> unsubscribes;
    Vantor::EventHandle destroyLevelHandle;
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};
