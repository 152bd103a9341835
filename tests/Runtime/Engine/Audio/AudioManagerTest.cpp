/*
 * Runs the audio manager inside a launched scene, from play and stop requests to pooling, fading,
 * muting and a restart. Launch loads a registered scene that builds the launcher, a test manager
 * and a listener, then steps frames until a play request is accepted. A request returns its uid at
 * once, but the sound starts during a later step, so the tests step before they expect IsPlaying
 * to be true. The stored mute switches outlive a manager, and the restart test relies on that.
 */
#include <gtest/gtest.h>

#include "Runtime/Engine/Audio/AudioGlobal.h"
#include "Runtime/Engine/Audio/Manager/AudioManager.h"
#include "Runtime/Engine/Camera/CameraListener.h"
#include "Runtime/Engine/Pools/PoolExtension.h"
#include "Vantor/Audio/AudioListener.h"
#include "Vantor/Frame/Time.h"
#include "tests/Runtime/Engine/Dev/DevRecorder.h"
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

namespace LaunchTests {
namespace {

using Texts = std::vector<std::string>;

// Sounds of the test: "tap" (1 s, threshold 4) and "fade" (1 s, fades out over 0.5 s on stop).
std::vector<std::shared_ptr<AudioAsset>>& Assets() {
    // The list is shared through a static because the manager is created inside the scene
    // callback, where a test cannot hand assets to it. SetUp has to fill it before the scene
    // loads, and TearDown empties it for the next test.
    static std::vector<std::shared_ptr<AudioAsset>> assets;
    return assets;
}

// The manager with the test's pools in place of the sound service's.
class TestAudioManager : public AudioManager {
protected:
    // Makes one template and one global pool for each asset. The key is the asset's identity, the
    // same text the tests pass to Play.
    std::vector<std::pair<std::string, Vantor::Ref<PoolReferTemplate>>> LoadPools() override {
        std::vector<std::pair<std::string, Vantor::Ref<PoolReferTemplate>>> result;
        auto* parent = Vantor::SceneObject::Create("AudioPools");
        for (const auto& asset : Assets()) {
            AudioObject* audioTemplate = AudioObject::New(asset, parent->transform());
            result.emplace_back(asset->Identity(), PoolReferTemplate::Global(audioTemplate, parent->transform(), 0));
        }
        return result;
    }
};

class AudioManagerTest : public LaunchFixture {
protected:
    void SetUp() override {
        LaunchFixture::SetUp();
        // The old capture is destroyed before the new one is built. Assigning the new one directly
        // would construct it while the old one was still alive.
        capture.reset();
        capture = std::make_unique<DevCapture>(true);
        Vantor::AudioListener::SetPause(false);
        Assets().clear();
        Assets().push_back(Asset("tap"));
        auto fade = Asset("fade");
        auto curve = std::make_shared<AudioFilterCurve>();
        // This name ties the curve to the onStop entry below, which asks for "out". If the two
        // differed, the stop would have no curve to play.
        curve->identity = "out";
        curve->backwardTime = 0.5f;
        fade->filters.push_back(curve);
        fade->onStop = {AudioAsset::Behaviour::PlayOut, "out"};
        Assets().push_back(fade);
        // The callback runs when the scene is loaded, not here, so a test can still change assets
        // or stored preferences before it calls Launch.
        Vantor::SceneManager::Register("Game", 1, [](Vantor::Scene) {
            auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
            auto* parent = Vantor::SceneObject::Create("Managers");
            launcher->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
            Vantor::SceneObject::Create("Audio", parent->transform())->AddComponent<TestAudioManager>();
            Vantor::SceneObject::Create("Listener")->AddComponent<CameraListener>();
        });
    }
    void TearDown() override {
        Assets().clear();
        Vantor::AudioListener::SetPause(false);
        LaunchFixture::TearDown();
    }
    static std::shared_ptr<AudioAsset> Asset(const std::string& key) {
        auto asset = std::make_shared<AudioAsset>();
        asset->identity = key;
        asset->clip = std::make_shared<Vantor::AudioClip>(key, 1.0f);
        return asset;
    }
    AudioManager* Launch() {
        Vantor::SceneManager::LoadScene("Game");
        AudioManager* manager = nullptr;
        // The order of the conditions matters: Play comes last, so it is not asked for before the
        // manager exists. The first accepted request ends the wait, which leaves exactly one probe
        // sound to remove.
        StepUntil([&manager] {
            manager = GameLauncher::Manager<AudioManager>();
            return manager != nullptr && AudioManager::TryPlay("none") == 0 && manager->Play("tap") != 0;
        });
        // The probe play above is dropped again.
        if (manager != nullptr) {
            // Left running, the probe would take one of the four places that the cap test counts
            // on.
            manager->Stop("tap");
            Vantor::Player::Step(3);
        }
        return manager;
    }
    DevRecorder recorder;
};

TEST_F(AudioManagerTest, WithoutAManagerNothingPlays) {
    // Nothing was launched, so the static calls find no manager. Play answers 0, its value for a
    // refused request, and both forms of stop simply return.
    EXPECT_EQ(AudioManager::TryPlay("tap"), 0);
    AudioManager::TryStop("tap");
    AudioManager::TryStop(3);
}

TEST_F(AudioManagerTest, PlaysFromTheLateUpdateAndCapsOneKey) {
    AudioManager* manager = Launch();
    ASSERT_NE(manager, nullptr);
    // An empty key and a key without a pool are both refused with 0, so 0 is not a usable uid.
    EXPECT_EQ(manager->Play(""), 0);
    EXPECT_EQ(manager->Play("none"), 0);
    const int32_t uid = manager->Play("tap");
    EXPECT_NE(uid, 0);
    // The uid is handed out before the sound starts; it counts as playing after the next step.
    EXPECT_FALSE(manager->IsPlaying(uid));
    Vantor::Player::Step(1);
    EXPECT_TRUE(manager->IsPlaying(uid));
    std::vector<int32_t> uids{uid};
    // These four make five requests with the one above. All five get their own uid, since the
    // threshold of 4 is applied when the sounds start, so a nonzero uid is no promise that the
    // sound will play.
    for (int n = 0; n < 4; ++n) uids.push_back(manager->Play("tap"));
    Vantor::Player::Step(1);
    for (int n = 0; n < 4; ++n) EXPECT_TRUE(manager->IsPlaying(uids[n])) << n;
    EXPECT_FALSE(manager->IsPlaying(uids[4]));  // the fifth is dropped
    for (size_t a = 0; a < uids.size(); ++a)
        for (size_t b = a + 1; b < uids.size(); ++b) EXPECT_NE(uids[a], uids[b]);

    // Stopping one uid leaves the others of its key.
    manager->Stop(uids[1]);
    Vantor::Player::Step(2);
    EXPECT_FALSE(manager->IsPlaying(uids[1]));
    EXPECT_TRUE(manager->IsPlaying(uids[0]));

    // A sound ends after its clip.
    Vantor::Player::Step(90);
    EXPECT_FALSE(manager->IsPlaying("tap"));
}

TEST_F(AudioManagerTest, PlayAndStopInOneFrameStartAndStopTogether) {
    AudioManager* manager = Launch();
    ASSERT_NE(manager, nullptr);
    const int32_t uid = manager->Play("tap");
    // Both requests are made before a step, so the stop has to catch a sound that was asked for
    // but has not started.
    manager->Stop("tap");
    Vantor::Player::Step(1);
    EXPECT_FALSE(manager->IsPlaying(uid));
    EXPECT_FALSE(manager->IsPlaying("tap"));
}

TEST_F(AudioManagerTest, StopDuringFadeThenNaturalEndReturnsOnce) {
    AudioManager* manager = Launch();
    ASSERT_NE(manager, nullptr);
    const int32_t uid = manager->Play("fade");
    // By now less of the one-second clip is left than the half second the fade takes, so the clip
    // can run out first. Stopping earlier would let the fade finish before the clip and miss this
    // case.
    Vantor::Player::Step(45);
    ASSERT_TRUE(manager->IsPlaying(uid));
    manager->Stop(uid);
    manager->Stop("fade");  // a second request for a sound already stopping
    Vantor::Player::Step(1);
    EXPECT_TRUE(manager->IsPlaying(uid));  // still fading
    Vantor::Player::Step(60);  // the clip ends during the fade, then the fade ends
    EXPECT_FALSE(manager->IsPlaying(uid));
    PoolReferTemplate* pool = nullptr;
    for (const auto& ref : PoolReferTemplate::GlobalPools()) {
        AudioObject* audioTemplate = nullptr;
        // Pools are told apart by the identity of their template; one whose template is not an
        // audio object is passed over.
        if (PoolExtension::ExtTryTemplate(ref.get(), audioTemplate) && audioTemplate->Identity() == "fade") pool = ref.get();
    }
    ASSERT_NE(pool, nullptr);
    // No active instance means the sound went back to its pool after the clip and the fade had
    // both ended.
    EXPECT_EQ(PoolExtension::ExtActive(pool), 0);
    // Exactly one idle instance: a second push would have made it two objects or failed.
    EXPECT_EQ(pool->transform()->childCount(), 1);
}

TEST_F(AudioManagerTest, MuteSurvivesARestartAndSparesAmbient) {
    AudioManager* manager = Launch();
    ASSERT_NE(manager, nullptr);
    const int32_t ambient = manager->Play("tap", true);
    const int32_t effect = manager->Play("tap");
    Vantor::Player::Step(1);
    EXPECT_EQ(manager->Play("tap", true), ambient);  // one ambient sound per key
    manager->MuteSound(true);
    EXPECT_EQ(Vantor::Prefs::GetString(AudioManager::PREFS_AUDIO_KEY, ""), R"({"isMuteSound":true,"isMuteAmbient":false})");
    // Removing the key makes a write visible: if the repeated call below stored anything, the key
    // would be back.
    Vantor::Prefs::DeleteKey(AudioManager::PREFS_AUDIO_KEY);
    manager->MuteSound(true);  // unchanged: nothing written
    EXPECT_FALSE(Vantor::Prefs::HasKey(AudioManager::PREFS_AUDIO_KEY));
    // Switching off and on again makes two real changes, so the removed entry is written anew for
    // the restart below.
    manager->MuteSound(false);
    manager->MuteSound(true);
    (void)effect;

    ASSERT_TRUE(recorder.Collect());
    EXPECT_EQ(recorder.PageTexts("Audio"), (Texts{"Pause<False>", "Mute Sound<True>", "Mute Ambient<False>"}));
    // The label carries the current state, so the click has to name the text as it stood before
    // pausing.
    EXPECT_TRUE(recorder.Click("Audio", "Pause<False>"));
    EXPECT_TRUE(AudioGlobal::Pause());

    // A new manager reads the stored switches back.
    Vantor::Object::DestroyImmediate(GameLauncher::Launcher()->sceneObject());
    Vantor::Player::Step(1);
    AudioManager* again = Launch();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsMuteSound());
    EXPECT_FALSE(again->IsMuteAmbient());
    EXPECT_FALSE(AudioGlobal::Pause());  // awake clears the pause
}

TEST_F(AudioManagerTest, DamagedSwitchesReadAsOff) {
    // Stored before Launch because the manager reads the switches as it starts. Text that does not
    // parse must neither stop the launch nor mute anything.
    Vantor::Prefs::SetString(AudioManager::PREFS_AUDIO_KEY, "{not json");
    AudioManager* manager = Launch();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->IsMuteSound());
    EXPECT_FALSE(manager->IsMuteAmbient());
}

}  // namespace
}  // namespace LaunchTests
