/*
 * Connects the level being played with the controls that display it. ShowScreen subscribes
 * handlers to the screen's controls and to static events, then fills the displays from the
 * profile's level; HideScreen takes the handlers off again. In between, level events redraw the
 * counters or put an end step into the single fireTimer slot, which OnEventUpdate advances until
 * it fires. A booster runs through a chain of callbacks: availability, info panel, arming the
 * level, purchase, effect, and back to the buttons. Such callbacks can arrive after the screen is
 * gone, so they hold a weak reference to the shared alive flag and stop when it is released or
 * false.
 */
#include "Assets/Scripts/GUI/GUIScreenGame.h"

#include <array>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Assets/Scripts/Analytics/AnalyticsManager.h"
#include "Assets/Scripts/Board/Element.h"
#include "Assets/Scripts/Board/LevelManager.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/Flow/FormatUtils.h"
#include "Assets/Scripts/Flow/GUISettings.h"
#include "Assets/Scripts/GUI/GUIFeatureButton.h"
#include "Assets/Scripts/GUI/GUIFormattedText.h"
#include "Assets/Scripts/GUI/GUILevelLayer.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatAmbulance.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatFireTruck.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatGasTruck.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatLives.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatMoves.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatPedestrian.h"
#include "Assets/Scripts/GUI/GUIPopupLuckyBox.h"
#include "Assets/Scripts/GUI/GUIPopupSettings.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUIVictoryLayer.h"
#include "Assets/Scripts/Profile/Manager/ProfileManager.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/Camera/CameraVantor.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/GUI/GUICamera.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Runtime/Engine/Values/MoneyValue.h"

using Quorvik::Engine::CostValue;
using Quorvik::Engine::FireTimer;
using Quorvik::Engine::GUIPopup;
using Direction = Quorvik::Engine::AbstractCurve::Direction;

namespace {

// Accepts an unset reference and then does nothing, so the Setup methods can switch optional parts
// without checking each one.
template <class T>
void Shown(const Vantor::Ref<T>& part, bool active) {
    if (T* at = part.get()) at->sceneObject()->SetActive(active);
}
template <class T>
void Interact(const Vantor::Ref<T>& part, bool interact) {
    if (T* at = part.get()) at->Interact(interact);
}

::LevelManager* Levels() { return Quorvik::Engine::GameLauncher::Manager<::LevelManager>(); }

// OpenFeature yields a set of flags for the reached progression, and the feature is open when its
// bit is in that set. Without a statistics segment every feature counts as closed.
bool Opens(FeatureType feature) {
    const auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    return statistics != nullptr &&
           (ProgressSettings::OpenFeature(statistics->LevelsProgression()) & feature) != FeatureType::None;
}

// Any type other than Hints gets the siren placement. Both strings are read from the settings
// once, on the first call, and the returned reference stays valid afterwards because they are
// static.
const std::string& Placement(MoneyType type) {
    static const std::string hint = AnalyticsSettings::PlacementRewardCoreHint();
    static const std::string siren = AnalyticsSettings::PlacementRewardCoreSiren();
    return type == MoneyType::Hints ? hint : siren;
}

bool PopupOpen() {
    GUIPopup* active = nullptr;
    return GUIPopup::Active(active);
}

// Wraps the popup call in a plain function without parameters, so that StepDefeat can hand
// ShowPopup<T> to Schedule as the action.
template <class T>
void ShowPopup() {
    GUIPopup::Show<T>();
}

}  // namespace

// The member list is written by hand, so a new scene reference has to be added here or copies lose
// it. The members left out take their default initializers; above all, each copy gets its own
// alive flag, since with a shared one the destruction of one screen would silence the callbacks of
// the other.
GUIScreenGame::GUIScreenGame(const GUIScreenGame& other)
    : GUIAbstractScreen(other),
      touchField(other.touchField),
      cameraField(other.cameraField),
      textLevel(other.textLevel),
      stageLevelIndicator(other.stageLevelIndicator),
      textMoves(other.textMoves),
      textMoney(other.textMoney),
      textLives(other.textLives),
      buttonSettings(other.buttonSettings),
      contentHint(other.contentHint),
      contentBanner(other.contentBanner),
      rootBannerButton(other.rootBannerButton),
      buttonBannerClose(other.buttonBannerClose),
      contentWarning(other.contentWarning),
      rootHintButton(other.rootHintButton),
      rootSirenButton(other.rootSirenButton),
      rootHintInfo(other.rootHintInfo),
      rootSirenInfo(other.rootSirenInfo),
      bonusAnimationContent(other.bonusAnimationContent),
      buttonBonusHint(other.buttonBonusHint),
      buttonBonusSiren(other.buttonBonusSiren),
      buttonHintClose(other.buttonHintClose),
      buttonSirenClose(other.buttonSirenClose),
      blockerBonuses(other.blockerBonuses),
      textBonusSiren(other.textBonusSiren),
      bonusSirenBackground(other.bonusSirenBackground),
      luckyBoxCoinsEffect(other.luckyBoxCoinsEffect),
      haveMoneyCounter(other.haveMoneyCounter),
      moneyLevel(other.moneyLevel) {}

