#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "App/Trevalo/Options.h"
#include "App/Trevalo/PlayClock.h"
#include "App/Trevalo/PlayCommand.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/Program.h"
#include "Assets/Scripts/GUI/AlertHintSystem.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/GUI/GUIScreenGame.h"
#include "Assets/Scripts/GUI/GUIScreenMap.h"
#include "Assets/Scripts/GUI/GUIShopLayer.h"
#include "Runtime/Engine/Effects/EffectHintText.h"
#include "Runtime/Engine/GUI/Feedback/GUICurveButton.h"
#include "Runtime/Engine/GUI/GUIButton.h"
#include "Runtime/Engine/GUI/GUILayer.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Locale/LocaleGlobal.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/UI/EventSystem.h"
#include "Vantor/UI/RichText.h"
#include "Vantor/Web/FakeWebTransport.h"
#include "Vantor/Web/WebTransport.h"
#include "tests/App/OfflineRun.h"

namespace {

using namespace Quorvik::Engine;

// A bounded program run, offline and quiet in a data folder of its own (which `prepare` may
// fill first), with `sample` called after each interface frame with the frame's number: the
// interface as the program builds it.
void RunSampled(const std::string& name, int32_t frames, const std::function<void(int32_t)>& sample,
                const std::function<void(const std::filesystem::path&)>& prepare = nullptr) {
    Vantor::WebTransport::Set(std::make_shared<Vantor::FakeWebTransport>());
    const auto data = std::filesystem::temp_directory_path() / ("trevalo-interface-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    Vantor::Debug::SetConsoleWriter([](const std::string&) {});
    if (prepare) prepare(data);
    Vantor::Player::Reset();
    int32_t frame = 0;
    auto handle = GUILauncher::OnLateUpdate().Add([&](float, float) { sample(frame++); });
    Trevalo::Options options;
    options.frames = frames;
    options.data = data.string();
    EXPECT_EQ(Trevalo::Program::Run(options), 0);
    GUILauncher::OnLateUpdate().Remove(handle);
    Vantor::Debug::SetConsoleWriter(nullptr);
    Vantor::Player::Reset();
    Vantor::WebTransport::Set(nullptr);
    std::filesystem::remove_all(data);
}

using Views = std::vector<const char*>;
// The settings popup and the lobby (its screens, HUD and popups: daily gift, monthly, race and
// the others).
const Views Lobby = {"GUIPopupSettings", "GUISafeAreaLobby"};

// The interface texts below those views, hidden ones too.
std::vector<GUIText*> Texts(Vantor::Transform* root, const Views& views = Lobby) {
    std::vector<GUIText*> texts;
    for (const char* view : views)
        if (Vantor::Transform* at = root->Find(view))
            for (GUIText* text : at->sceneObject()->GetComponentsInChildren<GUIText>(true)) texts.push_back(text);
    return texts;
}

// Each of those texts shown, as a player who opens its view sees it: its hidden parents shown.
void ShowAll(Vantor::Transform* root) {
    for (GUIText* text : Texts(root))
        for (Vantor::Transform* step = text->transform(); step != nullptr && step != root; step = step->parent())
            if (!step->sceneObject()->activeSelf()) step->sceneObject()->SetActive(true);
}

// The shown text of each, by its path from the root canvas (the first of a repeated path).
std::map<std::string, std::string> Shown(Vantor::Transform* root, const Views& views = Lobby) {
    std::map<std::string, std::string> shown;
    for (GUIText* text : Texts(root, views)) {
        std::string path;
        for (Vantor::Transform* step = text->transform(); step != nullptr && step != root; step = step->parent())
            path = "/" + step->sceneObject()->name() + path;
        const auto* mesh = text->GetComponent<Vantor::RichText>();
        shown.emplace(path.substr(1), mesh != nullptr ? mesh->text() : std::string());
    }
    return shown;
}

// Letters outside the markup (a sprite's tag names no word, nor does the "x" of a count "x2").
bool Worded(const std::string& text) {
    bool tag = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const bool count = c == 'x' && i + 1 < text.size() && std::isdigit(static_cast<unsigned char>(text[i + 1]));
        if (c == '<') tag = true;
        else if (c == '>') tag = false;
        else if (!tag && !count && std::isalpha(c)) return true;
    }
    return false;
}

// A save of a player at level 20 of the main track who has seen every feature, written by a
// play run into `data` before the program starts on it.
struct Saves : Trevalo::OfflineRun {
    using OfflineRun::AtLevel;
    using OfflineRun::FeaturesBut;
    using OfflineRun::SeasonOpened;
    static void AtLevelTwenty(const std::filesystem::path& data) {
        Trevalo::PlayCommand::Arguments arguments;
        arguments.level = 1;
        arguments.data = data.string();
        ASSERT_TRUE(Trevalo::PlayClock::TryParseTime(PlayClockStart, arguments.clock.emplace()));
        std::istringstream in("quit\n");
        std::ostringstream out, err;
        Vantor::Player::Reset();
        Trevalo::PlayCommand::Run(arguments, in, out, err, false);
        Vantor::Player::Reset();
        const std::string prefs = (data / "persistent" / "prefs.sqlite").string();
        Vantor::Prefs::Open(prefs);
        std::string text = Vantor::Prefs::GetString(StandaloneManager::PrefsProfile);
        AtLevel(text, 20, FeaturesBut());
        SeasonOpened(text);
        Vantor::Prefs::SetString(StandaloneManager::PrefsProfile, text);
        Vantor::Prefs::Save();
        Vantor::Prefs::Close();
    }
    void TestBody() override {}
};

// The texts of `views` in the first frame after a language switch: the frame the language's
// change reaches the views, seen by the settings popup's language label turning `probe`.
class FirstFrame {
public:
    void Switch(SystemLanguage language, const char* label, std::map<std::string, std::string>& into, Views views) {
        LocaleGlobal::Change(language);
        probe = label;
        target = &into;
        read = std::move(views);
    }
    // Called every frame; true once the switch has been read.
    void Sample(Vantor::Transform* root) {
        if (target == nullptr) return;
        auto shown = Shown(root, read);
        if (shown["GUIPopupSettings/ButtonLanguage/Text"] != probe) return;
        *target = std::move(shown);
        target = nullptr;
    }
    bool Pending() const { return target != nullptr; }

private:
    std::string probe;
    std::map<std::string, std::string>* target = nullptr;
    Views read;
};

// The text without its digits: a timer's count moves on between two readings, its words do not.
std::string Words(const std::string& text) {
    std::string words;
    for (unsigned char c : text)
        if (!std::isdigit(c)) words += static_cast<char>(c);
    return words;
}

// Against the English read well after the switch back: the first frame after the switch back
// reads as it does, and so does the reading before the switch (where a view had written its text
// by then: some write theirs only once shown); every worded text of the first French frame
// differs from it. A timer's digits may have moved on between the readings.
void ExpectFollowed(const std::map<std::string, std::string>& english, std::map<std::string, std::string>& french,
                    std::map<std::string, std::string>& back, const std::map<std::string, std::string>& settled) {
    ASSERT_FALSE(settled.empty());
    for (const auto& [path, text] : english) {
        if (!text.empty() && settled.contains(path)) {
            EXPECT_EQ(Words(text), Words(settled.at(path))) << path;
        }
    }
    for (const auto& [path, text] : settled) {
        EXPECT_EQ(Words(back[path]), Words(text)) << path;
        if (Worded(text)) {
            EXPECT_FALSE(french[path].empty()) << path;
            EXPECT_NE(Words(french[path]), Words(text)) << path;
        }
    }
}

// The screen of that type shown, its transition and the flow controller's ended.
template <class T>
bool ScreenShown() {
    GUIProfileLayer* flow = GUIProfileLayer::Instance();
    GUIScreen* screen = nullptr;
    return flow != nullptr && !flow->InTransition() && GUIScreen::Active(screen) && dynamic_cast<T*>(screen) != nullptr &&
           screen->IsOpen() && !screen->InTransition();
}

// A switch to French in the settings turns every label of the settings and lobby views French
// for the labels' whole life, hidden ones too, and the texts code writes (the level's title, the
// moves, the timers) with them, in the first frame the change reaches the views; the switch back
// turns them all English again. A player at level 20: the lobby, then the game screen of the level.
TEST(InterfaceSceneTest, EveryLabelFollowsALanguageSwitchAndBack) {
    struct Expected {
        const char* path;
        const char* english;
        const char* french;
    };
    const Expected expected[] = {
        {"GUIPopupSettings/ButtonLanguage/Text", "Language", "Langue"},
        {"GUIPopupSettings/SoundsEnable", "Sound on", "Son activé"},
        {"GUIPopupSettings/ButtonSound/Text", "Sound", "Son"},
        {"GUIPopupSettings/ButtonCopy/CopiedText", "Copied", "Copié"},
        {"GUIPopupSettings/ContentFeatures/FeatureDailyGift/ButtonDailyGift/Text", "Daily gift", "Cadeau du jour"},
        {"GUISafeAreaLobby/GUIPopupDailyGift/ButtonReward/Text", "Claim", "Récupérer"},
        {"GUISafeAreaLobby/GUIPopupDailyGift/ButtonClose/Text", "Close", "Fermer"},
        {"GUISafeAreaLobby/GUIPopupDailyGift/ContentReached/Text", "Ready", "Prêt"},
        {"GUISafeAreaLobby/GUIPopupMonthly/RootLevelButtons/ButtonPlay/Text", "Play", "Jouer"},
        {"GUISafeAreaLobby/GUIPopupMonthly/RootLevelButtons/ButtonAds/Text", "Watch an ad", "Regarder une pub"},
        {"GUISafeAreaLobby/GUIPopupRace/ContentAvailable/ButtonFreeBegin/Text", "Join free", "Participer gratuitement"},
        {"GUISafeAreaLobby/GUIPopupRace/ButtonInfo/Text", "Rules", "Règles"},
        {"GUISafeAreaLobby/GUIPopupRace/ContentProgress/HeaderLose/Text", "No reward this time", "Pas de récompense cette fois"},
        {"GUISafeAreaLobby/GUIHudLobby/RootTop/FeatureOfferNoAds/ButtonOfferNoAds/Text", "No ads", "Sans pubs"},
        {"GUISafeAreaLobby/GUIHudLobby/RootTop/FeatureBoostSpeed/ButtonBoostSpeed/Text", "Speed boost", "Turbo"},
        {"GUISafeAreaLobby/GUIHudLobby/RootTop/FeatureWheel/Button/Text", "Wheel", "Roue"},
        {"GUISafeAreaLobby/GUIHudLobby/RootTop/FeatureTasks/Button/Text", "Tasks", "Tâches"},
    };
    const Views game = {"GUIPopupSettings", "GUIScreenGame"};
    std::map<std::string, std::string> english, french, back, settled, gameEnglish, gameFrench, gameBack, gameSettled;
    FirstFrame first;
    int32_t lobby = -1, arrived = -1;
    RunSampled(
        "labels", 900,
        [&](int32_t frame) {
            GUIProfileLayer* flow = GUIProfileLayer::Instance();
            Vantor::Transform* root = flow != nullptr ? flow->transform()->parent() : nullptr;
            if (root == nullptr) return;
            first.Sample(root);
            if (lobby < 0) {
                if (ScreenShown<GUIScreenMap>()) lobby = frame;
            } else if (frame == lobby + 30) {
                ShowAll(root);
            } else if (frame == lobby + 60) {
                english = Shown(root);
                first.Switch(SystemLanguage::French, "Langue", french, Lobby);
            } else if (frame == lobby + 100) {
                first.Switch(SystemLanguage::English, "Language", back, Lobby);
            } else if (frame == lobby + 140) {
                settled = Shown(root);
                flow->InitiateLobbyToLevel(LevelType::Progress, 20, nullptr);
            } else if (frame > lobby + 140 && arrived < 0 && ScreenShown<GUIScreenGame>()) {
                arrived = frame;
            } else if (arrived >= 0 && frame == arrived + 30) {
                gameEnglish = Shown(root, game);
                first.Switch(SystemLanguage::French, "Langue", gameFrench, game);
            } else if (arrived >= 0 && frame == arrived + 70) {
                first.Switch(SystemLanguage::English, "Language", gameBack, game);
            } else if (arrived >= 0 && frame == arrived + 110) {
                gameSettled = Shown(root, game);
            }
        },
        Saves::AtLevelTwenty);
    ASSERT_GE(lobby, 0) << "the lobby did not show";
    for (const Expected& label : expected) {
        EXPECT_EQ(english[label.path], label.english) << label.path;
        EXPECT_EQ(french[label.path], label.french) << label.path;
        EXPECT_EQ(back[label.path], label.english) << label.path;
    }
    // No worded text stays as it was in English, and the switch back restores every one.
    ExpectFollowed(english, french, back, settled);
    // The game screen's title and moves, written by code, follow too.
    ASSERT_GE(arrived, 0) << "the level did not start";
    ASSERT_FALSE(gameSettled.empty()) << "the switches on the game screen were not read, the level began at frame " << arrived;
    EXPECT_EQ(gameEnglish["GUIScreenGame/TextLevel"], "Level 20");
    EXPECT_EQ(gameFrench["GUIScreenGame/TextLevel"], "Niveau 20");
    EXPECT_EQ(gameBack["GUIScreenGame/TextLevel"], "Level 20");
    const std::string moves = gameEnglish["GUIScreenGame/TextMoves"];
    ASSERT_GT(moves.size(), 6u);
    EXPECT_EQ(moves.substr(moves.size() - 6), " moves");
    EXPECT_EQ(gameFrench["GUIScreenGame/TextMoves"], moves.substr(0, moves.size() - 6) + " coups");
    EXPECT_EQ(gameBack["GUIScreenGame/TextMoves"], moves);
    ExpectFollowed(gameEnglish, gameFrench, gameBack, gameSettled);
}

Vantor::Vector3 Scale(const GUIButton* button) { return button->transform()->localScale(); }

TEST(InterfaceSceneTest, TheFlowControllersAlertHintsLiveUnderTheSystemsHintParent) {
    bool system = false, checked = false, under = false;
    int32_t shown = -1;
    RunSampled("alerts", 200, [&](int32_t frame) {
        GUIProfileLayer* flow = GUIProfileLayer::Instance();
        auto* alerts = flow != nullptr ? dynamic_cast<AlertHintSystem*>(flow->messageAlert.get()) : nullptr;
        if (alerts == nullptr || frame < 60) return;
        system = alerts->Hints() != alerts->transform();
        if (shown < 0) {
            shown = frame;
            alerts->Show("Not enough coins", nullptr);
        } else if (!checked && !alerts->showHints.empty()) {
            checked = true;
            EffectHintText* hint = alerts->showHints.front().get();
            under = hint != nullptr && hint->transform()->parent() == alerts->Hints();
        }
    });
    EXPECT_TRUE(system);
    ASSERT_TRUE(checked);
    EXPECT_TRUE(under);
}

// A press follows the down curve to its end; after the release the up curve brings the button
// back to rest. A refused click nods with the disable curve and comes back to rest too. Each
// stage is followed frame by frame until it ends, whatever the frames' length.
TEST(InterfaceSceneTest, AButtonFollowsItsPressCurvesAndRestsAfterRelease) {
    enum class Stage { Find, Down, Up, Nod, Done };
    Stage stage = Stage::Find;
    GUIButton* button = nullptr;
    GUIButton* other = nullptr;
    bool companions = false, pressed = false, released = true, nodded = false, steady = true;
    float last = 1.0f, deepest = 1.0f;
    // The event system keeps the record a press began with: it outlives the run.
    static Vantor::PointerEventData finger, refused;
    finger = refused = Vantor::PointerEventData();
    RunSampled("curves", 600, [&](int32_t frame) {
        if (frame < 150 || stage == Stage::Done) return;
        const auto near = [](float a, float b) { return a > b - 1e-4f && a < b + 1e-4f; };
        if (stage == Stage::Find) {
            // Two buttons on screen, of the view the run has arrived at.
            GUIProfileLayer* flow = GUIProfileLayer::Instance();
            Vantor::Transform* root = flow != nullptr ? flow->transform()->parent() : nullptr;
            if (root == nullptr) return;
            for (GUIButton* each : root->sceneObject()->GetComponentsInChildren<GUIButton>(false))
                if (each->IsActive() && each->Interact() && each->GetComponent<GUICurveButton>() != nullptr)
                    (button == nullptr ? button : other == nullptr ? other : each) = each;
            if (button == nullptr || other == nullptr) return;
            auto* curve = button->GetComponent<GUICurveButton>();
            companions = curve->Target() == button->transform() && curve->DownCurve() != nullptr && curve->UpCurve() != nullptr &&
                         curve->DisableCurve() != nullptr;
            Vantor::EventSystem::Down(button->sceneObject(), finger);
            pressed = curve->Pressed();
            stage = Stage::Down;
            return;
        }
        const float scale = Scale(stage == Stage::Nod ? other : button).x;
        if (stage == Stage::Down) {
            steady = steady && scale <= last + 1e-6f && scale >= 0.9f - 1e-4f;  // down only, to the curve's end
            last = scale;
            if (!near(scale, 0.9f)) return;
            Vantor::EventSystem::Up(finger);
            released = button->GetComponent<GUICurveButton>()->Pressed();
            stage = Stage::Up;
        } else if (stage == Stage::Up) {
            steady = steady && scale >= last - 1e-6f && scale <= 1.0f + 1e-4f;  // up only, to rest
            last = scale;
            if (!near(scale, 1.0f)) return;
            other->Interact(false);
            Vantor::EventSystem::Tap(other->sceneObject(), refused);
            nodded = other->GetComponent<GUICurveButton>()->Core() != nullptr;
            stage = Stage::Nod;
        } else if (stage == Stage::Nod) {
            deepest = std::min(deepest, scale);
            if (deepest < 0.99f && near(scale, 1.0f)) stage = Stage::Done;
        }
    });
    EXPECT_TRUE(companions);
    EXPECT_TRUE(pressed);
    EXPECT_FALSE(released);
    EXPECT_TRUE(steady);
    EXPECT_TRUE(nodded);
    EXPECT_LT(deepest, 0.99f);
    EXPECT_EQ(stage, Stage::Done);
}

// Each layer's touch block covers while its layer shows it, over every other view: the shop
// layer opened over the screen (sorted above the popups) has its close button covered by the
// shown layer, named as a press names it, and reached again once the layer is hidden. The
// table starts once the launch's splash and transits are over.
TEST(InterfaceSceneTest, EveryLayersTouchBlockCoversWhileShownAndAboveTheShopLayer) {
    const char* const layers[] = {"GUILayerWait",         "GUILayerCurve",        "GUIServerLayer", "GUILayerTransit",
                                  "GUITransitLevelLayer", "GUITransitPopupLayer", "GUILayerSplash", "GUIProfileLayer"};
    constexpr int32_t count = static_cast<int32_t>(std::size(layers));
    constexpr int32_t step = 20;
    int32_t start = -1, quiet = 0;
    std::string before = "not read";
    std::vector<std::string> shown(count, "not read"), hidden(count, "not read");
    GUIButton* close = nullptr;
    RunSampled("blocks", 560, [&](int32_t frame) {
        GUIProfileLayer* flow = GUIProfileLayer::Instance();
        Vantor::Transform* root = flow != nullptr ? flow->transform()->parent() : nullptr;
        if (root == nullptr) return;
        const auto layer = [root](const char* name) {
            Vantor::Transform* at = root->Find(name);
            return at != nullptr ? at->sceneObject()->GetComponent<GUILayer>() : nullptr;
        };
        if (start < 0) {
            bool open = flow->guiTouchBlock.get() == nullptr || flow->guiTouchBlock->sceneObject()->activeSelf();
            for (const char* name : layers)
                if (GUILayer* at = layer(name); at == nullptr || (at != flow && at->IsOpen())) open = true;
            quiet = open ? 0 : quiet + 1;
            if (frame < 150 || quiet < 30) return;
            if (auto* shop = dynamic_cast<GUIShopLayer*>(layer("GUIShopLayer"))) {
                GUILayer::ShowSequence(shop, nullptr);
                close = shop->buttonClose.get();
            }
            start = frame + 10;
            return;
        }
        if (close == nullptr || frame < start - 1) return;
        if (frame == start - 1) before = Trevalo::PlayInterface::CoveredBy(close);
        const int32_t index = (frame - start) / step, at = (frame - start) % step;
        if (index >= count) return;
        GUILayer* shownLayer = layer(layers[index]);
        auto* profile = dynamic_cast<GUIProfileLayer*>(shownLayer);
        if (at == 0) {
            if (profile != nullptr) profile->GuiTouchBlock(true);
            else GUILayer::ShowSequence(shownLayer, nullptr);
        } else if (at == 5) {
            shown[index] = Trevalo::PlayInterface::CoveredBy(close);
            if (profile != nullptr) profile->GuiTouchBlock(false);
            else GUILayer::HideSequence(shownLayer, nullptr);
        } else if (at == 15) {
            hidden[index] = Trevalo::PlayInterface::CoveredBy(close);
        }
    });
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(before, "");
    for (int32_t i = 0; i < count; ++i) {
        EXPECT_EQ(shown[i], layers[i]) << layers[i];
        EXPECT_EQ(hidden[i], "") << layers[i];
    }
}

}  // namespace
