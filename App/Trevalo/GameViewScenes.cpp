/*
 * Composes the interface of a level and its victory popups in code: objects with controls, texts
 * and images, whose references go into the fields of the view components. The order of steps
 * matters, since a later part is often parented to one stored just before. BuildGameViews makes
 * the game screen and also the settings, defeat and lucky-box popups. BuildVictoryBoard and
 * BuildMechanicPreview both start from BuildVictoryReward and add their own parts, while
 * BuildFlight makes the money flights for the lucky box and for the cups. Several parts are
 * switched off once built, so they start hidden.
 */
#include "App/Trevalo/SceneKit.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "App/Trevalo/StandingScenes.h"
#include "Assets/Scripts/GUI/BonusSirenBackground.h"
#include "Assets/Scripts/GUI/GUIButtonRedirectShopLayer.h"
#include "Assets/Scripts/GUI/GUIFeatureGiftsDailyButton.h"
#include "Assets/Scripts/GUI/GUILeaderboardLeagueHeader.h"
#include "Assets/Scripts/GUI/GUILivesValueText.h"
#include "Assets/Scripts/GUI/GUILoseScreenOffer.h"
#include "Assets/Scripts/GUI/GUIMultiplierWidget.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatAmbulance.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatFireTruck.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatGasTruck.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatLives.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatMoves.h"
#include "Assets/Scripts/GUI/GUIPopupDefeatPedestrian.h"
#include "Assets/Scripts/GUI/GUIPopupLuckyBox.h"
#include "Assets/Scripts/GUI/GUIPopupRateUs.h"
#include "Assets/Scripts/GUI/GUIPopupSettings.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryBoardNew.h"
#include "Assets/Scripts/GUI/GUIPopupVictoryMechanicPreview.h"
#include "Assets/Scripts/GUI/GUIRateStar.h"
#include "Assets/Scripts/GUI/GUIRewardValue.h"
#include "Assets/Scripts/GUI/GUIScreenGame.h"
#include "Assets/Scripts/GUI/GUIStageLevelIndicator.h"
#include "Assets/Scripts/GUI/GUIStageLevelIndicatorCell.h"
#include "Assets/Scripts/GUI/GUIUniversalOfferBundle.h"
#include "Assets/Scripts/GUI/LuckyBoxCoinsEffect.h"
#include "Assets/Scripts/GUI/MoneyEffectTransformsSystem.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Effects/EffectTransformsParticle.h"
#include "Runtime/Engine/Effects/EffectTransformsParticleCurve.h"
#include "Runtime/Engine/Effects/EffectTransformsSystem.h"
#include "Runtime/Engine/GUI/GUICollider.h"
#include "Runtime/Engine/GUI/GUIMoney.h"
#include "Runtime/Engine/GUI/GUIProxy.h"
#include "Runtime/Engine/GUI/GUITouchField.h"
#include "Vantor/Animation/Animation.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RectTransform.h"
#include "Vantor/UI/RichText.h"