// The flag is cleared first because the shared pointer itself still exists while this body runs: a
// callback arriving now could still lock its weak reference, and only the false value stops it.
// The handle check skips the removal when OnLifecycleDestroy has already reset the handle.
GUIScreenGame::~GUIScreenGame() {
    *alive = false;
    Unsubscribe();
    if (destroyLevelHandle.Valid()) Quorvik::Engine::LevelManager::OnDestroyLevel().Remove(destroyLevelHandle);
}

// The handle check keeps a repeated awake from adding the level-destroy handler twice. That
// handler is kept apart from the unsubscribes list because it has to outlast HideScreen, which
// empties the list.
GUIScreenGame::Event GUIScreenGame::OnLifecycleAwake() {
    const Event flags = GUIAbstractScreen::OnLifecycleAwake();
    // A pending end of the level belongs to that level: it never fires in the next one.
    if (!destroyLevelHandle.Valid())
        destroyLevelHandle = Quorvik::Engine::LevelManager::OnDestroyLevel().Add(
            [this](Quorvik::Engine::LevelManager*) { fireTimer = nullptr; });
    return flags | Event::Update;
}

void GUIScreenGame::OnLifecycleDestroy() {
    Unsubscribe();
    fireTimer = nullptr;
    if (destroyLevelHandle.Valid()) Quorvik::Engine::LevelManager::OnDestroyLevel().Remove(destroyLevelHandle);
    destroyLevelHandle = {};
    GUIAbstractScreen::OnLifecycleDestroy();
}

// The timer runs on unscaled time, so the delays before popups and the victory do not stretch or
// stop with the game's time scale.
void GUIScreenGame::OnEventUpdate(float deltaTime, float unscaledDeltaTime) {
    GUIAbstractScreen::OnEventUpdate(deltaTime, unscaledDeltaTime);
    // Held here: firing clears the field.
    if (auto timer = fireTimer) timer->Append(unscaledDeltaTime);
}

// The removal closure keeps a reference to the event itself, so the event must outlive the
// subscription. That holds for the static events passed here; events that belong to scene objects
// go through the control helper in ShowScreen, which holds the object instead.
template <class E, class F>
void GUIScreenGame::Subscribe(E& event, F handler) {
    Vantor::EventHandle handle = event.Add(std::move(handler));
    unsubscribes.push_back([&event, handle] { event.Remove(handle); });
}

// The list is moved to a local before the removals run, so a removal that leads back into this
// class cannot change the list being walked. The clear() puts the moved-from vector into a known
// empty state, and a second call finds nothing to do.
void GUIScreenGame::Unsubscribe() {
    auto list = std::move(unsubscribes);
    unsubscribes.clear();
    for (auto& remove : list) remove();
}

