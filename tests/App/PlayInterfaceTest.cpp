#include "App/Trevalo/PlayInterface.h"

#include <gtest/gtest.h>

#include <regex>

#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevMenu.h"

#include <atomic>
#include <memory>
#include <filesystem>
#include <fstream>
#include <chrono>
#include <pty.h>
#include <sstream>
#include <string>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/PlayInput.h"
#include "Assets/Scripts/GUI/BonusSirenBackground.h"
#include "Assets/Scripts/GUI/GUIStageLevelIndicatorCell.h"
#include "Runtime/Engine/GUI/Colorize/GUIColorizeImage.h"
#include "Runtime/Engine/GUI/GUIBar.h"
#include "Runtime/Engine/GUI/GUIMesh.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/UI/CanvasRenderer.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Launcher/GameLauncher.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/Image.h"
#include "tests/App/OfflineRun.h"
#include "tests/App/TerminalKeys.h"
#include "tests/Runtime/Engine/GUI/GUIContainers.h"
#include "tests/Runtime/Engine/GUI/HeldAnimation.h"

namespace Trevalo {
namespace {

using namespace Quorvik::Engine;
using Key = PlayTerminal::Key;
using Calls = std::vector<std::string>;

using RatePopup = Element<GUIPopup, 1>;
using LobbyScreen = Element<GUIScreen, 1>;
using LobbyHud = Element<GUIHud, 1>;
using OpenLayer = Element<GUILayer, 1>;
using ClosedLayer = Element<GUILayer, 2>;

Vantor::SceneObject* Rect(const std::string& name, Vantor::SceneObject* parent) {
    return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent ? parent->transform() : nullptr);
}

GUIText* Text(const std::string& name, Vantor::SceneObject* parent, const std::string& value) {
    auto* text = Rect(name, parent)->AddComponent<GUIText>();
    text->localeOnAwake = false;  // a plain value, set before its object comes up
    text->Text(value);
    return text;
}

GUIButton* Button(const std::string& name, Vantor::SceneObject* parent, const std::string& label = "") {
    auto* button = Rect(name, parent)->AddComponent<GUIButton>();
    if (!label.empty()) Text("Label", button->sceneObject(), label);
    return button;
}

// A rating popup as a later item would build it: a title, a bar, a closing back button with its
// label, a plain button and a locked one; the pressed buttons note their pointer events.
struct Rate {
    RatePopup* popup = nullptr;
    GUIButton* back = nullptr;
    GUIButton* later = nullptr;
    GUIButton* buy = nullptr;
    HeldAnimation* animation = nullptr;
    Calls calls;

    void Build(bool animated) {
        auto* object = Rect("Rate", nullptr);
        object->AddComponent<Vantor::CanvasGroup>();
        object->SetActive(false);
        popup = object->AddComponent<RatePopup>();
        Text("Title", object, "Rate\nus");
        Text("Empty", object, "");
        Text("Hidden", object, "never shown")->sceneObject()->SetActive(false);
        auto* stars = Rect("Stars", object)->AddComponent<GUIBar>();
        back = Button("Back", object, "Close");
        later = Button("Later", object);
        buy = Button("Buy", object, "Buy 100");
        buy->Interact(false);
        popup->backButton = back;
        if (animated) popup->popupAnimation = animation = object->AddComponent<HeldAnimation>();
        object->SetActive(true);
        stars->Set(5.0f, 3.0f);
        for (GUIButton* button : {back, later, buy}) {
            const std::string name = button->sceneObject()->name();
            button->OnDown.Add([this, name](Vantor::PointerEventData*) { calls.push_back("down:" + name); });
            button->OnUp.Add([this, name](Vantor::PointerEventData*) { calls.push_back("up:" + name); });
            button->OnClick.Add([this, name](Vantor::PointerEventData*) { calls.push_back("click:" + name); });
            button->NonClick.Add([this, name](Vantor::PointerEventData*) { calls.push_back("refused:" + name); });
        }
    }
};

class PlayInterfaceTest : public GUIContainersFixture {
protected:
    static std::string Drawn(int32_t picked = -1) {
        std::ostringstream out;
        PlayInterface::Draw(PlayInterface::Read(), out, picked);
        return out.str();
    }
    static void Frames(int32_t count) { Vantor::Player::Step(count); }

