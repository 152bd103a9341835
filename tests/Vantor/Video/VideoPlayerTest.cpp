/*
 * Checks the state changes, call log and error event of a video player component. The fixture
 * makes a fresh player for each test and collects error messages through its event, so a test
 * drives the player and then compares its flags, its recorded calls and those errors.
 */
#include "Vantor/Video/VideoPlayer.h"

#include <gtest/gtest.h>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"

namespace Vantor {
namespace {

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Player::Reset();
        player = SceneObject::Create("video")->AddComponent<VideoPlayer>();
        // The handler captures the fixture and writes to its errors list, so it relies on the
        // fixture being alive whenever the player raises an error.
        player->errorReceived.Add([this](VideoPlayer* source, const std::string& message) {
            EXPECT_EQ(source, player);
            errors.push_back(message);
        });
    }
    void TearDown() override { Player::Reset(); }
    VideoPlayer* player = nullptr;
    std::vector<std::string> errors;
};

TEST_F(VideoPlayerTest, MovesThroughItsStates) {
    auto clip = std::make_shared<VideoClip>();
    clip->name = "intro";
    player->SetClip(clip);
    player->Play();
    EXPECT_TRUE(player->isPrepared());
    EXPECT_TRUE(player->isPlaying());
    player->Pause();
    EXPECT_TRUE(player->isPaused());
    EXPECT_FALSE(player->isPlaying());
    player->Play();
    EXPECT_FALSE(player->isPaused());
    player->Stop();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    // The first Play finds the player unprepared and records a Prepare after itself. The second
    // follows a Pause, with the player still prepared, so it adds just Play.
    EXPECT_EQ(player->Calls(), (std::vector<std::string>{"Play", "Prepare", "Pause", "Play", "Stop"}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(VideoPlayerTest, WithoutASourcePreparingRaisesTheErrorEvent) {
    // A URL of blanks counts as no source. Prepare and Play each raise one error, hence two, and
    // neither changes the state.
    player->SetUrl("  ");
    player->Prepare();
    player->Play();
    EXPECT_FALSE(player->isPrepared());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(errors.size(), 2u);
    player->SetUrl("file:///videos/a.mp4");
    EXPECT_EQ(player->source(), VideoSource::Url);
    player->Prepare();
    EXPECT_TRUE(player->isPrepared());
    player->RaiseError("decoder failed");
    EXPECT_EQ(errors.back(), "decoder failed");
}

}  // namespace
}  // namespace Vantor