void GUIScreenGame::ShowScreen(Action callback) {
    // Dropping the earlier subscriptions first keeps a second ShowScreen without a HideScreen
    // between them from running each handler twice.
    Unsubscribe();
    // The controls are scene objects of the screen; each reference is held for its removal.
    auto control = [this](auto& ref, auto member, auto handler) {
        // The event is passed as a pointer to member, so the same helper serves controls of
        // different classes. An unset control is skipped, and the removal reads the reference
        // again instead of trusting the raw pointer taken here.
        if (auto* at = ref.get()) {
            Vantor::Ref<std::remove_pointer_t<decltype(at)>> held(at);
            auto& event = at->*member;
            Vantor::EventHandle handle = event.Add(std::move(handler));
            unsubscribes.push_back([held, member, handle] {
                if (auto* live = held.get()) (live->*member).Remove(handle);
            });
        }
    };
    using Field = Quorvik::Engine::GUITouchField;
    using Button = Quorvik::Engine::GUIButton;
    // These two adapters bind a member function to this screen, for events with two pointers and
    // with one.
    auto pair = [this](void (GUIScreenGame::*method)(Pointer, Pointer)) {
        return [this, method](Pointer a, Pointer b) { (this->*method)(a, b); };
    };
    auto one = [this](void (GUIScreenGame::*method)(Pointer)) {
        return [this, method](Pointer a) { (this->*method)(a); };
    };
    control(touchField, &Field::OnDown, pair(&GUIScreenGame::TouchField_OnDown));
    control(touchField, &Field::OnHold, pair(&GUIScreenGame::TouchField_OnHold));
    control(touchField, &Field::OnUp, pair(&GUIScreenGame::TouchField_OnUp));
    control(touchField, &Field::OnScroll, [this](Vantor::Vector2 delta) { TouchField_OnScroll(delta); });
    control(buttonSettings, &Button::OnClick, one(&GUIScreenGame::ButtonSettings_OnClick));
    control(buttonBonusHint, &Button::OnDown, one(&GUIScreenGame::ButtonBonusHint_OnDown));
    control(buttonBonusHint, &Button::NonDown, one(&GUIScreenGame::ButtonBonusHint_NonDown));
    control(buttonHintClose, &Button::OnDown, one(&GUIScreenGame::ButtonHintClose_OnDown));
    control(buttonBonusSiren, &Button::OnDown, one(&GUIScreenGame::ButtonBonusSiren_OnDown));
    control(buttonBonusSiren, &Button::NonDown, one(&GUIScreenGame::ButtonBonusSiren_NonDown));
    control(buttonSirenClose, &Button::OnDown, one(&GUIScreenGame::ButtonSirenClose_OnDown));
    control(buttonBannerClose, &Button::OnDown, one(&GUIScreenGame::ButtonBannerClose_OnDown));
    control(cameraField, &Quorvik::Engine::GUIProxy::OnProxyPerformClipping,
            [this](Quorvik::Engine::GUIProxy* proxy) { CameraField_OnProxyPerformClipping(proxy); });

    Subscribe(ProfileLevel::OnChangeAttempts, [this](ProfileLevel* level) { ProfileLevel_OnChangeAttempts(level); });
    Subscribe(ProfileLevel::OnRewardAttempts, [this](ProfileLevel* level) { ProfileLevel_OnRewardAttempts(level); });
    Subscribe(Element::OnAway, [this](Element* element, Vantor::Vector3 position) { ElementVehicle_OnAway(element, position); });
    Subscribe(Element::OnCollision, [this](Element* a, Element* b) { Element_OnCollision(a, b); });
    Subscribe(GUIPopup::Events().OnWillShow, [this](GUIPopup* popup) { GUIPopup_OnWillShow(popup); });
    Subscribe(GUIPopup::Events().OnDidHide, [this](GUIPopup* popup) { GUIPopup_OnDidHide(popup); });
    Subscribe(ProfileLevel::OnPlayableStateChanged, [this](ProfileLevel* level, ProfileLevel::PlayableState state) {
        ProfileLevel_OnPlayableStateChanged(level, state);
    });
    Subscribe(Level::OnWarningSent, [this](GUILevelWarningReason reason) { OnWarningSent(reason); });

    // The displays are filled before the base class starts showing the screen, so it does not
    // appear with the values of the previous level.
    SetupBanner(true);
    Setup(CurrentLevel());
    GUIAbstractScreen::ShowScreen(std::move(callback));
}

// Unsubscribing comes first so that no level or popup event can refill the displays while they are
// being reset. Setup(nullptr) hides the level text, the money and the booster buttons, but
// SetupMoves and SetupLives return on null and leave their counters as they are.
void GUIScreenGame::HideScreen(Action callback) {
    Unsubscribe();
    if (auto* effect = luckyBoxCoinsEffect.get()) effect->Kill();
    // Leaving the level (for the lobby, a restart) drops its pending end.
    fireTimer = nullptr;
    Setup(nullptr);
    SetupBanner(false);
    GUIAbstractScreen::HideScreen(std::move(callback));
}

void GUIScreenGame::Welcome(Step step) {
    if (!step) return;
    std::weak_ptr<bool> weak = alive;
    // The step may keep this action and run it much later, so the action checks that the screen
    // still exists before touching it.
    step([this, weak] {
        if (auto live = weak.lock(); live && *live) ReadyWelcome();
    });
}

// The guide runs before the playable check. A button that is unset or has no GUIFeatureButton is
// passed over, and without the profile layer no guide runs, but the level is still checked.
void GUIScreenGame::ReadyWelcome() {
    // A newly opened booster guides the player to its button.
    if (GUIProfileLayer* flow = GUIProfileLayer::Instance())
        for (Quorvik::Engine::GUIButton* button : {buttonBonusHint.get(), buttonBonusSiren.get()})
            if (auto* guide = button ? button->GetComponent<GUIFeatureButton>() : nullptr) guide->GuideFeature(flow);
    if (auto* levels = Levels()) levels->CheckLevelPlayable(false);
}

// A null popup gives false, so the two popup handlers treat it like a popup that takes the banner
// down and brings it back.
bool GUIScreenGame::ShouldShowBanner(const GUIPopup* popup) {
    if (popup == nullptr) return false;
    // By name: several of these popups live with the lobby's views.
    static const std::array<const char*, 6> keep = {"GUIPopupSettings",    "GUIPopupInfoMeet", "GUIPopupTasksContext",
                                                    "GUIPopupBundleNoAds", "GUIPopupRateUs",   "GUIPopupLuckyBox"};
    const std::string name = Quorvik::Engine::Dev::TypeName(typeid(*popup));
    for (const char* type : keep)
        if (name == type) return true;
    return false;
}

ProfileLevel* GUIScreenGame::CurrentLevel() { return ::ProfileManager::Segment<ProfileLevel>(); }

bool GUIScreenGame::TryLevel(ProfileLevel*& level) {
    level = nullptr;
    auto* levels = Levels();
    return levels != nullptr && levels->TryProfile<ProfileLevel>(level);
}

bool GUIScreenGame::IsFeatureOpen(FeatureType feature) { return Opens(feature); }

