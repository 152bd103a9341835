/*
 * Tests the settings popup under two fixtures. The first runs it over the game's managers and a
 * flow controller with a scripted restore answer, and covers the level and lobby forms, the sound,
 * music and haptic switches, copying, restoring, the support mail and the way to the rate-us
 * popup. The second gives it text fields and localized tables but no managers, and covers the
 * version and user lines and the language switch. Both wire the popup while its object is inactive
 * and then activate it. Showing and closing take effect over frames, so the tests step the player
 * before reading the result.
 */
#include <gtest/gtest.h>

#include "tests/Assets/Scripts/GUI/GUIProfileLayerFlowFixture.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Assets/Scripts/GUI/GUIPopupRateUs.h"
#include "Assets/Scripts/GUI/GUIPopupSettings.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Pelvane/Sound/SoundManager.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Date/Global/LinkGlobal.h"
#include "Runtime/Engine/GUI/GUIPopup.h"
#include "Runtime/Engine/Json/JsonExtension.h"
#include "Runtime/Engine/Native/MailNative.h"
#include "Runtime/Engine/Taptic/TapticManager.h"
#include "Vantor/Device/Clipboard.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/Assets/Scripts/ScriptedAdjust.h"
#include "Vantor/UI/Canvas.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/EventSystem.h"

namespace {

using namespace Quorvik::Engine;

// A flow controller whose purchase restore answers as the test says.
class RestoringLayer : public FlowTests::ScriptedLayer {
public:
    // Copies as the full type, so a clone keeps the RestorePurchase override and the current
    // values of restored and restores.
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<RestoringLayer>(*this); }
    bool restored = false;
    int restores = 0;
    // Answers inside the call itself, without waiting a frame. The call is counted even when no
    // callback is passed.
    void RestorePurchase(Callback callback) override {
        ++restores;
        if (callback) callback(restored);
    }
};