    Rate rate;
    PlayInterface::Pick pick;
};

TEST_F(PlayInterfaceTest, TheViewShowsOpenLayersAndTheActiveViewsVisibleWidgets) {
    for (auto* layer : std::initializer_list<GUILayer*>{Rect("Splash", nullptr)->AddComponent<OpenLayer>(),
                                                         Rect("Transit", nullptr)->AddComponent<ClosedLayer>()})
        layer->sceneObject()->AddComponent<Vantor::CanvasGroup>();
    GUILayer::Show<OpenLayer>();
    auto* screen = Rect("Lobby", nullptr);
    screen->AddComponent<Vantor::CanvasGroup>();
    screen->AddComponent<LobbyScreen>();
    // Faded out: the group hides its text.
    auto* faded = Rect("Faded", screen);
    faded->AddComponent<Vantor::CanvasGroup>()->SetAlpha(0.0f);
    Text("Offer", faded, "hidden offer");
    Text("Level", screen, "Level 7");
    GUIScreen::Show<LobbyScreen>();
    rate.Build(false);
    GUIPopup::Show<RatePopup>();
    EXPECT_EQ(Drawn(1),
              "Layers open: Splash\n"
              "Popup Rate\n"
              "  text Title \"Rate us\"\n"
              "  bar Stars 3/5\n"
              "  button Back \"Close\"\n"
              "> button Later\n"
              "  button Buy \"Buy 100\" refused\n"
              "Screen Lobby\n"
              "  text Level \"Level 7\"\n"
              "HUD none\n");
}

// A button's colouriser state (when it left "Default") and a drawn model join the view.
TEST_F(PlayInterfaceTest, TheViewShowsAButtonsColouriserStateAndADrawnModel) {
    auto* screen = Rect("Garage", nullptr);
    screen->SetActive(false);
    screen->AddComponent<Vantor::CanvasGroup>();
    screen->AddComponent<LobbyScreen>();
    GUIButton* buy = Button("Buy", screen);
    auto* tint = Rect("Tint", buy->sceneObject())->AddComponent<GUIColorizeImage>();
    auto* model = Rect("Car", screen);
    model->AddComponent<Vantor::CanvasRenderer>();
    for (const char* material : {"Body", "Glass"}) {
        auto* part = Rect(material, model);
        auto mesh = std::make_shared<Vantor::Mesh>("Triangle");
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetTriangles({0, 1, 2});
        part->AddComponent<Vantor::MeshFilter>()->SetSharedMesh(mesh);
        part->AddComponent<Vantor::MeshRenderer>()->SetSharedMaterial(std::make_shared<Vantor::Material>(material, nullptr));
    }
    model->AddComponent<GUIMesh>();
    screen->SetActive(true);
    GUIScreen::Show<LobbyScreen>();
    EXPECT_EQ(Drawn().find("model"), std::string::npos);  // nothing drawn before its first update
    tint->UpdateState("InteractDisabled");
    GUILauncher::OnUpdate().Raise(0.016f, 0.016f);
    const std::string drawn = Drawn();
    EXPECT_NE(drawn.find("Screen Garage\n  button Buy state InteractDisabled\n  model Car (2 materials)\n"), std::string::npos)
        << drawn;
}

TEST_F(PlayInterfaceTest, KeysPickAPopupButtonAndPressItThroughTheEventSystemOnce) {
    rate.Build(false);
    GUIPopup::Show<RatePopup>();
    EXPECT_TRUE(pick.Key(Key::Down, Frames));
    EXPECT_TRUE(pick.Key(Key::Tap, Frames));
    EXPECT_EQ(rate.calls, (Calls{"down:Later", "up:Later", "click:Later"}));
    // A locked button answers with its refused click; the pick stops at the last button.
    rate.calls.clear();
    EXPECT_TRUE(pick.Key(Key::Right, Frames));
    EXPECT_TRUE(pick.Key(Key::Down, Frames));
    EXPECT_TRUE(pick.Key(Key::Tap, Frames));
    EXPECT_EQ(rate.calls, (Calls{"refused:Buy"}));
    EXPECT_FALSE(pick.Key(Key::Hint, Frames));
    EXPECT_FALSE(pick.Key(Key::Wait, Frames));
}

TEST_F(PlayInterfaceTest, PressingBackClosesThePopupThroughItsAnimationAndThePickFallsBack) {
    rate.Build(true);
    GUIPopup::Show<RatePopup>();
    rate.animation->Finish();
    auto* screen = Rect("Lobby", nullptr);
    screen->AddComponent<Vantor::CanvasGroup>();
    screen->AddComponent<LobbyScreen>();
    Button("Play", screen);
    GUIScreen::Show<LobbyScreen>();
    // Frames run while the hide animation plays; it ends within them.
    int32_t frames = 0;
    const PlayInterface::Frames run = [&](int32_t count) {
        frames += count;
        if (frames == 3) rate.animation->Finish();
    };
    EXPECT_TRUE(pick.Key(Key::Tap, run));
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(rate.calls, (Calls{"down:Back", "up:Back", "click:Back"}));
    GUIPopup* active = nullptr;
    EXPECT_FALSE(GUIPopup::Active(active));
    std::ostringstream out;
    pick.Draw(out, false);
    EXPECT_NE(out.str().find("Popup none\nScreen Lobby\n> button Play\nHUD none\n"), std::string::npos) << out.str();
}

TEST_F(PlayInterfaceTest, AButtonNamesByObjectFirstThenByLabel) {
    rate.Build(false);
    GUIPopup::Show<RatePopup>();
    auto* hud = Rect("Tabs", nullptr);
    hud->AddComponent<Vantor::CanvasGroup>();
    hud->AddComponent<LobbyHud>();
    Button("Close", hud);
    GUIHud::Show<LobbyHud>();
    const auto view = PlayInterface::Read();
    ASSERT_NE(view.Find("Close"), nullptr);
    EXPECT_EQ(view.Find("Close")->name, "Close");  // the HUD's object, before the back button's label
    ASSERT_NE(view.Find("Buy 100"), nullptr);
    EXPECT_EQ(view.Find("Buy 100")->name, "Buy");
    EXPECT_EQ(view.Find("Nowhere"), nullptr);
    // A hidden popup's buttons are not on screen and cannot be pressed.
    GUIExtensions::GuiVisible(rate.popup->RectGroup(), false);
    EXPECT_FALSE(PlayInterface::Press(rate.later));
    EXPECT_TRUE(rate.calls.empty());
}

// The game screen's marks: a stage cell by the look it has on, the siren's dimming while it is
// faded in; a text's inline sprite reads as its name.
TEST_F(PlayInterfaceTest, StageCellsTheSirensDimmingAndSpritesReadAsWords) {
    auto* screen = Rect("Game", nullptr);
    screen->AddComponent<Vantor::CanvasGroup>();
    screen->AddComponent<LobbyScreen>();
    Text("Heart", screen, "<sprite=\"TextSprites\" name=\"HeartFull\"> <b>1</b>");
    auto* cell = Rect("Stage", screen)->AddComponent<::GUIStageLevelIndicatorCell>();
    for (auto [image, name] : {std::pair{&cell->completeImage, "Complete"}, std::pair{&cell->currentImage, "Current"},
                               std::pair{&cell->incompleteImage, "Incomplete"}})
        *image = Vantor::Ref<Vantor::SceneObject>(Rect(name, cell->sceneObject()));
    cell->SetCurrent();
    auto* dim = Rect("Dim", screen);
    auto* image = dim->AddComponent<Vantor::Image>();
    auto* siren = dim->AddComponent<GUI::BonusSirenBackground>();
    siren->background = Vantor::Ref<Vantor::Image>(image);
    GUIScreen::Show<LobbyScreen>();
    siren->HideInstant();
    EXPECT_EQ(Drawn(), "Layers open: none\nPopup none\nScreen Game\n  text Heart \"HeartFull 1\"\n  mark Stage current\nHUD none\n");
    siren->ShowInstant();
    cell->SetComplete();
    EXPECT_EQ(Drawn(), "Layers open: none\nPopup none\nScreen Game\n  text Heart \"HeartFull 1\"\n  mark Stage complete\n"
                       "  mark Dim shown\nHUD none\n");
}

// A whole `trevalo play` run with piped lines: a popup shown once the game has launched is
// named in `press` lines beside the board's commands.
class PlayInterfaceRunTest : public OfflineRun {
protected:
    void TearDown() override {
        ResetContainers();
        OfflineRun::TearDown();
    }
};

TEST_F(PlayInterfaceRunTest, APipedLineNamesAButtonAndPressesIt) {
    Rate rate;
    bool developer = false;
    auto launched = GameLauncher::OnGameDidLaunch().Add([&rate, &developer] {
        rate.Build(false);
        GUIPopup::Show<RatePopup>();
        // A developer popup would cover every button: play shows it as a line and takes it down.
        auto* menu = Quorvik::Engine::Dev::Menu();
        ASSERT_NE(menu, nullptr);
        menu->Popup("Boom\nat the stack");
        developer = true;
    });
    PlayCommand::Arguments arguments;
    arguments.level = 1;
    arguments.data = data.string();
    std::istringstream in("ui\npress Later\npress\npress Nowhere\n0 1\npress Close\nui\nquit\n");
    std::ostringstream out, err;
    OnPlayClock(arguments);
    const int status = PlayCommand::Run(arguments, in, out, err, false);
    GameLauncher::OnGameDidLaunch().Remove(launched);
    const std::string text = out.str();
    EXPECT_EQ(status, PlayStatus::Playable) << text << err.str();
    EXPECT_EQ(rate.calls, (Calls{"down:Later", "up:Later", "click:Later", "down:Back", "up:Back", "click:Back"}));
    // Of the interface scene's layers only the developer layer stays open once the flow has hidden
    // the splash; the popup lies over the game screen.
    EXPECT_NE(text.find("Layers open: GUIAudioAdsLayer, GUILayerDev\nPopup Rate\n  text Title \"Rate us\"\n  bar Stars 3/5\n"),
              std::string::npos) << text;
    EXPECT_NE(text.find("Pressed Later\n"), std::string::npos);
    EXPECT_TRUE(developer);
    EXPECT_NE(text.find("Developer popup Boom\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Press needs a button: its name or label, as ui shows it\n"), std::string::npos);
    EXPECT_NE(text.find("No button \"Nowhere\" on the interface\n"), std::string::npos);
    EXPECT_NE(text.find("level 1  moves 4"), std::string::npos);  // the board's tap between them
    // The test's popup has no feedback companions: no feedback line; the areas head the view, the
    // shown banner's band at the bottom and the safe area above it.
    EXPECT_NE(text.find("Pressed Back\nSafe 0,0.026041666 1,1\nBanner 0,0 1,0.026041666\nLayers open: GUIAudioAdsLayer, GUILayerDev\nPopup none\nScreen GUIScreenGame\n"),
              std::string::npos) << text;
}

// A notched phone through play's --device option: the views sit in its safe area, and a press
// of one of the scene's buttons prints the sound and haptic its companions raised.
TEST_F(PlayInterfaceRunTest, ANotchedProfileFitsTheSafeAreaAndAPressPrintsItsFeedback) {
    std::filesystem::create_directories(data);
    const std::filesystem::path profile = data / "notched.json";
    std::ofstream(profile) << R"({"screenWidth": 1080, "screenHeight": 2400,)"
                           << R"( "safeArea": {"x": 0, "y": 96, "width": 1080, "height": 2214}})";
    PlayCommand::Arguments arguments;
    arguments.level = 1;
    arguments.data = data.string();
    arguments.device = profile.string();
    std::istringstream in("ui\npress ButtonSettings\nquit\n");
    std::ostringstream out, err;
    OnPlayClock(arguments);
    PlayCommand::Run(arguments, in, out, err, false);
    const std::string text = out.str();
    // The notch's insets bound the safe area; the banner's band, once its ad has come, sits on the
    // bottom inset with the safe area above it.
    EXPECT_TRUE(std::regex_search(text, std::regex("Safe 0,(0\\.04|0\\.060833335) 1,0\\.9625\nBanner 0,0\\.04 1,(0\\.04|0\\.060833335)\nLayers open:")))
        << text;
    EXPECT_NE(text.find("Pressed ButtonSettings\nFeedback sound gui_button_click, haptic LightImpact\n"), std::string::npos)
        << text;
}

// With sound and haptics turned off in the settings, a press gives no haptic and its click plays
// muted; so do the sounds a view names after it. The Haptics toggle's own press vibrates still:
// the switch turns on its click.
TEST_F(PlayInterfaceRunTest, WithSoundAndHapticsOffAPressGivesNeither) {
    const std::string text =
        PlayLevelOne("press ButtonSettings\npress ButtonSound\npress ButtonTaptic\npress ButtonBack\n0 1\n2 1\nui\nquit\n");
    std::size_t at = After(text, "Pressed ButtonSettings\nFeedback sound gui_button_click, haptic LightImpact\n", 0);
    at = After(text, "Pressed ButtonSound\nFeedback sound gui_button_click (muted), haptic LightImpact\n", at);
    at = After(text, "Pressed ButtonTaptic\nFeedback sound gui_button_click (muted), haptic LightImpact\n", at);
    at = After(text, "Pressed ButtonBack\nFeedback sound gui_button_click (muted)\n", at);
    at = After(text, "Popup GUIPopupVictoryBoardNew\n", at);
    After(text, "Sound gui_popup_victory_open (muted)\n", at);
    EXPECT_EQ(text.find("haptic", at), std::string::npos) << text;
    EXPECT_EQ(text.find("Sound gui_popup_victory_open\n"), std::string::npos) << text;
}

// The cursor mode on a terminal: tab shows the interface view, the arrow picks the popup's
// second button and space presses it; its click comes once.
TEST_F(PlayInterfaceRunTest, KeysInTheTerminalPressAPopupButtonOnce) {
    Rate rate;
    auto launched = GameLauncher::OnGameDidLaunch().Add([&rate] {
        rate.Build(false);
        GUIPopup::Show<RatePopup>();
    });
    PlayCommand::Arguments arguments;
    arguments.level = 1;
    arguments.data = data.string();
    std::istringstream unused;
    std::ostringstream out, err;
    int status = -1;
    OnPlayClock(arguments);
    OnTerminal("\t\x1b[B q", [&] { status = PlayCommand::Run(arguments, unused, out, err, true); });
    GameLauncher::OnGameDidLaunch().Remove(launched);
    EXPECT_EQ(status, PlayStatus::Playable) << out.str() << err.str();
    EXPECT_EQ(rate.calls, (Calls{"down:Later", "up:Later", "click:Later"}));
    EXPECT_NE(out.str().find("> button Later\n"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace Trevalo