// Without a level manager or a board the answer is false, so the booster buttons are not blocked
// for lack of a level.
bool GUIScreenGame::IsTrainMoving() {
    auto* levels = Levels();
    ::Level* board = nullptr;
    return levels != nullptr && levels->TryLevel<::Level>(board) && board->IsTrainMoving();
}

// Displays.

void GUIScreenGame::Setup(ProfileLevel* level) {
    const auto* statistics = ::ProfileManager::Segment<ProfileStatistics>();
    Shown(contentHint, statistics != nullptr && !statistics->TutorialPass());
    // moneyLevel is the screen's own running total. It is read from the level here and afterwards
    // grows by the rewards of departing elements and the lucky box deltas, without being read from
    // the level again until the next Setup. A level with fixed coins gets no counter.
    if (level != nullptr) {
        moneyLevel = level->Money();
        haveMoneyCounter = !level->IsFixedCoins();
    } else {
        moneyLevel = CostValue();
        haveMoneyCounter = false;
    }
    SetupLevel(level);
    SetupStageIndicator(level);
    SetupMoves(level);
    SetupLives(level, true);
    SetupBonuses(level);
    SetupMoney(haveMoneyCounter, moneyLevel);
}

void GUIScreenGame::SetupLevel(ProfileLevel* level) {
    auto* text = textLevel.get();
    if (text == nullptr) return;
    if (level == nullptr) {
        text->sceneObject()->SetActive(false);
        return;
    }
    text->sceneObject()->SetActive(true);
    // Number and type are captured by value, so the formatting function does not depend on the
    // level object.
    GUIFormattedText::Write(text, [number = level->Number(), type = level->Type()] { return FormatUtils::FormatLevel(number, type); });
}

void GUIScreenGame::SetupStageIndicator(ProfileLevel* level) {
    auto* indicator = stageLevelIndicator.get();
    if (indicator == nullptr) return;
    if (level == nullptr || !level->IsStaged()) {
        indicator->Hide();
        return;
    }
    // The stage index counts from zero while the indicator takes the position counted from one:
    // the first of three stages, index 0, becomes SetProgress(3, 1).
    indicator->SetProgress(level->StageCount(), level->StageIndex() + 1);
}

void GUIScreenGame::SetupMoves(ProfileLevel* level) {
    if (level == nullptr) return;
    const bool infinite = level->IsInfinity();
    // The moves and lives counters exclude each other. A limited level in lives mode shows lives,
    // a limited level in the other mode shows moves, and an infinite level shows neither. A null
    // level returns above and leaves the counter untouched.
    Shown(textMoves, !level->IsAttemptsModeLives() && !infinite);
    if (!infinite)
        GUIFormattedText::Write(textMoves.get(), [moves = level->MoveAttemptsLeft()] { return FormatUtils::FormatMoves(moves); });
}

void GUIScreenGame::SetupLives(ProfileLevel* level, bool immediately) {
    if (level == nullptr) return;
    const bool lives = level->IsAttemptsModeLives();
    Shown(textLives, lives && !level->IsInfinity());
    if (lives)
        if (auto* hearts = textLives.get())
            hearts->UpdateValue(level->LivesAttemptsLeft(), level->LivesAttemptsMax(), immediately, nullptr);
}

void GUIScreenGame::SetupMoney(bool enable, const CostValue& money) {
    Quorvik::Engine::MoneyValue coins;
    // The cost is looked up by the currency's name. Even with the counter enabled, a cost without
    // a coins entry hides it, so it can first appear in the middle of a level when an element
    // brings coins.
    if (enable && money.TryGet(Quorvik::Engine::EnumUtils::Name(MoneyType::Coins), coins)) {
        Shown(textMoney, true);
        if (auto* counter = textMoney.get()) counter->UpdateValue(coins, false, nullptr);
        return;
    }
    Shown(textMoney, false);
}

void GUIScreenGame::HoldersBonuses(bool levelGiven) {
    Shown(rootHintButton, levelGiven && Opens(FeatureType::BonusHint));
    Shown(rootSirenButton, levelGiven && Opens(FeatureType::BonusSiren));
}

// Puts the booster area back to its resting state without the out-and-in sequence: buttons by
// feature, no panels or warning, no blocker. It is called on showing and on hiding the screen, so
// a panel left open in one level does not carry over to the next.
void GUIScreenGame::SetupBonuses(ProfileLevel* level) {
    HoldersBonuses(level != nullptr);
    Shown(contentWarning, false);
    Shown(rootHintInfo, false);
    Shown(rootSirenInfo, false);
    Shown(textBonusSiren, false);
    if (auto* animation = bonusAnimationContent.get()) animation->End(Direction::Backward);
    if (auto* background = bonusSirenBackground.get()) background->HideInstant();
    Shown(blockerBonuses, false);
}