namespace Trevalo::SceneKit {

using namespace Quorvik::Engine;

namespace {

// The settings popup: a labelled button per action, a face line per switch, the version and
// user lines. The face lines sit beside their buttons, so each reads as its own line.
void BuildPopupSettings(Vantor::SceneObject* root) {
    auto* settings = View<::GUIPopupSettings>(root, "GUIPopupSettings");
    auto* at = settings->sceneObject();
    settings->buildVersion = Text(at, "BuildVersion");
    settings->playerId = Text(at, "PlayerId");
    // Gives the button a child named "Text" holding the key's caption. The object is captured by
    // pointer value, so the helper can be used for the popup's own buttons but not for nested
    // ones.
    const auto labelled = [at](const std::string& name, const std::string& key) {
        auto button = Control<GUIButton>(at, name);
        Label(button->sceneObject(), "Text", key);
        return button;
    };
    // A face or label: a key's text whose rectangle the popup shows and hides.
    const auto face = [](Vantor::SceneObject* parent, const std::string& name, const std::string& key) {
        auto text = Label(parent, name, key);
        // The rectangle belongs to the text's own object, so switching that object off hides the
        // text and nothing else.
        return Vantor::Ref<Vantor::RectTransform>(text->sceneObject()->GetComponent<Vantor::RectTransform>());
    };
    settings->soundsEnable = face(at, "SoundsEnable", "settings_sound_on");
    settings->soundsDisable = face(at, "SoundsDisable", "settings_sound_off");
    settings->musicEnable = face(at, "MusicEnable", "settings_music_on");
    settings->musicDisable = face(at, "MusicDisable", "settings_music_off");
    settings->tapticsEnable = face(at, "TapticsEnable", "settings_haptics_on");
    settings->tapticsDisable = face(at, "TapticsDisable", "settings_haptics_off");
    settings->soundButton = labelled("ButtonSound", "settings_sound");
    settings->musicButton = labelled("ButtonMusic", "settings_music");
    settings->tapticButton = labelled("ButtonTaptic", "settings_haptics");
    settings->languageButton = labelled("ButtonLanguage", "settings_language");
    // The copy button doesn't go through the helper, because it carries two captions, one for
    // before and one for after copying. It must be stored first, as the next two lines parent the
    // captions to it.
    settings->copyButton = Control<GUIButton>(at, "ButtonCopy");
    settings->copyButtonText = face(settings->copyButton->sceneObject(), "CopyText", "settings_copy");
    settings->copiedButtonText = face(settings->copyButton->sceneObject(), "CopiedText", "settings_copied");
    settings->emailButton = labelled("ButtonEmail", "settings_email");
    settings->rateButton = labelled("ButtonRate", "settings_rate");
    settings->restorePurchasesButton = labelled("ButtonRestore", "settings_restore");
    settings->buttonRestart = labelled("ButtonRestart", "settings_restart");
    settings->buttonLobby = labelled("ButtonLobby", "settings_lobby");
    // Its back button closes it, in the lobby as in a level.
    settings->backButton = Control<GUIButton>(at, "ButtonBack");
    // Made before the loop, since the shortcuts are parented to it.
    settings->contentFeatures = Vantor::Ref<Vantor::RectTransform>(Rect("ContentFeatures", at)->GetComponent<Vantor::RectTransform>());
    // The lobby's feature shortcuts built so far; the lobby form shows those open and available.
    for (auto [type, name, key] : {std::tuple{FeatureType::PlayerProfile, "FeatureProfile", "feature_profile"},
                                     std::tuple{FeatureType::DailyReward, "FeatureDailyGift", "feature_daily_gift"}}) {
        // The daily gift's shortcut opens its popup as the lobby's button does.
        auto feature = type == FeatureType::DailyReward
                           ? Vantor::Ref<::GUIFeatureButton>(Control<::GUIFeatureGiftsDailyButton>(settings->contentFeatures->sceneObject(), name).get())
                           : StandingScenes::ProfileButton(settings->contentFeatures->sceneObject(), name, false);
        feature->TypeFeature(type);
        // Cuts the seven letters of "Feature" off the name: "FeatureProfile" gives "ButtonProfile"
        // and "FeatureDailyGift" gives "ButtonDailyGift". A new entry in the list has to start
        // with that word too, and a name shorter than seven letters would make substr throw.
        feature->button = Control<GUIButton>(feature->sceneObject(), "Button" + std::string(name).substr(7));
        Label(feature->button->sceneObject(), "Text", key);
        settings->features.push_back(feature);
    }
    // Gets the same list by pointer and runs after the loop, so whatever it appends comes after
    // the profile and the daily gift.
    ShopFeatures(settings->contentFeatures->sceneObject(), &settings->features);
}

// Money flying from its own place to `finish` (or to a point its player gives).
template <class System>
System* BuildFlight(Vantor::SceneObject* parent, const std::string& name, Vantor::Transform* finish) {
    // One object serves as the system's holder, the root of its particles and the starting point,
    // so a flight begins wherever this rectangle is placed under its parent.
    auto* object = Rect(name, parent);
    auto* coin = Rect("Coin", object);
    auto curve = std::make_shared<EffectTransformsParticleCurve>();
    curve->lifeTime = 0.5f;
    // The three axes share the same straight ramp from 0 to 1: halfway through, each one reads
    // 0.5, so no axis runs ahead of the others and the path doesn't bend.
    for (auto* shift : {&curve->shiftPathX, &curve->shiftPathY, &curve->shiftPathZ})
        *shift = Vantor::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    auto* particle = coin->AddComponent<EffectTransformsParticle>();
    particle->curve = curve;
    // The coin is just the pattern for the pool, so it stays inactive and doesn't show as a coin
    // of its own.
    coin->SetActive(false);
    // Composed asleep: the system makes its particle pool from its template when it wakes.
    const bool awake = object->activeSelf();
    object->SetActive(false);
    auto* flight = object->AddComponent<System>();
    flight->template_ = Vantor::Ref<EffectTransformsParticle>(particle);
    flight->root = Vantor::Ref<Vantor::Transform>(object->transform());
    flight->transformBegin = Vantor::Ref<Vantor::Transform>(object->transform());
    // The finish may be null, as it is for the cups' flight; the reference is then empty until a
    // target is given elsewhere.
    flight->transformFinish = Vantor::Ref<Vantor::Transform>(finish);
    // Puts back the state the object had instead of forcing it on. The template, root and end
    // points must be filled in by now, because this is the step that can wake the system.
    object->SetActive(awake);
    // Returned as the concrete System type, so a caller can set fields which that type adds, as
    // the cups' flight does with its money type.
    return flight;
}

// The coins flying from a lucky box's popup to the level's coin counter.
Vantor::Ref<EffectTransformsSystem> BuildCoinsFlight(Vantor::SceneObject* parent, Vantor::Transform* finish) {
    return Vantor::Ref<EffectTransformsSystem>(BuildFlight<EffectTransformsSystem>(parent, "CoinsFlight", finish));
}

// The lucky-box popup: the base reward and its button, the ad button with its factor labels in
// its video and ticket looks, and the cursor swinging over the x2, x3, x5 and x10 areas.
void BuildLuckyBox(Vantor::SceneObject* root) {
    auto* lucky = View<::GUIPopupLuckyBox>(root, "GUIPopupLuckyBox");
    Vantor::SceneObject* object = lucky->sceneObject();
    lucky->nextButton = Control<GUIButton>(object, "NextButton");
    // The raw pointer is kept for the lines below, which reach into the button's parts; the popup
    // holds its own reference to the same component.
    auto* multiply = AdButton<::GUIButtonAd>(object, "MultiplyButton").get();
    lucky->multiplyButton = Vantor::Ref<::GUIButtonAd>(multiply);
    // The factor is written in two places because the ad button has a video look and a ticket
    // look. Both roots must already be set by AdButton, as they are dereferenced here.
    lucky->multiplyVideoButtonFactorText = Written(multiply->rootVideo->sceneObject(), "FactorText");
    lucky->multiplyTicketButtonFactorText = Written(multiply->rootTickets->sceneObject(), "FactorText");
    lucky->multiplyButtonRewardText.push_back(Written(multiply->sceneObject(), "RewardText"));
    lucky->rewardText = Written(object, "RewardText");
    lucky->coinsEffectFrom = Vantor::Ref<Vantor::Transform>(Rect("CoinsEffectFrom", object)->transform());
    auto* widget = Control<::GUIMultiplierWidget>(object, "MultiplierWidget").get();
    constexpr float width = 100.0f;
    // The order here is the order of the areas from left to right, and also the order in which the
    // widget lists them.
    constexpr GUIMultiplier factors[] = {GUIMultiplier::X2, GUIMultiplier::X3, GUIMultiplier::X5, GUIMultiplier::X10};
    for (std::size_t i = 0; i < std::size(factors); ++i) {
        auto* area = Rect("Area", widget->sceneObject());
        auto* rect = area->GetComponent<Vantor::RectTransform>();
        // With both anchors on the same point, the size delta is the rectangle's full size;
        // anchors set apart would add the parent's stretch to it.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({width, width});
        // Centres the row on the widget: i from 0 to 3 gives x of -150, -50, 50 and 150. At a
        // width of 100 the areas touch without gaps and cover -200 to 200.
        rect->SetLocalPosition({width * (static_cast<float>(i) - 1.5f), 0.0f, 0.0f});
        auto* icon = Rect("Icon", area)->AddComponent<::GUIMultiplierFactorIcon>();
        icon->icon = Vantor::Ref<Vantor::Image>(icon->sceneObject()->AddComponent<Vantor::Image>());
        // Each icon gets the sprites of the whole factor list, not just its own, so it can find
        // the picture for whichever of the four it is asked to show.
        for (GUIMultiplier factor : factors) {
            // The cast to int keeps a decimal part out of the name, since to_string would write a
            // floating 2 as 2.000000.
            const std::string name = "multiplier_x" + std::to_string(static_cast<int>(GUIMultiplierExtensions::AsMathFactor(factor)));
            icon->multiplierSpritePairs.push_back({factor, std::make_shared<Vantor::Sprite>(Vantor::Sprite{name, {64.0f, 64.0f}})});
        }
        icon->text = Written(icon->sceneObject(), "Text");
        auto* made = area->AddComponent<::GUIMultiplyFactorArea>();
        made->multiplier = factors[i];
        made->icon = Vantor::Ref<::GUIMultiplierFactorIcon>(icon);
        // The area is added once its multiplier and icon are set, so the widget's list holds no
        // half-built entry.
        widget->multiplyAreas.emplace_back(made);
    }
    // The cursor sweeps the four areas, end to end, once every loopDuration.
    auto* pointer = Rect("Cursor", widget->sceneObject());
    auto* cursor = pointer->AddComponent<::GUIMultiplierCursor>();
    auto* clip = pointer->AddComponent<Vantor::Animation>();
    clip->clip = std::make_shared<Vantor::AnimationClip>();
    clip->clip->name = "lucky_box_cursor";
    clip->clip->length = 1.0f;
    // Half the row's length: four areas of 100 make 400, so the row ends at 200 on either side. A
    // change to the number of factors has to change this and the 1.5 above together.
    const float end = width * 2.0f;
    // Runs from -200 to 199. The last key stops one unit short of the right edge, so the cursor
    // ends inside the x10 area and not on its border.
    clip->clip->positionKeys = {{0.0f, {-end, 0.0f, 0.0f}}, {1.0f, {end - 1.0f, 0.0f, 0.0f}}};
    cursor->animation = Vantor::Ref<Vantor::Animation>(clip);
    cursor->loopDuration = 1.5f;
    // A child of the cursor, so the clip carries it along and its position tells where the cursor
    // is in the row.
    cursor->indexPoint = Vantor::Ref<Vantor::RectTransform>(Rect("IndexPoint", pointer)->GetComponent<Vantor::RectTransform>());
    widget->cursor = Vantor::Ref<::GUIMultiplierCursor>(cursor);
    lucky->multiplierWidget = Vantor::Ref<::GUIMultiplierWidget>(widget);
}

// The most hearts and stage cells a level shows.
constexpr int MaxMarks = 5;

// A victory popup's reward part: bank counters, the reward counter, and the next, multiply and
// skip buttons (each with its text) so a headless run can press them.
template <class T>
T* BuildVictoryReward(Vantor::SceneObject* root, const std::string& name) {
    // T can be a popup that has the bank, reward and button fields filled below; the two victory
    // popups are built through here and get the same object names, so a press finds the same
    // buttons in both.
    T* popup = View<T>(root, name);
    Vantor::SceneObject* object = popup->sceneObject();
    auto text = [](Vantor::SceneObject* parent) { return Text(parent, "Text"); };
    auto money = [&](Vantor::SceneObject* parent, const std::string& name, MoneyType type) {
        auto* counter = Rect(name, parent)->AddComponent<GUIMoney>();
        // The counter keeps its currency as the enum's name in text, not as the enum value.
        counter->type = EnumUtils::Name(type);
        counter->text = text(counter->sceneObject());
        return Vantor::Ref<GUIMoney>(counter);
    };
    auto part = [&](const std::string& name, Vantor::SceneObject* parent) {
        return Vantor::Ref<Vantor::RectTransform>(Rect(name, parent)->GetComponent<Vantor::RectTransform>());
    };
    auto button = [&](const std::string& name, Vantor::SceneObject* parent, const std::string& key) {
        return Vantor::Ref<GUIButton>(Button(name, parent, key));
    };
    popup->guiBankCoins = money(object, "BankCoins", MoneyType::Coins);
    popup->guiBankTickets = money(object, "BankTickets", MoneyType::Tickets);
    auto* reward = Rect("RewardValue", object)->AddComponent<::GUIRewardValue>();
    reward->rootValues = part("Values", reward->sceneObject());
    reward->rootEffects = part("Effects", reward->sceneObject());
    // The references returned for these two counters are dropped, because the reward has no field
    // set for them here.
    money(reward->rootValues->sceneObject(), "Coins", MoneyType::Coins);
    money(reward->rootValues->sceneObject(), "Tickets", MoneyType::Tickets);
    // Nothing above hands the reward its counters directly, so this call has to come after they
    // are in place. Whoever adds more under the reward later must call it again, as
    // BuildVictoryBoard does for the cups.
    reward->OnEditorBeforeSerialize();
    popup->guiRewardValue = Vantor::Ref<::GUIRewardValue>(reward);
    // The next button has a root of its own, while the ad and skip buttons share the other one, so
    // either choice can be shown or hidden as a whole.
    popup->rootButtonNext = part("RootButtonNext", object);
    popup->buttonNext = button("ButtonNext", popup->rootButtonNext->sceneObject(), "button_next");
    popup->rootButtonReward = part("RootButtonReward", object);
    popup->buttonAds = button("ButtonAds", popup->rootButtonReward->sceneObject(), "button_victory_ads");
    popup->buttonSkip = button("ButtonSkip", popup->rootButtonReward->sceneObject(), "button_skip");
    return popup;
}

}  // namespace

// The rate-us popup: five stars, each a labelled button with its lit icon, and the back button.
void BuildPopupRateUs(Vantor::SceneObject* root) {
    auto* popup = View<::GUIPopupRateUs>(root, "GUIPopupRateUs");
    auto* at = popup->sceneObject();
    // Pointers to the popup's five separate fields, so that one loop can fill them: stars[0] is
    // popupRate1 and stars[4] is popupRate5. Their order must follow the star numbers, or a press
    // would rate with the wrong star.
    Vantor::Ref<::GUIRateStar>* stars[] = {&popup->popupRate1, &popup->popupRate2, &popup->popupRate3,
                                          &popup->popupRate4, &popup->popupRate5};
    for (int i = 0; i < 5; ++i) {
        const std::string number = std::to_string(i + 1);
        auto* object = Rect("Star" + number, at);
        auto* star = object->AddComponent<::GUIRateStar>();
        // The button sits on the star's own object, next to the star component, so the label added
        // below belongs to both.
        star->button = Vantor::Ref<GUIButton>(object->AddComponent<GUIButton>());
        Label(object, "Text", "gui_popup_rate_us_star_" + number);
        auto* icon = Rect("Icon", object);
        // The lit icon starts switched off, so a fresh popup shows no star as chosen.
        icon->SetActive(false);
        star->icon = Vantor::Ref<Vantor::RectTransform>(icon->GetComponent<Vantor::RectTransform>());
        *stars[i] = Vantor::Ref<::GUIRateStar>(star);
    }
    // Labelled, so the closing press reads as the player sees it: `press Back`.
    popup->backButton = Control<GUIButton>(at, "ButtonBack");
    Label(popup->backButton->sceneObject(), "Text", "button_back");
}

// The game screen over the board with the controls a headless run presses, the settings popup's
// in-level buttons, and the defeat and lucky-box popups.
void BuildGameViews(Vantor::SceneObject* root) {
    auto* game = View<GUIScreenGame>(root, "GUIScreenGame");
    auto* object = game->sceneObject();
    auto part = [object](const std::string& name) {
        return Vantor::Ref<Vantor::RectTransform>(Rect(name, object)->GetComponent<Vantor::RectTransform>());
    };
    game->touchField = Control<GUITouchField>(object, "TouchField");
    game->cameraField = Control<GUIProxy>(object, "CameraField");
    game->textLevel = Text(object, "TextLevel");
    game->textMoves = Text(object, "TextMoves");
    // The coin counter, its text and the rich text share one object. Its transform is used again
    // below as the place where the lucky box's coins land.
    auto* money = Rect("TextMoney", object);
    money->AddComponent<Vantor::RichText>();
    auto* counter = money->AddComponent<::GUIMoney>();
    counter->text = Vantor::Ref<GUIText>(money->AddComponent<GUIText>());
    counter->type = EnumUtils::Name(MoneyType::Coins);
    game->textMoney = Vantor::Ref<::GUIMoney>(counter);
    // A level counted in lives shows one heart per life; a staged level one cell per stage.
    auto* lives = Control<::GUILivesValue>(object, "TextLives").get();
    // Five hearts are made up front, whatever the level needs. A level with more than MaxMarks
    // lives would have no heart for the rest.
    for (int i = 0; i < MaxMarks; ++i) {
        auto* heart = Control<::GUILivesValueText>(lives->sceneObject(), "Heart").get();
        heart->textHeart = Text(heart->sceneObject(), "Heart");
        heart->textHeart->localeOnAwake = false;  // the heart's sprite, written when the level shows
    }
    // Called after the hearts exist, since nothing else here links them to the lives value.
    lives->OnEditorBeforeSerialize();
    game->textLives = Vantor::Ref<::GUILivesValue>(lives);
    auto* indicator = Control<::GUIStageLevelIndicator>(object, "StageIndicator").get();
    // Has to be set before the loop, because the cells are parented to it.
    indicator->root = Vantor::Ref<Vantor::RectTransform>(Rect("Cells", indicator->sceneObject())->GetComponent<Vantor::RectTransform>());
    for (int i = 0; i < MaxMarks; ++i) {
        auto* cell = Control<::GUIStageLevelIndicatorCell>(indicator->root->sceneObject(), "Stage").get();
        // Pairs the address of each image field with a name, so the three looks of a cell are
        // built by the same lines.
        for (auto [image, name] : {std::pair{&cell->completeImage, "Complete"}, std::pair{&cell->currentImage, "Current"},
                                   std::pair{&cell->incompleteImage, "Incomplete"}}) {
            auto* look = Rect(name, cell->sceneObject());
            look->AddComponent<Vantor::Image>();
            // The three looks start hidden, so a cell shows nothing until one of them is switched
            // on for its stage.
            look->SetActive(false);
            *image = Vantor::Ref<Vantor::SceneObject>(look);
        }
    }
    indicator->OnEditorBeforeSerialize();
    // Hides the row of cells and not the indicator itself: the component's own object is left as
    // it was, so it can bring its root back for a staged level.
    indicator->root->sceneObject()->SetActive(false);
    game->stageLevelIndicator = Vantor::Ref<::GUIStageLevelIndicator>(indicator);
    // The dimming behind the board while the siren runs.
    auto* siren = Rect("BonusSirenBackground", object);
    // The image is put on the same object as the component that drives it, and is added first so
    // that the reference can be filled.
    auto* dim = siren->AddComponent<Vantor::Image>();
    auto* background = siren->AddComponent<GUI::BonusSirenBackground>();
    background->background = Vantor::Ref<Vantor::Image>(dim);
    game->bonusSirenBackground = Vantor::Ref<GUI::BonusSirenBackground>(background);
    game->buttonSettings = Control<GUIButton>(object, "ButtonSettings");
    game->contentHint = part("ContentHint");
    game->contentBanner = part("ContentBanner");
    game->rootBannerButton = part("RootBannerButton");
    // The close button is a child of the root stored one line earlier, so hiding that root takes
    // the button with it. Swapping the two lines would dereference an empty reference.
    game->buttonBannerClose = Control<GUIButton>(game->rootBannerButton->sceneObject(), "ButtonBannerClose");
    game->contentWarning = part("ContentWarning");
    // Hint and siren follow one pattern: a root around the button that starts the bonus, and an
    // info part around the button that closes it. Both are separate children of the screen, so one
    // can be hidden while the other shows.
    game->rootHintButton = part("RootHintButton");
    game->buttonBonusHint = Control<GUIButton>(game->rootHintButton->sceneObject(), "ButtonBonusHint");
    game->rootSirenButton = part("RootSirenButton");
    game->buttonBonusSiren = Control<GUIButton>(game->rootSirenButton->sceneObject(), "ButtonBonusSiren");
    game->rootHintInfo = part("RootHintInfo");
    game->buttonHintClose = Control<GUIButton>(game->rootHintInfo->sceneObject(), "ButtonHintClose");
    game->rootSirenInfo = part("RootSirenInfo");
    game->buttonSirenClose = Control<GUIButton>(game->rootSirenInfo->sceneObject(), "ButtonSirenClose");
    game->blockerBonuses = Control<GUICollider>(object, "BlockerBonuses");
    game->textBonusSiren = part("TextBonusSiren");
    game->luckyBoxCoinsEffect = Control<::LuckyBoxCoinsEffect>(object, "LuckyBoxCoinsEffect");
    // The flight starts at the effect's own object and ends at the coin counter made above, which
    // is why the counter has to be built before this line.
    game->luckyBoxCoinsEffect->coinsEffectSystem = BuildCoinsFlight(game->luckyBoxCoinsEffect->sceneObject(), money->transform());

    // From here on the popups are built on the root and not under the game screen, so hiding the
    // screen's object doesn't hide them.
    BuildPopupSettings(root);
    // Each defeat popup with its buy, ad and retry buttons.
    auto defeat = [root]<class T>(const std::string& name) {
        T* popup = View<T>(root, name);
        auto* at = popup->sceneObject();
        popup->textCostBuy = Text(at, "TextCostBuy");
        // The type of the object depends on T inside this lambda, so the word template is needed
        // for the compiler to read the angle bracket as template arguments and not as a
        // comparison.
        popup->contentButtonBuy = Vantor::Ref<Vantor::RectTransform>(Rect("ContentButtonBuy", at)->template GetComponent<Vantor::RectTransform>());
        popup->buttonBuy = Control<GUIButton>(popup->contentButtonBuy->sceneObject(), "ButtonBuy");
        popup->buttonAds = AdButton<::GUIButtonAdRevive>(at, "ButtonAds");
        popup->buttonRetry = Control<GUIButton>(at, "ButtonRetry");
        // The coins bar's top-up over the level: the shop layer opens over the popup.
        popup->hudTopupButtons = Vantor::Ref<Vantor::RectTransform>(Rect("HudTopupButtons", at)->template GetComponent<Vantor::RectTransform>());
        RedirectButton<::GUIButtonRedirectShopLayer>(popup->hudTopupButtons->sceneObject(), "RedirectShopLayer", "TopupCoins");
        // The top-up buttons start hidden; they are built first, so the reference stays good for
        // showing them later.
        popup->hudTopupButtons->sceneObject()->SetActive(false);
        popup->textButtonRetry = Text(popup->buttonRetry->sceneObject(), "Text");
        // The embedded bundle: the lose-screen offer, the quick-start pack once that was bought.
        auto* offer = Rect("LoseScreenOffer", at)->template AddComponent<::GUILoseScreenOffer>();
        offer->root = RectRef("Root", offer->sceneObject());
        for (BundleType type : {BundleType::LoseScreenOffer, BundleType::QuickStartPack})
            offer->guiOfferBundles.emplace_back(ShopBundle(offer->root->sceneObject(), type));
        // Switches off the offer's root but leaves the object with the offer component alone, so
        // the component can still turn its root on when there is something to sell.
        offer->root->sceneObject()->SetActive(false);
        popup->loseScreenOffer = Vantor::Ref<::GUILoseScreenOffer>(offer);
        // What each revive gives, where the popups that describe it write it.
        auto* buy = popup->contentButtonBuy->sceneObject();
        // Stays null for the pedestrian, gas truck and ambulance popups, which get no description
        // texts at all. For the moves popup it points to textMovesBuy.
        Vantor::Ref<GUIText>* description = nullptr;
        // The popups name this field differently or lack it. The constexpr test drops the line for
        // other types; with a plain if, each T would need the member just to compile.
        if constexpr (std::is_same_v<T, ::GUIPopupDefeatMoves>) description = &popup->textMovesBuy;
        if constexpr (std::is_same_v<T, ::GUIPopupDefeatLives>) description = &popup->descriptionBuyText;
        if constexpr (std::is_same_v<T, ::GUIPopupDefeatFireTruck>) description = &popup->textBuy;
        if (description != nullptr) {
            *description = Text(buy, "TextBuyDescription");
            // The ad button describes the revive in both its video and its ticket look, so the
            // text is there whichever of them shows.
            popup->buttonAds->descriptionVideo = Written(popup->buttonAds->rootVideo->sceneObject(), "TextDescription");
            popup->buttonAds->descriptionTickets = Written(popup->buttonAds->rootTickets->sceneObject(), "TextDescription");
        }
    };
    // T appears in no parameter, so it can't be deduced from the name and has to be given through
    // the call operator.
    defeat.operator()<::GUIPopupDefeatMoves>("GUIPopupDefeatMoves");
    defeat.operator()<::GUIPopupDefeatLives>("GUIPopupDefeatLives");
    defeat.operator()<::GUIPopupDefeatPedestrian>("GUIPopupDefeatPedestrian");
    defeat.operator()<::GUIPopupDefeatGasTruck>("GUIPopupDefeatGasTruck");
    defeat.operator()<::GUIPopupDefeatAmbulance>("GUIPopupDefeatAmbulance");
    defeat.operator()<::GUIPopupDefeatFireTruck>("GUIPopupDefeatFireTruck");
    BuildLuckyBox(root);
}

// The victory board popup: the reward part, the league parts and the character.
void BuildVictoryBoard(Vantor::SceneObject* root) {
    auto* popup = BuildVictoryReward<::GUIPopupVictoryBoardNew>(root, "GUIPopupVictoryBoardNew");
    auto* object = popup->sceneObject();
    auto part = [&](const std::string& name, Vantor::SceneObject* parent) {
        return Vantor::Ref<Vantor::RectTransform>(Rect(name, parent)->GetComponent<Vantor::RectTransform>());
    };
    popup->contentLeaderboard = part("ContentLeaderboard", object);
    popup->leaderboardHeader = Vantor::Ref<::GUILeaderboardLeagueHeader>(
        Rect("Header", popup->contentLeaderboard->sceneObject())->AddComponent<::GUILeaderboardLeagueHeader>());
    // Takes the whole popup, so it runs once the leaderboard content and header are stored in it.
    StandingScenes::VictoryStandings(*popup);
    // The cups of a win: counted on the reward and flown into the player's row.
    ::GUIRewardValue* reward = popup->guiRewardValue.get();
    // The cups go under the same values root as the coins and tickets, but just for this popup;
    // the mechanic preview's reward has no cups.
    auto* cups = Rect("Cups", reward->rootValues->sceneObject())->AddComponent<GUIMoney>();
    cups->type = EnumUtils::Name(MoneyType::Cups);
    cups->text = Text(cups->sceneObject(), "Text");
    // The finish is left empty because the player's row isn't known here. The type tells this
    // flight apart as the one for cups.
    BuildFlight<::MoneyEffectTransformsSystem>(reward->rootEffects->sceneObject(), "CupsFlight", nullptr)->type = MoneyType::Cups;
    // A second call, needed because the cups counter and its flight were added after the one made
    // in BuildVictoryReward.
    reward->OnEditorBeforeSerialize();
    // Hidden last, after its header and standings are built, so the popup opens without the league
    // part until it is switched on.
    popup->contentLeaderboard->sceneObject()->SetActive(false);
    popup->contentCharacter = part("ContentCharacter", object);
    popup->featureProfileButton = part("FeatureProfileButton", object);
    BuildElementRace(object, 3, true);
}

// The mechanic preview: the reward part under its reward area, the progress bar over the
// mechanic's icon with its percent, the two texts and the unlock effects.
void BuildMechanicPreview(Vantor::SceneObject* root) {
    auto* popup = BuildVictoryReward<::GUIPopupVictoryMechanicPreview>(root, "GUIPopupVictoryMechanicPreview");
    auto* object = popup->sceneObject();
    auto part = [&](const std::string& name) {
        return Vantor::Ref<Vantor::RectTransform>(Rect(name, object)->GetComponent<Vantor::RectTransform>());
    };
    popup->rewardRoot = part("RewardRoot");
    // These are second names for the roots that BuildVictoryReward made, not new objects: hiding
    // one through either field hides the same buttons.
    popup->nextButtonRoot = popup->rootButtonNext;
    popup->adsButtonRoot = popup->rootButtonReward;
    popup->progressBarRect = part("ProgressBar");
    // The two images are children of the bar's rectangle, which is therefore stored first; they
    // move and hide with it.
    for (auto [image, name] : {std::pair{&popup->progressBarBackground, "Background"}, std::pair{&popup->progressBarFill, "Fill"}})
        *image = Vantor::Ref<Vantor::Image>(Rect(name, popup->progressBarRect->sceneObject())->AddComponent<Vantor::Image>());
    popup->progressText = Vantor::Ref<Vantor::RichText>(Rect("ProgressText", object)->AddComponent<Vantor::RichText>());
    // The popup keeps the rectangles of these two texts, not the text components, so it can show
    // or hide them but doesn't write them through these fields.
    popup->nextFeatureText = Vantor::Ref<Vantor::RectTransform>(Text(object, "NextFeatureText")->sceneObject()->GetComponent<Vantor::RectTransform>());
    popup->unlockedFeatureText = Vantor::Ref<Vantor::RectTransform>(Text(object, "UnlockedFeatureText")->sceneObject()->GetComponent<Vantor::RectTransform>());
    // Both effects are bare rectangles here, with no particle or animation component: enough for
    // the popup to switch on and off.
    popup->raysEffect = part("RaysEffect");
    popup->sparklesEffect = part("SparklesEffect");
}

}  // namespace Trevalo::SceneKit