// The settings popup with every part, over the game's managers with audio and haptics.
class GUIPopupSettingsTest : public FlowTests::FlowFixture {
protected:
    void SetUp() override {
        ResetViews();
        // Assigned ahead of FlowFixture::SetUp so that the managers are there when the game
        // starts; the tests fetch all three through GameLauncher::Manager.
        extraManagers = [](Vantor::Transform* parent) {
            Vantor::SceneObject::Create("Audio", parent)->AddComponent<AudioManager>();
            Vantor::SceneObject::Create("Taptic", parent)->AddComponent<TapticManager>();
            Vantor::SceneObject::Create("Adjust", parent)->AddComponent<GameTests::ScriptedAdjust>();
        };
        LinkGlobal::RegisterTypes();
        FlowFixture::SetUp();
        // The controller made by the base fixture gives way to the scripted one. Afterwards layer
        // and restoring point at the same object, so code working through layer reaches the
        // scripted restore as well.
        Vantor::Object::DestroyImmediate(layer->sceneObject());
        layer = restoring = Vantor::SceneObject::Create("GUIProfileLayer")->AddComponent<RestoringLayer>();
        // The sound library keeps its own switches apart from AudioManager; the sound test expects
        // one button to move both.
        sound = Vantor::SceneObject::Create("PelvaneSound")->AddComponent<Pelvane::Sound::SoundManager>();
        auto* object = View("GUIPopupSettings");
        object->SetActive(false);
        popup = object->AddComponent<GUIPopupSettings>();
        // The list holds the addresses of the popup's own fields, so the loop fills the popup
        // directly. Every button gets its own object, which lets a press be aimed at exactly one
        // of them.
        for (auto* button : {&popup->rateButton, &popup->emailButton, &popup->soundButton, &popup->musicButton,
                             &popup->tapticButton, &popup->copyButton, &popup->languageButton,
                             &popup->restorePurchasesButton, &popup->buttonRestart, &popup->buttonLobby})
            *button = Part(object)->AddComponent<GUIButton>();
        for (auto* rect : {&popup->soundsEnable, &popup->soundsDisable, &popup->musicEnable, &popup->musicDisable,
                           &popup->tapticsEnable, &popup->tapticsDisable, &popup->copyButtonText,
                           &popup->copiedButtonText, &popup->contentFeatures})
            *rect = Part(object)->GetComponent<Vantor::RectTransform>();
        // The order matters: the lobby test reads features[0] as daily quests and features[1] as
        // the monthly challenge.
        for (FeatureType type : {FeatureType::DailyQuests, FeatureType::MonthlyChallenge}) {
            auto* feature = Part(popup->contentFeatures->sceneObject())->AddComponent<GUIFeatureButton>();
            feature->TypeFeature(type);
            popup->features.emplace_back(feature);
        }
        object->SetActive(true);
        // The rate button opens this second popup, so it has to exist before the rate test presses
        // the button.
        View("GUIPopupRateUs")->AddComponent<GUIPopupRateUs>();
        // The text records whether the popup was still open when the event came: "restart open"
        // means the event ran before the close, plain "restart" that it ran after.
        restart = GUIPopupSettings::OnRestartClick.Add([this] { events.push_back(popup->IsOpen() ? "restart open" : "restart"); });
        lobby = GUIPopupSettings::OnLobbyClick.Add([this] { events.push_back(popup->IsOpen() ? "lobby open" : "lobby"); });
        Vantor::Clipboard::Reset();
        Vantor::Player::Step(3);
    }
    void TearDown() override {
        // Both events are static and their handlers capture this fixture, so they must go before
        // the test object does.
        GUIPopupSettings::OnRestartClick.Remove(restart);
        GUIPopupSettings::OnLobbyClick.Remove(lobby);
        ResetViews();
        FlowFixture::TearDown();
        Vantor::Clipboard::Reset();
    }
    // The running number gives every part a different name. Creation with a RectTransform matters
    // because SetUp fetches that component from some of the parts.
    Vantor::SceneObject* Part(Vantor::SceneObject* parent) {
        return Vantor::SceneObject::Create<Vantor::RectTransform>("Part" + std::to_string(++parts), parent->transform());
    }
    // The form function picks the layout, Game() or Lobby(), once the popup is handed over. It is
    // captured by value, so the callback stays valid even if it runs after this call has returned.
    void Show(const std::function<void(GUIPopupSettings*)>& form) {
        GUIPopup::Show<GUIPopupSettings>([form](GUIPopupSettings* shown) {
            if (shown) form(shown);
        });
        Vantor::Player::Step(3);
        ASSERT_TRUE(popup->IsOpen());
    }
    // The release follows at once with the same pointer, so no press is still held when the next
    // button is pressed.
    void Down(const Vantor::Ref<GUIButton>& button) {
        Vantor::EventSystem::Down(button->sceneObject(), pointer);
        Vantor::EventSystem::Up(pointer);
    }
    void Click(const Vantor::Ref<GUIButton>& button) { Vantor::EventSystem::Tap(button->sceneObject(), pointer); }
    // For RectTransform references this overload wins over the template below, because an exact
    // non-template match is preferred; button and feature references go to the template.
    static bool Shown(const Vantor::Ref<Vantor::RectTransform>& rect) { return rect->sceneObject()->activeSelf(); }
    template <class T>
    static bool Shown(const Vantor::Ref<T>& part) {
        return part->sceneObject()->activeSelf();
    }

    RestoringLayer* restoring = nullptr;
    Pelvane::Sound::SoundManager* sound = nullptr;
    GUIPopupSettings* popup = nullptr;
    std::vector<std::string> events;
    Vantor::EventHandle restart, lobby;
    Vantor::PointerEventData pointer;
    int parts = 0;
};