// The booster area plays backward (out), is changed, then plays forward (in); without its
// animation each half ends at once.
namespace {
// Without an animation, next runs inside this call. Both halves and the final callback can
// therefore be over before SetupBonusesInfoShow or SetupBonusesInfoHide returns, so those methods
// must do their blocking before calling this.
void PlayBonuses(Quorvik::Engine::CurveAnimation* animation, bool forward, std::function<void()> next) {
    if (animation == nullptr) {
        if (next) next();
        return;
    }
    forward ? animation->Forward(std::move(next)) : animation->Backward(std::move(next));
}
}  // namespace

// Swaps the booster buttons for the info panel given by rect. Touches are off and the blocker is
// up from the first line until the second half has ended, so the player cannot press anything
// during the swap; the callback runs only after touches are back.
void GUIScreenGame::SetupBonusesInfoShow(Vantor::RectTransform* rect, Action callback) {
    Interact(touchField, false);
    Shown(blockerBonuses, true);
    Interact(buttonHintClose, true);
    Interact(buttonSirenClose, true);
    std::weak_ptr<bool> weak = alive;
    auto live = [weak] {
        auto held = weak.lock();
        return held && *held;
    };
    // The lambda is mutable so that callback can be moved on into the second half; in a const
    // lambda the move would silently become a copy.
    PlayBonuses(bonusAnimationContent.get(), false, [this, live, rect, callback = std::move(callback)]() mutable {
        if (!live()) return;
        Shown(contentWarning, false);
        Shown(rootHintButton, false);
        Shown(rootSirenButton, false);
        // The rect is only compared here, not dereferenced. Passing rootHintInfo shows that panel
        // and hides the siren's, and a null or foreign rect leaves both hidden.
        Shown(rootHintInfo, rect != nullptr && rect == rootHintInfo.get());
        Shown(rootSirenInfo, rect != nullptr && rect == rootSirenInfo.get());
        Shown(textBonusSiren, false);
        PlayBonuses(bonusAnimationContent.get(), true, [this, live, callback = std::move(callback)] {
            if (!live()) return;
            Interact(touchField, true);
            Shown(blockerBonuses, false);
            if (callback) callback();
        });
    });
}

// The reverse of SetupBonusesInfoShow: the panels go and the buttons of the open features return.
// The close buttons are enabled again only at the very end, which also undoes the lock that
// BonusSirenProcess puts on the siren's close button.
void GUIScreenGame::SetupBonusesInfoHide(Action callback) {
    Interact(touchField, false);
    Shown(blockerBonuses, true);
    if (auto* background = bonusSirenBackground.get()) background->Hide(true);
    std::weak_ptr<bool> weak = alive;
    auto live = [weak] {
        auto held = weak.lock();
        return held && *held;
    };
    PlayBonuses(bonusAnimationContent.get(), false, [this, live, callback = std::move(callback)]() mutable {
        if (!live()) return;
        Shown(contentWarning, false);
        HoldersBonuses(true);
        Shown(rootHintInfo, false);
        Shown(rootSirenInfo, false);
        Shown(textBonusSiren, false);
        PlayBonuses(bonusAnimationContent.get(), true, [this, live, callback = std::move(callback)] {
            if (!live()) return;
            Interact(touchField, true);
            Shown(blockerBonuses, false);
            Interact(buttonHintClose, true);
            Interact(buttonSirenClose, true);
            if (callback) callback();
        });
    });
}

// Banner and board fitting.

void GUIScreenGame::CornersLevel(const Vantor::RectTransform* rect) {
    auto* levels = Levels();
    Quorvik::Engine::CornersValue corners;
    if (levels != nullptr && rect != nullptr && Quorvik::Engine::GUICamera::TryScreenCorners(rect, corners))
        levels->CornersLevel(corners);
}

// Fits the board to the camera field on every call, also when the banner is being hidden. Both
// banner parts are switched off first and shown again only by their own conditions: the content
// when the profile layer reports that it showed a banner, the close button when the no-ads offer
// is open.
void GUIScreenGame::SetupBanner(bool setup) {
    CornersLevel(cameraField.get() != nullptr ? cameraField->RectTransform() : nullptr);
    Shown(contentBanner, false);
    Shown(rootBannerButton, false);
    auto* flow = GUIProfileLayer::Instance();
    if (!setup) {
        if (flow != nullptr) flow->HideBanner();
        return;
    }
    if (flow != nullptr && flow->ShowBanner()) Shown(contentBanner, true);
    if (::ProfileManager::Segment<ProfileStatistics>() != nullptr) Shown(rootBannerButton, Opens(FeatureType::OfferNoAds));
}

void GUIScreenGame::CameraField_OnProxyPerformClipping(Quorvik::Engine::GUIProxy* proxy) {
    CornersLevel(proxy != nullptr ? proxy->RectTransform() : nullptr);
}

// This handler and GUIPopup_OnDidHide must use the same test. If they disagreed about a popup, the
// banner would be hidden for it and not come back.
void GUIScreenGame::GUIPopup_OnWillShow(GUIPopup* popup) {
    if (!ShouldShowBanner(popup)) SetupBanner(false);
}

void GUIScreenGame::GUIPopup_OnDidHide(GUIPopup* popup) {
    if (!ShouldShowBanner(popup)) SetupBanner(true);
}

