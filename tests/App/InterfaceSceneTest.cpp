#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <cctype>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "App/Trevalo/Options.h"
#include "App/Trevalo/PlayInterface.h"
#include "App/Trevalo/Program.h"
#include "Assets/Scripts/GUI/AlertHintSystem.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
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

namespace {

using namespace Quorvik::Engine;

// A bounded program run, offline and quiet in a data folder of its own, with `sample` called
// after each interface frame with the frame's number: the interface as the program builds it.
void RunSampled(const std::string& name, int32_t frames, const std::function<void(int32_t)>& sample) {
    Vantor::WebTransport::Set(std::make_shared<Vantor::FakeWebTransport>());
    const auto data = std::filesystem::temp_directory_path() / ("trevalo-interface-" + name + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    Vantor::Debug::SetConsoleWriter([](const std::string&) {});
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

// The interface texts below the settings popup and the lobby (its screens, HUD and popups: daily
// gift, monthly, race and the others), hidden ones too.
std::vector<GUIText*> Texts(Vantor::Transform* root) {
    std::vector<GUIText*> texts;
    for (const char* view : {"GUIPopupSettings", "GUISafeAreaLobby"})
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
std::map<std::string, std::string> Shown(Vantor::Transform* root) {
    std::map<std::string, std::string> shown;
    for (GUIText* text : Texts(root)) {
        std::string path;
        for (Vantor::Transform* step = text->transform(); step != nullptr && step != root; step = step->parent())
            path = "/" + step->sceneObject()->name() + path;
        const auto* mesh = text->GetComponent<Vantor::RichText>();
        shown.emplace(path.substr(1), mesh != nullptr ? mesh->text() : std::string());
    }
    return shown;
}

bool Worded(const std::string& text) {
    for (unsigned char c : text)
        if (std::isalpha(c)) return true;
    return false;
}

// A switch to French in the settings turns every label of the settings and lobby views French
// for the labels' whole life, hidden ones too; the switch back turns them all English again.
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
    std::map<std::string, std::string> english, french, back;
    RunSampled("labels", 260, [&](int32_t frame) {
        GUIProfileLayer* flow = GUIProfileLayer::Instance();
        Vantor::Transform* root = flow != nullptr ? flow->transform()->parent() : nullptr;
        if (root == nullptr) return;
        if (frame == 140) {
            ShowAll(root);
        } else if (frame == 150) {
            english = Shown(root);
            LocaleGlobal::Change(SystemLanguage::French);
        } else if (frame == 190) {
            french = Shown(root);
            LocaleGlobal::Change(SystemLanguage::English);
        } else if (frame == 230) {
            back = Shown(root);
        }
    });
    for (const Expected& label : expected) {
        EXPECT_EQ(english[label.path], label.english) << label.path;
        EXPECT_EQ(french[label.path], label.french) << label.path;
        EXPECT_EQ(back[label.path], label.english) << label.path;
    }
    // No worded text stays as it was in English, and the switch back restores every one.
    ASSERT_FALSE(english.empty());
    for (const auto& [path, text] : english) {
        if (Worded(text)) {
            EXPECT_NE(french[path], text) << path;
        }
        EXPECT_EQ(back[path], text) << path;
    }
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