TEST_F(GUIPopupSettingsTest, TheLevelFormOffersRestartAndLobbyOnlyOnceTheTutorialIsPassed) {
    Statistics()->TutorialPass(false);
    Show([](GUIPopupSettings* shown) { shown->Game(); });
    EXPECT_FALSE(Shown(popup->buttonRestart));
    EXPECT_FALSE(Shown(popup->buttonLobby));
    EXPECT_FALSE(Shown(popup->contentFeatures));
    // The buttons are checked as well as their container, since showing the container in another
    // form would otherwise bring them back.
    for (const auto& feature : popup->features) EXPECT_FALSE(Shown(feature));
    popup->ClosePopup(nullptr);
    Vantor::Player::Step(3);
    // The flag changes while the popup is closed, and the next Game() call must pick it up; a form
    // remembered from the first showing would fail here.
    Statistics()->TutorialPass(true);
    Show([](GUIPopupSettings* shown) { shown->Game(); });
    EXPECT_TRUE(Shown(popup->buttonRestart));
    EXPECT_TRUE(Shown(popup->buttonLobby));
}

TEST_F(GUIPopupSettingsTest, TheLobbyFormShowsOnlyFeaturesOpenAndAvailable) {
    // At this progression daily quests are offered and the monthly challenge is not, which gives
    // the filter one case of each kind.
    Statistics()->LevelsProgression(2);
    Show([](GUIPopupSettings* shown) { shown->Lobby(); });
    EXPECT_FALSE(Shown(popup->buttonRestart));
    EXPECT_FALSE(Shown(popup->buttonLobby));
    EXPECT_TRUE(Shown(popup->contentFeatures));
    EXPECT_EQ(Shown(popup->features[0]), GUIProfileLayer::IsFeatureOpenAndAvailable(FeatureType::DailyQuests));
    // Pins the value itself: the comparison above would also hold if both sides were false.
    EXPECT_TRUE(Shown(popup->features[0]));
    EXPECT_FALSE(Shown(popup->features[1]));
    popup->SetupFeatures(nullptr);  // without the flow controller none is offered
    EXPECT_FALSE(Shown(popup->features[0]));
}

TEST_F(GUIPopupSettingsTest, SoundTwiceRestoresTheAudioManagerAndTheSoundLibrary) {
    auto* audio = GameLauncher::Manager<AudioManager>();
    ASSERT_NE(audio, nullptr);
    Show([](GUIPopupSettings* shown) { shown->Game(); });
    EXPECT_TRUE(Shown(popup->soundsEnable));
    EXPECT_FALSE(Shown(popup->soundsDisable));
    Down(popup->soundButton);
    EXPECT_TRUE(audio->IsMuteSound());
    EXPECT_FALSE(sound->SoundEnabled());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(Vantor::Prefs::GetInt(Pelvane::Sound::SoundManager::SoundEnabledPrefsKey, -1), 0);
    EXPECT_TRUE(Vantor::Prefs::HasKey("prefs_mute_audio"));
    EXPECT_FALSE(Shown(popup->soundsEnable));
    EXPECT_TRUE(Shown(popup->soundsDisable));
    Down(popup->soundButton);
    EXPECT_FALSE(audio->IsMuteSound());
    EXPECT_TRUE(sound->SoundEnabled());
    // The second press has to undo the first in the manager, the library and the icons alike; a
    // switch that moved only one of them would leave them out of step.
    EXPECT_TRUE(Shown(popup->soundsEnable));

    Down(popup->musicButton);
    EXPECT_TRUE(audio->IsMuteAmbient());
    EXPECT_FALSE(sound->MusicEnabled());
    EXPECT_TRUE(Shown(popup->musicDisable));
    EXPECT_FALSE(audio->IsMuteSound());  // the other switch is left alone

    auto* taptic = GameLauncher::Manager<TapticManager>();
    ASSERT_NE(taptic, nullptr);
    // The starting haptic state is read and not assumed, so the checks hold from either side: the
    // press must turn it into its opposite, and exactly one of the two icons is shown.
    const bool vibrate = taptic->IsEnable();
    EXPECT_EQ(Shown(popup->tapticsEnable), vibrate);
    Down(popup->tapticButton);
    EXPECT_EQ(taptic->IsEnable(), !vibrate);
    EXPECT_EQ(Shown(popup->tapticsEnable), !vibrate);
    EXPECT_EQ(Shown(popup->tapticsDisable), vibrate);
}