// Touches.

void GUIScreenGame::TouchField_OnDown(Pointer pointer1, Pointer pointer2) {
    Quorvik::Engine::CameraVantor* camera = nullptr;
    if (Quorvik::Engine::CameraVantor::TryCamera(camera)) camera->TouchBegin(pointer1, pointer2);
}

void GUIScreenGame::TouchField_OnHold(Pointer pointer1, Pointer pointer2) {
    Quorvik::Engine::CameraVantor* camera = nullptr;
    if (Quorvik::Engine::CameraVantor::TryCamera(camera)) camera->TouchHold(pointer1, pointer2);
}

void GUIScreenGame::TouchField_OnUp(Pointer pointer1, Pointer pointer2) {
    Quorvik::Engine::CameraVantor* camera = nullptr;
    if (Quorvik::Engine::CameraVantor::TryCamera(camera)) camera->TouchEnd(pointer1, pointer2);
}

void GUIScreenGame::TouchField_OnScroll(Vantor::Vector2 delta) {
    Quorvik::Engine::CameraVantor* camera = nullptr;
    if (Quorvik::Engine::CameraVantor::TryCamera(camera)) camera->TouchScroll(delta);
}

// Level events.

void GUIScreenGame::ProfileLevel_OnChangeAttempts(ProfileLevel* level) {
    SetupMoves(level);
    SetupLives(level, false);
}

void GUIScreenGame::ProfileLevel_OnRewardAttempts(ProfileLevel* level) {
    SetupMoves(level);
    SetupLives(level, true);
}

void GUIScreenGame::ElementVehicle_OnAway(Element* element, Vantor::Vector3) {
    if (haveMoneyCounter) {
        // The reward is added to the screen's own total, so with 30 coins shown and an element
        // worth 5 the counter goes to 35. A null element adds nothing and the same total is drawn
        // again.
        if (element != nullptr) moneyLevel = moneyLevel + element->RuntimeReward();
        SetupMoney(haveMoneyCounter, moneyLevel);
    } else {
        Shown(textMoney, false);
    }
    SetupLives(CurrentLevel(), true);
}

void GUIScreenGame::Element_OnCollision(Element*, Element*) {
    SetupLives(CurrentLevel(), false);
}

void GUIScreenGame::OnWarningSent(GUILevelWarningReason reason) {
    if (auto* layer = Quorvik::Engine::GUILayer::Layer<GUILevelLayer>()) layer->ShowWarning(reason);
}

// Settings and banner buttons.

void GUIScreenGame::ButtonSettings_OnClick(Pointer) {
    GUIPopup::Show<GUIPopupSettings>([](GUIPopupSettings* popup) {
        if (popup != nullptr) popup->Game();
    });
}

void GUIScreenGame::ButtonBannerClose_OnDown(Pointer) {
    // The no-ads offer is a lobby view: found by its name.
    static const std::string name = "GUIPopupBundleNoAds";
    // The type index of void names no popup class, so the choice rests on the predicate, which
    // compares run-time type names.
    GUIPopup::Show(std::type_index(typeid(void)),
                   [](GUIPopup* popup) { return Quorvik::Engine::Dev::TypeName(typeid(*popup)) == name; }, name, nullptr,
                   nullptr);
}

// Boosters.

void GUIScreenGame::BonusDown(MoneyType type, Vantor::RectTransform* info) {
    if (IsTrainMoving()) {
        OnWarningSent(GUILevelWarningReason::TouchBlockedByTrain);
        return;
    }
    auto* flow = GUIProfileLayer::Instance();
    if (flow == nullptr || Levels() == nullptr) return;
    std::weak_ptr<bool> weak = alive;
    // The bank may answer later, so the panel is held through a reference instead of the raw
    // pointer.
    Vantor::Ref<Vantor::RectTransform> panel(info);
    flow->BankBonusCoreAvailable(type, Placement(type), [this, weak, type, panel](bool available) {
        auto live = weak.lock();
        if (!available || !live || !*live) return;
        SetupBonusesInfoShow(panel.get(), [this, weak, type] {
            // The panel animation lies between the two checks, so both the screen and the level
            // manager are looked up again.
            auto held = weak.lock();
            auto* levels = Levels();
            if (!held || !*held || levels == nullptr) return;
            auto process = [this, weak, type](Level::Apply apply) {
                auto again = weak.lock();
                if (!again || !*again) return;
                type == MoneyType::Hints ? BonusHintProcess(std::move(apply)) : BonusSirenProcess(std::move(apply));
            };
            type == MoneyType::Hints ? levels->BonusLevelHint(process) : levels->BonusLevelSiren(process);
        });
    });
}

