/*
 * Steps the player loop by hand and checks when an AudioSource counts as playing, how its plays
 * are counted and what a copy takes over. Playing time moves only through Player::Step, so the
 * checks count frames instead of waiting on a real clock.
 */
#include "Vantor/Audio/AudioSource.h"

#include <gtest/gtest.h>

#include "Vantor/Audio/AudioListener.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"

namespace Vantor {
namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override { Player::Reset(); }
    void TearDown() override {
        // The listener's pause is static and the copy test leaves it on, so it is cleared here
        // before another test can meet it.
        AudioListener::SetPause(false);
        Player::Reset();
    }
};

TEST_F(AudioSourceTest, ClipEndsAfterItsLengthUnlessLoopingOrPaused) {
    auto* source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
    source->SetClip(std::make_shared<AudioClip>("tap", 0.5f));
    EXPECT_FALSE(source->isPlaying());
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Player::Step(15);  // a quarter second
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    Player::Step(60);  // paused time does not count
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // The clip lasts 30 frames at 60 a second. The 15 played before the pause and 20 now make 35,
    // so it has ended; the 60 paused frames add nothing.
    Player::Step(20);
    EXPECT_FALSE(source->isPlaying());

    source->SetLoop(true);
    source->Play();
    // Two seconds is four lengths of the clip, so only looping can keep it playing.
    Player::Step(120);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // Two calls of Play; UnPause resumed the first play and did not add one.
    EXPECT_EQ(source->Plays(), 2);
    // A muted play counts among the plays and apart.
    EXPECT_EQ(source->MutedPlays(), 0);
    source->SetMute(true);
    source->Play();
    EXPECT_EQ(source->Plays(), 3);
    EXPECT_EQ(source->MutedPlays(), 1);
    source->Stop();

    // Without a clip nothing plays.
    auto* empty = SceneObject::Create("Empty")->AddComponent<AudioSource>();
    empty->Play();
    EXPECT_FALSE(empty->isPlaying());
}

TEST_F(AudioSourceTest, CopiesKeepSettingsButStartStopped) {
    auto* source = SceneObject::Create("Sound")->AddComponent<AudioSource>();
    source->SetClip(std::make_shared<AudioClip>("tap", 1.0f));
    source->SetMute(true);
    source->SetVolume(0.3f);
    source->SetPitch(1.2f);
    source->Play();
    // Copied while the original is playing, so a copy that took the playing state along would fail
    // the next check.
    AudioSource copy(*source);
    EXPECT_FALSE(copy.isPlaying());
    EXPECT_TRUE(copy.mute());
    EXPECT_FLOAT_EQ(copy.volume(), 0.3f);
    EXPECT_FLOAT_EQ(copy.pitch(), 1.2f);
    EXPECT_EQ(copy.clip(), source->clip());

    AudioListener::SetPause(true);
    EXPECT_TRUE(AudioListener::pause());
}

}  // namespace
}  // namespace Vantor