TEST_F(GUIPopupSettingsTest, CopyPutsTheUserIdOnTheClipboardUntilTheNextShowing) {
    Show([](GUIPopupSettings* shown) { shown->Game(); });
    EXPECT_TRUE(Shown(popup->copyButtonText));
    EXPECT_FALSE(Shown(popup->copiedButtonText));
    Down(popup->copyButton);
    // With an empty id the comparison below could hold without anything having been copied.
    ASSERT_FALSE(Game()->UserId().empty());
    EXPECT_EQ(Vantor::Clipboard::Text(), Game()->UserId());
    EXPECT_FALSE(Shown(popup->copyButtonText));
    EXPECT_TRUE(Shown(popup->copiedButtonText));
    popup->ClosePopup(nullptr);
    Vantor::Player::Step(3);
    Show([](GUIPopupSettings* shown) { shown->Game(); });
    // The labels swap back on the new showing, although the clipboard was not touched in between.
    EXPECT_TRUE(Shown(popup->copyButtonText));
    EXPECT_FALSE(Shown(popup->copiedButtonText));
}

TEST_F(GUIPopupSettingsTest, AFailedRestoreLeavesThePopupOpenAGoodOneClosesIt) {
    Show([](GUIPopupSettings* shown) { shown->Lobby(); });
    Down(popup->restorePurchasesButton);
    Vantor::Player::Step(3);
    // The count shows that the press did reach the controller, so the popup staying open is due to
    // the failed answer and not to a missed press.
    EXPECT_EQ(restoring->restores, 1);
    EXPECT_TRUE(popup->IsOpen());
    restoring->restored = true;
    Down(popup->restorePurchasesButton);
    Vantor::Player::Step(3);
    EXPECT_EQ(restoring->restores, 2);
    EXPECT_FALSE(popup->IsOpen());
}

TEST_F(GUIPopupSettingsTest, RestartAndLobbyRaiseTheirEventsBeforeTheCloseAlsoWithoutTheFlow) {
    Statistics()->TutorialPass(true);
    // The popup must do its work with no flow controller present. layer is set to null because its
    // object is gone; restoring still holds the old address and must not be used in this test.
    Vantor::Object::DestroyImmediate(layer->sceneObject());
    layer = nullptr;
    Show([](GUIPopupSettings* shown) { shown->Game(); });
    Click(popup->buttonRestart);
    Vantor::Player::Step(3);
    EXPECT_FALSE(popup->IsOpen());
    // The restart press closed the popup, so the lobby button needs a showing of its own.
    Show([](GUIPopupSettings* shown) { shown->Game(); });
    Click(popup->buttonLobby);
    Vantor::Player::Step(3);
    EXPECT_FALSE(popup->IsOpen());
    // The entries come from two showings. A popup that closed before raising its events would give
    // "restart" and "lobby" without the word open.
    EXPECT_EQ(events, (std::vector<std::string>{"restart open", "lobby open"}));
}

TEST_F(GUIPopupSettingsTest, RestartWithTheFlowRaisesItsEventAndCloses) {
    Statistics()->TutorialPass(true);
    Show([](GUIPopupSettings* shown) { shown->Game(); });
    Click(popup->buttonRestart);
    Vantor::Player::Step(3);
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(events, (std::vector<std::string>{"restart open"}));
}