void GUIScreenGame::BonusHintProcess(Level::Apply apply) {
    auto* flow = GUIProfileLayer::Instance();
    // The conditions are evaluated left to right, so no purchase is tried when the level gave
    // nothing to apply or the profile layer is absent. On refusal the warning appears while the
    // info panel stays open, and the player can try again or close it.
    if (!apply || flow == nullptr || !flow->BankBonusCoreBuy(MoneyType::Hints, Placement(MoneyType::Hints))) {
        // Hidden and shown again so that its appearance restarts.
        Shown(contentWarning, false);
        Shown(contentWarning, true);
        return;
    }
    BonusActivate("bulb");
    std::weak_ptr<bool> weak = alive;
    apply([this, weak] {
        auto live = weak.lock();
        if (!live || !*live) return;
        // Passing null takes the booster callback off the level, so a later touch does not start
        // another purchase once the panel is closing.
        if (auto* levels = Levels()) levels->BonusLevelHint(nullptr);
        SetupBonusesInfoHide(nullptr);
    });
}

// Differs from the hint in two ways: a refused purchase closes the panel instead of showing a
// warning, and the use is reported when the effect has finished, not before it starts.
void GUIScreenGame::BonusSirenProcess(Level::Apply apply) {
    auto* flow = GUIProfileLayer::Instance();
    if (!apply || flow == nullptr || !flow->BankBonusCoreBuy(MoneyType::Sirens, Placement(MoneyType::Sirens))) {
        SetupBonusesInfoHide(nullptr);
        return;
    }
    // While the siren works, the touch field and the close button are off and the blocker is up,
    // so the player cannot close the panel on a booster already paid for.
    Shown(textBonusSiren, true);
    Shown(blockerBonuses, true);
    Interact(buttonSirenClose, false);
    Interact(touchField, false);
    if (auto* background = bonusSirenBackground.get()) background->Show(true);
    std::weak_ptr<bool> weak = alive;
    apply([this, weak] {
        auto live = weak.lock();
        if (!live || !*live) return;
        BonusActivate("siren");
        Shown(textBonusSiren, false);
        Shown(blockerBonuses, false);
        Interact(touchField, true);
        if (auto* levels = Levels()) levels->BonusLevelSiren(nullptr);
        // This turns touches off again right after they were released above, until the buttons are
        // back, and its last step also enables the close button.
        SetupBonusesInfoHide(nullptr);
    });
}

// Reports a booster use with the stage counted from one. It takes the level from the level
// manager, not from the profile, and reports nothing when there is none.
void GUIScreenGame::BonusActivate(const char* kind) {
    ProfileLevel* level = nullptr;
    if (!TryLevel(level)) return;
    ::AnalyticsManager::BonusActivate(level->Number(), level->Info(), level->levelName, level->StageIndex() + 1, kind);
}

void GUIScreenGame::BonusNonDown(MoneyType type) {
    if (IsTrainMoving()) {
        OnWarningSent(GUILevelWarningReason::TouchBlockedByTrain);
        return;
    }
    auto* flow = GUIProfileLayer::Instance();
    if (flow == nullptr) return;
    GUIProfileLayer::RewardReport report;
    flow->AvailableReward(report);
    // The missing ad is reported only when both flags are false. With an ad loaded, or with
    // skipAffordable set, there is no lack of an ad to report.
    if (!report.skipAffordable && !report.loaded)
        ::AnalyticsManager::AdNotShown(Quorvik::Engine::AdvertisementConst::AdFormat::Reward, report.unit.Info(),
                                       Placement(type));
}

// Takes both boosters off the level, whichever close button was pressed. With needFlow set, as for
// the hint, this is skipped when the profile layer is absent, but the panel is hidden either way.
void GUIScreenGame::BonusClose(bool needFlow) {
    auto* levels = Levels();
    if (levels != nullptr && (!needFlow || GUIProfileLayer::Instance() != nullptr)) {
        levels->BonusLevelSiren(nullptr);
        levels->BonusLevelHint(nullptr);
    }
    SetupBonusesInfoHide(nullptr);
}

void GUIScreenGame::ButtonBonusHint_OnDown(Pointer) { BonusDown(MoneyType::Hints, rootHintInfo.get()); }
void GUIScreenGame::ButtonBonusHint_NonDown(Pointer) { BonusNonDown(MoneyType::Hints); }
void GUIScreenGame::ButtonHintClose_OnDown(Pointer) { BonusClose(true); }
void GUIScreenGame::ButtonBonusSiren_OnDown(Pointer) { BonusDown(MoneyType::Sirens, rootSirenInfo.get()); }
void GUIScreenGame::ButtonBonusSiren_NonDown(Pointer) { BonusNonDown(MoneyType::Sirens); }
void GUIScreenGame::ButtonSirenClose_OnDown(Pointer) { BonusClose(false); }

// Delayed actions and the end of the level.

void GUIScreenGame::Schedule(float delay, std::function<void()> action) {
    std::weak_ptr<bool> weak = alive;
    fireTimer = FireTimer::More(delay, [this, weak, action = std::move(action)](FireTimer& timer) {
        auto live = weak.lock();
        if (!live || !*live || fireTimer.get() != &timer) return;
        // The slot is emptied before the action runs, so an action that schedules another one does
        // not have it erased afterwards. The local reference keeps the timer, and with it this
        // closure and its action, alive until the call returns.
        auto held = std::exchange(fireTimer, nullptr);
        if (action) action();
    });
}

