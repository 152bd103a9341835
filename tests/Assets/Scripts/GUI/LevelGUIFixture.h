#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Profile/Settings/AudioSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Builder/BuilderEditor.h"
#include "Runtime/Engine/Camera/CameraListener.h"
#include "Runtime/Engine/Effects/System/IEffectSystem.h"
#include "Runtime/Engine/Launcher/GUILauncher.h"
#include "Runtime/Engine/Level/LevelManager.h"
#include "Vantor/Audio/AudioListener.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/UI/RectTransform.h"
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

namespace LevelGUITests {

using namespace LaunchTests;
using namespace Quorvik::Engine;

// The sounds of the level widgets: the last-life warning (1 s) and the counting tick (0.1 s).
inline std::vector<std::shared_ptr<AudioAsset>>& Sounds() {
    // One vector for the whole program, handed out by reference: what SetUp pushes here is what
    // SoundManager reads, and clearing it clears it for both.
    static std::vector<std::shared_ptr<AudioAsset>> sounds;
    return sounds;
}

class SoundManager : public AudioManager {
protected:
    std::vector<std::pair<std::string, Vantor::Ref<PoolReferTemplate>>> LoadPools() override {
        std::vector<std::pair<std::string, Vantor::Ref<PoolReferTemplate>>> result;
        auto* parent = Vantor::SceneObject::Create("SoundPools");
        // Each pool is keyed by its asset's identity, the same AudioSettings key that Play and
        // Stop are given.
        for (const auto& asset : Sounds())
            result.emplace_back(asset->Identity(),
                                PoolReferTemplate::Global(AudioObject::New(asset, parent->transform()), parent->transform(), 0));
        return result;
    }
};

// Adds nothing to LevelManager; it is the type the scene attaches and GameLauncher::Manager looks
// up.
class BoardManager : public LevelManager {};

// A level whose every step is empty, so loading and unloading it changes only the level manager's
// own state.
class BoardLevel : public Vantor::Behaviour, public LevelManager::ILevel {
public:
    void Runtime(ProfileSegment*) override {}
    void StartLevel() override {}
    void FixedLevel(float) override {}
    void UpdateLevel(float) override {}
    void StopLevel() override {}
};

class BoardSegment : public ProfileSegment {};

// An effect that notes its plays and stops in a shared journal.
class NoteEffect : public Vantor::Behaviour, public IEffectSystem {
public:
    // Shared by all instances, so the order of plays and stops across several effects can be
    // checked. SetUp and TearDown both empty it.
    static inline std::vector<std::string> journal;
    std::string id;
    void Layer(int32_t) override {}
    void Play() override { journal.push_back(id + ":Play"); }
    void Stop(EffectStopBehavior behavior) override {
        // Any behaviour other than StopEmitting is noted as a clear: an effect with id "a" writes
        // "a:Stop" or "a:Clear". The Clear() method itself writes nothing.
        journal.push_back(id + (behavior == EffectStopBehavior::StopEmitting ? ":Stop" : ":Clear"));
    }
    void Pause() override {}
    void Clear() override {}
    bool IsAlive() override { return false; }
    bool IsPlaying() override { return false; }
    float Duration() override { return 0.0f; }
    float Time() override { return 0.0f; }
};

// The game scene with a sound manager and a level manager whose builder makes an empty level;
// interface frames raise the launcher's events after each player frame.
class LevelGUIFixture : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        capture.reset();
        // The old capture is reset first because make_unique would otherwise build the new one
        // while the old one is still alive.
        capture = std::make_unique<DevCapture>(true);
        NoteEffect::journal.clear();
        MoneyTypeExtension::Currencies();
        // The pause is static state, so an earlier test in the same process could have left it on.
        Vantor::AudioListener::SetPause(false);
        Sounds().clear();
        for (auto [key, seconds] : {std::pair{AudioSettings::LastLiveWarning, 1.0f}, std::pair{AudioSettings::GuiGoalCounting, 0.1f}}) {
            auto asset = std::make_shared<AudioAsset>();
            asset->identity = key;
            asset->clip = std::make_shared<Vantor::AudioClip>(key, seconds);
            Sounds().push_back(asset);
        }
        Vantor::SceneManager::Register("Game", 1, [](Vantor::Scene) {
            auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
            auto* parent = Vantor::SceneObject::Create("Managers");
            launcher->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
            Vantor::SceneObject::Create("Audio", parent->transform())->AddComponent<SoundManager>();
            Vantor::SceneObject::Create("Level", parent->transform())->AddComponent<BoardManager>();
            auto* builder = Vantor::SceneObject::Create("Builder");
            builder->AddComponent<BuilderEditor>();
            builder->AddComponent<BoardLevel>();
            Vantor::SceneObject::Create("Listener")->AddComponent<CameraListener>();
        });
        Vantor::SceneManager::LoadScene("Game");
        // The null checks come first in the chain, so Play is reached only once both managers
        // exist. A non-zero result means that the sound's pool is ready.
        StepUntil([this] {
            audio = GameLauncher::Manager<AudioManager>();
            return audio != nullptr && GameLauncher::Manager<BoardManager>() != nullptr && audio->Play(AudioSettings::GuiGoalCounting) != 0;
        });
        ASSERT_NE(audio, nullptr);
        // Ends the probe sound started by the wait above, so that a test begins without it.
        audio->Stop(AudioSettings::GuiGoalCounting);
        Vantor::Player::Step(3);
        levels = GameLauncher::Manager<BoardManager>();
        ASSERT_NE(levels, nullptr);
    }
    void TearDown() override {
        Sounds().clear();
        NoteEffect::journal.clear();
        LaunchFixture::TearDown();
    }

    static Vantor::SceneObject* UI(const std::string& name, Vantor::SceneObject* parent = nullptr) {
        return Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent ? parent->transform() : nullptr);
    }
    // n frames of the given length, each followed by the interface events.
    static void Frames(int n, double seconds) {
        // The length stays set on the clock after the loop, so a later direct Player::Step uses it
        // too.
        Vantor::Player::virtualClock()->SetFrameSeconds(seconds);
        for (int i = 0; i < n; ++i) {
            Vantor::Player::Step(1);
            // Read after the step, so the events carry the times of the frame just run.
            const float delta = Vantor::Time::deltaTime(), unscaled = Vantor::Time::unscaledDeltaTime();
            GUILauncher::OnUpdate().Raise(delta, unscaled);
            GUILauncher::OnPostUpdate().Raise(delta, unscaled);
            GUILauncher::OnLateUpdate().Raise(delta, unscaled);
        }
    }
    // Matches a part of a line, so callers need not know the full wording of a message.
    bool LoggedPart(const std::string& text) {
        for (const auto& line : Logged())
            if (line.find(text) != std::string::npos) return true;
        return false;
    }

    AudioManager* audio = nullptr;
    BoardManager* levels = nullptr;
    // Owned by the fixture and passed to LoadLevel by address; it outlives TearDown.
    BoardSegment segment;
};

}  // namespace LevelGUITests