// The support mail names the player by the attribution id once the service knows it, by the
// user id before.
TEST_F(GUIPopupSettingsTest, EmailSendsTheAttributionIdWhenKnownElseTheUserId) {
    auto* adjust = GameLauncher::Manager<Quorvik::Third::AdjustManager>();
    ASSERT_NE(adjust, nullptr);
    // Waits for the service to finish launching, for 60 frames at most, so that a launch that
    // never ends fails at the assertion below and doesn't hang the run.
    for (int frame = 0; !adjust->IsThirdLaunch() && frame < 60; ++frame) Vantor::Player::Step(1);
    ASSERT_TRUE(adjust->IsThirdLaunch());
    // Joins the recipient and the start of the mail text into one string for a single comparison.
    // The text is cut before the bundle line, so what follows it is not compared; if that line is
    // absent, find gives npos and substr keeps the whole text.
    const auto body = [] {
        const JsonObject mail = MailNative::Message();
        std::string recipient, text;
        JsonExtension::JsonTryGetValue(&mail, "recipient", recipient);
        JsonExtension::JsonTryGetValue(&mail, "body", text);
        return recipient + "|" + text.substr(0, text.find("\nBundle: "));
    };
    const std::string line = "help@flow.example|____________________\nUser: ";
    Show([](GUIPopupSettings* shown) { shown->Lobby(); });
    ASSERT_FALSE(Game()->UserId().empty());
    // Three cases: no attribution id, a blank one and a real one. The single space has to count as
    // unknown and fall back to the user id; "adj-7" must appear as it is.
    for (const auto& [identifier, identity] : std::vector<std::pair<std::optional<std::string>, std::string>>{
             {std::nullopt, Game()->UserId()}, {std::string(" "), Game()->UserId()}, {std::string("adj-7"), "adj-7"}}) {
        // The id changes while the popup stays open, so each press has to read it afresh; a value
        // kept from the showing would fail the last case.
        adjust->adjustIdentifier = identifier;
        Down(popup->emailButton);
        EXPECT_EQ(body(), line + identity) << identifier.value_or("none");
    }
}

TEST_F(GUIPopupSettingsTest, RateOpensTheRateUsPopupReadyForTheProfileManagersListener) {
    Show([](GUIPopupSettings* shown) { shown->Game(); });
    Down(popup->rateButton);
    Vantor::Player::Step(3);
    GUIPopupRateUs* rate = nullptr;
    // Active both answers whether a popup of this type is the open one and fills the pointer that
    // the next check uses.
    ASSERT_TRUE(GUIPopup::Active(rate));
    EXPECT_EQ(rate->RateValue(), 0);
}

}  // namespace

#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Vantor/UI/RichText.h"
#include "tests/Assets/Scripts/Flow/FlowTexts.h"

namespace {

using namespace Quorvik::Engine;

// The settings popup over the shipped English and French tables, without the game's managers.
class GUIPopupSettingsTextsTest : public FlowTests::FlowTexts {
protected:
    void SetUp() override {
        Launch(true);
        GUIPopup::GamePopups().Clear();
        GUIPopup::ActiveSlot() = nullptr;
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("GUIPopupSettings");
        object->AddComponent<Vantor::Canvas>();
        object->AddComponent<Vantor::CanvasGroup>();
        object->SetActive(false);
        popup = object->AddComponent<GUIPopupSettings>();
        // Only the two text fields are wired in this fixture. The buttons stay unset, which is why
        // these tests call the language handler directly.
        popup->buildVersion = Text(object, "Version");
        popup->playerId = Text(object, "User");
        object->SetActive(true);
        Vantor::Player::Step(2);
    }
    void TearDown() override {
        GUIPopup::GamePopups().Clear();
        GUIPopup::ActiveSlot() = nullptr;
        FlowTexts::TearDown();
    }
    static GUIText* Text(Vantor::SceneObject* parent, const std::string& name) {
        auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform());
        object->AddComponent<Vantor::RichText>();
        auto* text = object->AddComponent<GUIText>();
        // Switched off so that the field doesn't fetch a localized text of its own and what the
        // tests read is what the popup wrote.
        text->localeOnAwake = false;
        return text;
    }