void GUIScreenGame::ProfileLevel_OnPlayableStateChanged(ProfileLevel* level, ProfileLevel::PlayableState state) {
    switch (state) {
        case ProfileLevel::PlayableState::Completed: StepVictory(level); break;
        case ProfileLevel::PlayableState::Defeated: StepDefeat(level); break;
        case ProfileLevel::PlayableState::LuckyBoxPendingReward: StepLuckyBox(); break;
        case ProfileLevel::PlayableState::Playable: break;
    }
}

void GUIScreenGame::StepVictory(ProfileLevel* level) {
    if (level == nullptr || PopupOpen()) return;
    // Read now and captured as a value, so the delayed action does not need the level pointer. The
    // open-popup check likewise applies to this moment, not to the moment the timer fires.
    const bool nextStage = level->HasNextStage();
    Schedule(GUISettings::PopupDelayLevelEnd(), [nextStage] {
        if (nextStage) {
            if (auto* flow = GUIProfileLayer::Instance()) flow->InitiateStageToLevel(nullptr);
            return;
        }
        auto* victory = Quorvik::Engine::GUILayer::Layer<GUIVictoryLayer>();
        auto* levels = Levels();
        ::Level* board = nullptr;
        if (victory != nullptr && levels != nullptr && levels->TryLevel<::Level>(board)) victory->InitiateSequenceVictory(*board);
    });
}

// Picks one defeat popup when several causes hold, the last schedule winning. Vehicles with a gas
// truck schedule the lives or moves popup first and then replace it with the gas truck's; a gas
// truck with an ambulance ends with the ambulance's. The ambulance gives way to vehicles and
// pedestrians, and the fire truck to every other cause, so the order of these checks decides the
// result.
void GUIScreenGame::StepDefeat(ProfileLevel* level) {
    if (level == nullptr) return;
    // Each cause that holds replaces the schedule before it.
    const bool vehicles = level->IsDefeatedVehicles();
    const bool pedestrians = level->IsDefeatedPedestrians();
    const bool gasTruck = level->IsDefeatedGasTruck();
    const bool ambulance = level->IsDefeatedAmbulance();
    if (vehicles && !PopupOpen()) {
        if (level->IsAttemptsModeLives()) Schedule(GUISettings::PopupDelayLevelEnd(), ShowPopup<GUIPopupDefeatLives>);
        else Schedule(GUISettings::PopupDelayLevelEnd(), ShowPopup<GUIPopupDefeatMoves>);
    }
    if (pedestrians && !PopupOpen()) Schedule(GUISettings::PopupDelayLevelFail(), ShowPopup<GUIPopupDefeatPedestrian>);
    if (gasTruck && !PopupOpen()) Schedule(GUISettings::PopupDelayLevelFail(), ShowPopup<GUIPopupDefeatGasTruck>);
    if (ambulance && !pedestrians && !vehicles && !PopupOpen())
        Schedule(GUISettings::PopupDelayLevelFail(), ShowPopup<GUIPopupDefeatAmbulance>);
    if (level->IsDefeatedFireTruck() && !pedestrians && !vehicles && !gasTruck && !ambulance && !PopupOpen())
        Schedule(GUISettings::PopupDelayLevelFail(), ShowPopup<GUIPopupDefeatFireTruck>);
}

// The box is looked up when the delay is over, not when it is scheduled, so if the board or the
// box is gone by then no popup opens.
void GUIScreenGame::StepLuckyBox() {
    if (PopupOpen()) return;
    std::weak_ptr<bool> weak = alive;
    Schedule(GUISettings::PopupDelayLuckyBox(), [this, weak] {
        auto* levels = Levels();
        ::Level* board = nullptr;
        Element* box = nullptr;
        if (levels == nullptr || !levels->TryLevel<::Level>(board) || !board->TryLuckyBox(box)) return;
        Vantor::Ref<Element> held(box);
        GUIPopup::Show<GUIPopupLuckyBox>([this, weak, held](GUIPopupLuckyBox* popup) {
            if (popup == nullptr) return;
            popup->Prepare(held.get());
            Vantor::Ref<GUIPopupLuckyBox> shown(popup);
            popup->OnRewardCoinsReady([this, weak, shown](int32_t coins) {
                auto live = weak.lock();
                if (!live || !*live) return;
                auto* effect = luckyBoxCoinsEffect.get();
                if (effect == nullptr) return;
                // The effect hands over the coins as deltas, and each one is added to the running
                // total and drawn: from 40 coins, two deltas of 5 show 45 and then 50. When the
                // level has no money counter the total still grows, but SetupMoney keeps the
                // counter hidden.
                effect->Sequence(shown.get(), coins, [this, weak](const CostValue& delta) {
                    auto again = weak.lock();
                    if (!again || !*again) return;
                    moneyLevel = moneyLevel + delta;
                    SetupMoney(haveMoneyCounter, moneyLevel);
                });
            });
        });
    });
}
