/*
 * Checks the log blocks that DateTest writes at lifecycle edges and in the frames after them. A
 * capture collects the log, the player is stepped by hand through creation, focus loss and pause,
 * and the reasons cut out of the captured texts are compared as one ordered list. The capture has
 * to exist before the component is added, or the first two reasons would be missed.
 */
#include "Runtime/Engine/Date/Global/DateTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Vantor/Core/SceneObject.h"
#include "Vantor/Frame/Loop/Player.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {
namespace {

// The reasons of the logged blocks, in order.
std::vector<std::string> Reasons(DevCapture& capture) {
    std::vector<std::string> reasons;
    for (const auto& text : capture.Texts()) {
        const std::string head = "[DateTest]:Reason:<";
        if (text.rfind(head, 0) != 0) continue;
        // The end is sought as `>` plus a newline, so inner marks survive:
        // `OnApplicationFocus:<False>>` before a newline yields `OnApplicationFocus:<False>`.
        reasons.push_back(text.substr(head.size(), text.find(">\n") - head.size()));
    }
    return reasons;
}

TEST(DateTestTest, LogsEachEdgeAndTheTwoFramesAfterCreationFocusAndPause) {
    Vantor::Player::Reset();
    DevCapture capture;
    auto* object = Vantor::SceneObject::Create("DateTest");
    object->AddComponent<DateTest>();
    // Three frames are stepped though only two are expected in the log, so a follow-up that ran on
    // too long would show.
    Vantor::Player::Step(3);
    Vantor::Player::Focus(false);
    Vantor::Player::Step(3);
    Vantor::Player::SetRunWhilePaused(true);  // frames go on behind the pause, as on a desktop
    Vantor::Player::Pause(true);
    Vantor::Player::Step(3);
    object->SetActive(false);
    EXPECT_EQ(Reasons(capture), (std::vector<std::string>{
                                    "Awake", "OnEnable", "Awake frame:<1>", "Awake frame:<2>",
                                    "OnApplicationFocus:<False>", "OnApplicationFocus:<False> frame:<1>",
                                    "OnApplicationFocus:<False> frame:<2>", "OnApplicationPause:<True>",
                                    "OnApplicationPause:<True> frame:<1>", "OnApplicationPause:<True> frame:<2>",
                                    "OnDisable"}));
    // Each block carries both sets of times.
    const std::string block = DateTest::Block("x");
    EXPECT_NE(block.find("\nEngine time:<"), std::string::npos);
    EXPECT_NE(block.find("> unscaled delta:<"), std::string::npos);
    EXPECT_NE(block.find("\nClock time:<"), std::string::npos);
    EXPECT_NE(block.find("> real:<"), std::string::npos);
    Vantor::Player::Reset();
}

}  // namespace
}  // namespace Quorvik::Engine