    GUIPopupSettings* popup = nullptr;
};

TEST_F(GUIPopupSettingsTextsTest, ShowsTheVersionAndUserLinesAndEmptiesThemOnHide) {
    GUIPopup::Show<GUIPopupSettings>();
    Vantor::Player::Step(3);
    ASSERT_TRUE(popup->IsOpen());
    // Built from the running app's data, so the expectation follows a version change without an
    // edit.
    EXPECT_EQ(popup->buildVersion->Text(), "Version " + App::Info().VersionBuild());
    EXPECT_EQ(popup->playerId->Text(), "User ");  // no profile manager: no id
    popup->ClosePopup(nullptr);
    Vantor::Player::Step(3);
    EXPECT_EQ(popup->buildVersion->Text(), "");
    EXPECT_EQ(popup->playerId->Text(), "");
}

// The user line of the open popup follows a language switch made from it, both ways.
TEST_F(GUIPopupSettingsTextsTest, TheOpenPopupsLinesFollowALanguageSwitchAndBack) {
    GUIPopup::Show<GUIPopupSettings>();
    Vantor::Player::Step(3);
    ASSERT_TRUE(popup->IsOpen());
    popup->LanguageButton_OnDown(nullptr);
    Vantor::Player::Step(2);
    // Checked first, so that a switch that didn't happen is told apart from a line that didn't
    // follow it.
    ASSERT_EQ(LocaleGlobal::Table().Language(), SystemLanguage::French);
    EXPECT_EQ(popup->playerId->Text(), "Joueur ");
    popup->LanguageButton_OnDown(nullptr);
    Vantor::Player::Step(2);
    EXPECT_EQ(popup->playerId->Text(), "User ");
    // Closed, it writes nothing more.
    popup->ClosePopup(nullptr);
    Vantor::Player::Step(3);
    // The handler still switches the language, here from English to French, but the hidden popup
    // must leave its emptied line alone.
    popup->LanguageButton_OnDown(nullptr);
    Vantor::Player::Step(2);
    EXPECT_EQ(popup->playerId->Text(), "");
    // The press above left French active, so English is put back before the test ends.
    LocaleGlobal::Change(SystemLanguage::English);
    Vantor::Player::Step(2);
}

TEST_F(GUIPopupSettingsTextsTest, LanguageSwitchesToTheNextSupportedAndBackWithOneItDoesNothing) {
    std::vector<SystemLanguage> support;
    ASSERT_TRUE(LocaleGlobal::Support(support));
    // The expectations rely on exactly two languages: from English the next is French, and from
    // French the search wraps round to English. With a third, the second press would land
    // elsewhere.
    ASSERT_EQ(support.size(), 2u);
    // The popup hasn't been shown in this test; the switch works without an open popup.
    popup->LanguageButton_OnDown(nullptr);
    Vantor::Player::Step(2);
    EXPECT_EQ(LocaleGlobal::Table().Language(), SystemLanguage::French);
    popup->LanguageButton_OnDown(nullptr);
    Vantor::Player::Step(2);
    EXPECT_EQ(LocaleGlobal::Table().Language(), SystemLanguage::English);

    LocaleGlobal* locale = nullptr;
    ASSERT_TRUE(AppGlobal::TryInstance(locale));
    // With a single entry the next language is the current one, so the press must leave English in
    // place.
    locale->allSupport = {SystemLanguage::English};
    popup->LanguageButton_OnDown(nullptr);
    Vantor::Player::Step(2);
    EXPECT_EQ(LocaleGlobal::Table().Language(), SystemLanguage::English);
    // A current language missing from the list changes nothing either.
    locale->allSupport = {SystemLanguage::French, SystemLanguage::German};
    popup->LanguageButton_OnDown(nullptr);
    Vantor::Player::Step(2);
    EXPECT_EQ(LocaleGlobal::Table().Language(), SystemLanguage::English);
}

}  // namespace
