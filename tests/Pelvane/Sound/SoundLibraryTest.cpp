/*
 * Drives the sound manager and its effect players in a simulated player whose frame length the
 * tests set, then inspects the manager's pooled sources, its event table and the mixer. The
 * fixture builds the mixer and offers helpers for managers, effects and players. A test typically
 * creates the manager first, starts effects through it or through a player, steps frames, and
 * looks a source up by its clip to learn what is playing. Play positions shared by id are static
 * and outlive a player, so they are reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Pelvane/Sound/SoundEffectPlayer.h"
#include "Pelvane/Sound/SoundEffectPlayerFromProvider.h"
#include "Pelvane/Sound/SoundManager.h"
#include "Vantor/Audio/AudioSettings.h"
#include "Vantor/Core/Object.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Prefs/Prefs.h"
#include "tests/Pelvane/PelvaneFixture.h"

namespace Pelvane {
namespace {

using Sound::BaseSoundEffectPlayer;
using Sound::SoundEffect;
using Sound::SoundEffectPlayer;
using Sound::SoundManager;
using Behaviour = SoundEffect::Behaviour;

class SoundLibraryTest : public Tests::PelvaneFixture {
protected:
    void SetUp() override {
        PelvaneFixture::SetUp();
        BaseSoundEffectPlayer::ResetStaticIndices();
        mixer = Vantor::AudioMixer::Create("Main", {"Master", "Effects", "Music"}, {"SoundEffectsVolume", "MusicVolume"});
        effects = mixer->FindMatchingGroups("Effects").front();
    }
    void TearDown() override {
        BaseSoundEffectPlayer::ResetStaticIndices();
        PelvaneFixture::TearDown();
    }

    // The component is added while the object is inactive, so audioMixer is already set when
    // activation wakes the manager. On an active object it would wake first and find no mixer.
    SoundManager* Manager(bool withMixer = true) {
        auto* object = Vantor::SceneObject::Create("SoundManager");
        object->SetActive(false);
        auto* manager = object->AddComponent<SoundManager>();
        if (withMixer) manager->audioMixer = mixer;
        object->SetActive(true);
        return manager;
    }
    // Every call makes a fresh clip, which is what lets Source tell one effect from another.
    std::shared_ptr<SoundEffect> Effect(const std::string& name, const std::string& group = "", int32_t priority = 0,
                                        Behaviour behaviour = Behaviour::Interrupt, float length = 1.0f) {
        return std::make_shared<SoundEffect>(name, std::make_shared<Vantor::AudioClip>(name, length), effects, group,
                                             priority, behaviour);
    }
    SoundEffectPlayer* Player(Sound::SoundEffects list, const std::string& name = "Player") {
        auto* player = Vantor::SceneObject::Create(name)->AddComponent<SoundEffectPlayer>();
        player->soundEffects = std::move(list);
        return player;
    }
    // The source playing the effect's clip, if any.
    static Vantor::AudioSource* Source(SoundManager& manager, const SoundEffect& effect) {
        for (const auto& source : manager.AudioSourcePool())
            if (source && source->isPlaying() && source->clip() == effect.AudioClip()) return source.get();
        return nullptr;
    }
    // Simulated time advances by count times seconds: 60 frames at the default 0.01 make 0.6 s.
    static void Frames(int count, double seconds = 0.01) {
        Vantor::Player::virtualClock()->SetFrameSeconds(seconds);
        Vantor::Player::Step(count);
    }

    std::shared_ptr<Vantor::AudioMixer> mixer;
    std::shared_ptr<Vantor::AudioMixerGroup> effects;
};

TEST_F(SoundLibraryTest, SequentialPlayersStepThroughTheirEffectsAndSharedIdsShareOnePosition) {
    Manager();
    auto a = Effect("a"), b = Effect("b"), c = Effect("c");
    auto* player = Player({a, b, c});
    player->playOrder = BaseSoundEffectPlayer::Order::Sequential;
    std::vector<int32_t> chosen;
    // Four plays over three effects, so the last one has to wrap from 2 back to 0.
    for (int i = 0; i < 4; ++i) {
        player->Play();
        chosen.push_back(player->currentIndex);
    }
    EXPECT_EQ(chosen, (std::vector<int32_t>{0, 1, 2, 0}));

    auto* first = Player({a, b, c}, "First");
    auto* second = Player({a, b, c}, "Second");
    for (auto* shared : {first, second}) {
        shared->playOrder = BaseSoundEffectPlayer::Order::Sequential;
        shared->staticId = "ui";
    }
    chosen.clear();
    // Both players draw from the position kept under "ui". With a position each, this order of
    // plays would give 0, 0, 1, 1 instead.
    for (auto* next : {second, first, first, second}) {
        next->Play();
        chosen.push_back(next->currentIndex);
    }
    EXPECT_EQ(chosen, (std::vector<int32_t>{0, 1, 2, 0}));
    // The last play left the shared position at 0, so without the reset the second player would go
    // on to 1.
    first->ResetIndex();
    EXPECT_EQ(first->currentIndex, -1);
    second->Play();
    EXPECT_EQ(second->currentIndex, 0);
}

TEST_F(SoundLibraryTest, AGroupsHighestPriorityDecidesWhetherANewEffectPlaysDucksOrOverlaps) {
    SoundManager* manager = Manager();
    // Ten seconds outlast the whole test, which steps 197 frames of 0.01 s, so this source never
    // ends by itself.
    auto high = Effect("high", "voice", 5, Behaviour::Interrupt, 10.0f);
    const BaseSoundEffectPlayer::Data once{};
    manager->PlaySoundEffect(high, once);
    Vantor::AudioSource* first = Source(*manager, *high);
    ASSERT_NE(first, nullptr);

    // Lower priority, or DoNotPlay at the same: not played.
    for (auto refused : {Effect("low", "voice", 3), Effect("polite", "voice", 5, Behaviour::DoNotPlay)}) {
        SCOPED_TRACE(refused->name());
        manager->PlaySoundEffect(refused, once);
        EXPECT_EQ(Source(*manager, *refused), nullptr);
        EXPECT_EQ(manager->AudioEvents().at("voice").size(), 1u);
    }
    // Overlap: both play at full volume.
    auto overlap = Effect("overlap", "voice", 5, Behaviour::Overlap, 0.5f);
    manager->PlaySoundEffect(overlap, once);
    EXPECT_NE(Source(*manager, *overlap), nullptr);
    EXPECT_EQ(first->volume(), 1.0f);
    // 0.6 s outlasts the 0.5 s overlap clip. Its event leaves the group and its source is free for
    // the interrupter, which is why the pool ends at two.
    Frames(60);
    EXPECT_EQ(Source(*manager, *overlap), nullptr);
    EXPECT_EQ(manager->AudioEvents().at("voice").size(), 1u);

    // Interrupt: the first is ducked to 0 over 0.15 s, and back when the interrupter ends.
    auto interrupt = Effect("interrupt", "voice", 5, Behaviour::Interrupt, 1.0f);
    manager->PlaySoundEffect(interrupt, once);
    ASSERT_NE(Source(*manager, *interrupt), nullptr);
    // 0.07 s is part way through the fade. Ten more frames make 0.17 s, past its end, so the
    // volume can be compared with exactly 0.
    Frames(7);
    EXPECT_GT(first->volume(), 0.0f);
    EXPECT_LT(first->volume(), 1.0f);
    Frames(10);
    EXPECT_EQ(first->volume(), 0.0f);
    // Ducking lowers the volume without stopping the source.
    EXPECT_TRUE(first->isPlaying());
    // This brings the time since the interrupter started to 1.17 s, beyond its one-second clip.
    // The 20 frames that follow leave 0.2 s for the fade back up.
    Frames(100);
    EXPECT_EQ(Source(*manager, *interrupt), nullptr);
    Frames(20);
    EXPECT_EQ(first->volume(), 1.0f);
    EXPECT_EQ(manager->AudioEvents().at("voice").size(), 1u);
    // Sources are reused once they stop: three plays over time, at most two at once.
    EXPECT_EQ(manager->AudioSourcePool().size(), 2u);
}

TEST_F(SoundLibraryTest, TheSoundSwitchSilencesThroughTheMixerOrWithoutOneStopsEffects) {
    // Stored before the manager exists, because the manager reads its switches on waking.
    Vantor::Prefs::SetInt(SoundManager::SoundEnabledPrefsKey, 0);
    SoundManager* manager = Manager();
    float decibels = 1.0f;
    ASSERT_TRUE(mixer->GetFloat("SoundEffectsVolume", decibels));
    EXPECT_EQ(decibels, -80.0f);
    ASSERT_TRUE(mixer->GetFloat("MusicVolume", decibels));
    EXPECT_EQ(decibels, 0.0f);
    auto tap = Effect("tap");
    manager->PlaySoundEffect(tap, {});
    // With a mixer the effect still gets a playing source; the -80 dB on the effects parameter is
    // what silences it.
    EXPECT_NE(Source(*manager, *tap), nullptr);
    Frames(150);

    // The platform changing its output puts the volumes back.
    mixer->SetFloat("SoundEffectsVolume", 0.0f);
    Vantor::AudioSettings::OnAudioConfigurationChanged().Raise(true);
    ASSERT_TRUE(mixer->GetFloat("SoundEffectsVolume", decibels));
    EXPECT_EQ(decibels, -80.0f);
    manager->SoundEnabled(true);
    ASSERT_TRUE(mixer->GetFloat("SoundEffectsVolume", decibels));
    EXPECT_EQ(decibels, 0.0f);
    Vantor::Object::DestroyImmediate(manager->sceneObject());

    // SoundEnabled(true) above saved 1, so the switch has to be stored as off again before the
    // next manager wakes.
    Vantor::Prefs::SetInt(SoundManager::SoundEnabledPrefsKey, 0);
    SoundManager* bare = Manager(false);
    bare->PlaySoundEffect(tap, {});
    EXPECT_EQ(Source(*bare, *tap), nullptr);
    // With no mixer to mute a source, the effect is refused before a source is even created.
    EXPECT_TRUE(bare->AudioSourcePool().empty());
}

TEST_F(SoundLibraryTest, OnlyGroupedOrLoopingEffectsCanBePausedOrStoppedByEffect) {
    SoundManager* manager = Manager();
    // With neither a group nor a loop the effect gets no event, so the stop and pause below find
    // nothing to act on.
    auto shot = Effect("shot", "", 0, Behaviour::Interrupt, 5.0f);
    manager->PlaySoundEffect(shot, {});
    manager->StopSoundEffect(shot);
    manager->PauseSoundEffect(shot);
    EXPECT_NE(Source(*manager, *shot), nullptr);
    EXPECT_TRUE(manager->AudioEvents().empty());

    auto hum = Effect("hum");
    // A looping effect without a group is filed under its own name, which gives a later stop
    // something to find. The 0.5 is the fade-out in seconds that the frame counts below depend on.
    manager->PlaySoundEffect(hum, {true, 0.0f, 0.5f});
    ASSERT_EQ(manager->AudioEvents().count("hum"), 1u);
    Vantor::AudioSource* source = Source(*manager, *hum);
    ASSERT_NE(source, nullptr);
    // Two seconds are twice the clip's length, so a source that still plays must be looping.
    Frames(200);
    EXPECT_TRUE(source->isPlaying());
    // A fade-out, then the stop.
    manager->StopSoundEffect(hum);
    // 0.25 s is half the fade-out: quieter, yet running. The next 30 frames reach 0.55 s, when the
    // fade is over and the source has stopped.
    Frames(25);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_LT(source->volume(), 1.0f);
    Frames(30);
    EXPECT_FALSE(source->isPlaying());
    // The manager drops the event as frames pass, after the source has stopped.
    Frames(2);
    EXPECT_TRUE(manager->AudioEvents().empty());
}

TEST_F(SoundLibraryTest, PlayersNeedAWholeEffectAndALivingManager) {
    SoundManager* manager = Manager();
    // The null clip makes the effect invalid. The player's error names the slot and the object,
    // and no source is created.
    auto broken = std::make_shared<SoundEffect>("broken", nullptr, effects);
    auto* player = Player({broken}, "Horn");
    player->Play();
    EXPECT_EQ(Count("Invalid Sound Effect in slot 0 of Horn's Sound Effect Player.", Vantor::LogType::Error), 1);
    EXPECT_TRUE(manager->AudioSourcePool().empty());

    auto hum = Effect("hum", "", 0, Behaviour::Interrupt, 5.0f);
    auto* looping = Player({hum}, "Engine");
    looping->loop = true;
    looping->Play();
    EXPECT_TRUE(looping->IsPlaying());
    // The source going away ends the event; the manager going away leaves players silent.
    Vantor::AudioSource* source = Source(*manager, *hum);
    ASSERT_NE(source, nullptr);
    // The looping source would never end on its own, so its removal is what ends the event here.
    Vantor::Object::DestroyImmediate(source->sceneObject());
    Frames(2);
    EXPECT_TRUE(manager->AudioEvents().empty());
    EXPECT_FALSE(looping->IsPlaying());
    Vantor::Object::DestroyImmediate(manager->sceneObject());
    EXPECT_EQ(SoundManager::Instance(), nullptr);
    // No instance is left at this point, so Play has to cope with a missing manager.
    looping->Play();
    EXPECT_FALSE(looping->IsPlaying());
}

TEST_F(SoundLibraryTest, PlayersReactToTheirOccasionsAndAProviderChangeStartsAfresh) {
    SoundManager* manager = Manager();
    auto click = Effect("click", "ui", 0, Behaviour::Interrupt, 5.0f);
    auto* object = Vantor::SceneObject::Create("Button");
    // Provider and occasions are set while the object is inactive, so that activating it is the
    // Enable occasion the player answers.
    object->SetActive(false);
    auto* player = object->AddComponent<Sound::SoundEffectPlayerFromProvider>();
    player->SoundEffectsProvider(std::make_shared<Sound::SoundEffectsProvider>(Sound::SoundEffects{click}));
    // Occasions are bit flags, so one player can start on several of them.
    player->playOn = BaseSoundEffectPlayer::Enable | BaseSoundEffectPlayer::Click;
    player->stopOn = BaseSoundEffectPlayer::Disable;
    object->SetActive(true);
    EXPECT_NE(Source(*manager, *click), nullptr);
    // No frame has been stepped, so the five-second clip cannot have run out; the Disable occasion
    // stopped it.
    object->SetActive(false);
    EXPECT_EQ(Source(*manager, *click), nullptr);

    // Null is refused and the earlier provider stays in force, with its one effect.
    player->SoundEffectsProvider(nullptr);
    EXPECT_EQ(Count("soundEffectsProvider can not be null.", Vantor::LogType::Error), 1);
    EXPECT_EQ(player->SoundEffects().size(), 1u);
    player->SoundEffectsProvider(std::make_shared<Sound::SoundEffectsProvider>());
    EXPECT_TRUE(player->SoundEffects().empty());
    // An accepted change sets the position back to -1, the same value ResetIndex gives.
    EXPECT_EQ(player->currentIndex, -1);
}

TEST_F(SoundLibraryTest, SwitchesAreWrittenBackAtWakingAndSurviveARestart) {
    Vantor::Prefs::SetInt(SoundManager::MusicEnabledPrefsKey, 0);
    SoundManager* manager = Manager();
    // Only the music switch was stored beforehand. The sound switch was absent, read as on, and
    // was written back as 1; the fallback -1 would reveal a missing key.
    EXPECT_EQ(Vantor::Prefs::GetInt(SoundManager::SoundEnabledPrefsKey, -1), 1);
    manager->SoundEnabled(false);
    Vantor::Object::DestroyImmediate(manager->sceneObject());
    // A new process reads what the store kept.
    Vantor::Prefs::Close();
    Vantor::Prefs::Open((Root() / "prefs.db").string());
    SoundManager* next = Manager();
    EXPECT_FALSE(next->SoundEnabled());
    EXPECT_FALSE(next->MusicEnabled());
}

}  // namespace
}  // namespace Pelvane
