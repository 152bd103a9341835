/*
 * Loads curve assets from a fixture folder and checks the fields, defaults and links that come out
 * of them. The fixture registers the curve kinds, points the resource root at the folder and
 * collects warnings and errors in a list, so a test can judge both the loaded object and what was
 * logged. One test expects good assets to load silently; the other expects broken ones to give
 * null together with a message.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/Curves/Render/ColorCurve.h"
#include "Runtime/Engine/Curves/Render/CurveAssets.h"
#include "Runtime/Engine/Curves/CycleCurve.h"
#include "Runtime/Engine/Curves/InfinityCurve.h"
#include "Runtime/Engine/Curves/ScaleCurve.h"
#include "Runtime/Engine/Curves/SequenceCurve.h"
#include "Runtime/Engine/Curves/WaitCurve.h"
#include "Vantor/Debug/Debug.h"
#include "Vantor/Resources/Resources.h"

namespace Quorvik::Engine {
namespace {

using Direction = AbstractCurve::Direction;

class CurveAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(CurveAssets::Register());
        Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/curves");
        Vantor::Debug::SetConsoleWriter([](const std::string&) {});
        // The callback captures the fixture, so TearDown has to remove it before the fixture and
        // its list are destroyed.
        listener = Vantor::Debug::AddThreaded([this](const std::string& text, const std::string&, Vantor::LogType type) {
            if (type == Vantor::LogType::Error || type == Vantor::LogType::Warning) logged.push_back(text);
        });
    }
    void TearDown() override {
        Vantor::Debug::RemoveThreaded(listener);
        Vantor::Debug::SetConsoleWriter(nullptr);
        Vantor::Resources::SetRoot("");
    }
    uint64_t listener = 0;
    std::vector<std::string> logged;
};

TEST_F(CurveAssetsTest, KindsReadTheirAuthoredFields) {
    auto pop = Vantor::Resources::Load<ScaleCurve>("Curves/Pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->CurveType(), UniversalCurve::Type::TwoTimeAndTwoCurve);
    EXPECT_EQ(pop->Time(Direction::Forward), 0.5f);
    EXPECT_EQ(pop->Time(Direction::Backward), 0.25f);
    EXPECT_EQ(pop->forwardCurve.keys()[0].outTangent, 2.0f);
    EXPECT_EQ(pop->backwardCurve.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(pop->BeginScale(), Vantor::Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(pop->EndScale(), Vantor::Vector3(2, 2, 1));  // an absent component keeps its default

    auto fade = Vantor::Resources::Load<ColorCurve>("Curves/Fade");
    ASSERT_NE(fade, nullptr);
    EXPECT_EQ(fade->CurveType(), UniversalCurve::Type::TwoTime);
    EXPECT_EQ(fade->forwardTime, 1.0f);  // the default
    EXPECT_EQ(fade->color.mode(), Vantor::GradientMode::Fixed);
    EXPECT_EQ(fade->color.Evaluate(0.5f), Vantor::Color(0, 0, 1, 1));

    // Inner curves are shared assets, loaded by path.
    auto intro = Vantor::Resources::Load<SequenceCurve>("Curves/Intro");
    ASSERT_NE(intro, nullptr);
    ASSERT_EQ(intro->curves.size(), 3u);
    // Pointer equality: both entries must be the very object loaded above, not an equal copy.
    EXPECT_EQ(intro->curves[0], pop);
    EXPECT_EQ(intro->curves[2], pop);
    EXPECT_NE(std::dynamic_pointer_cast<WaitCurve>(intro->curves[1]), nullptr);
    // Pop runs forward for 0.5 s and appears twice, so the wait between them accounts for the
    // other 2 s.
    EXPECT_EQ(intro->Time(Direction::Forward), 3.0f);

    auto pulse = Vantor::Resources::Load<InfinityCurve>("Curves/Pulse");
    ASSERT_NE(pulse, nullptr);
    EXPECT_EQ(pulse->type, InfinityCurve::Type::PingPong);
    auto cycle = std::dynamic_pointer_cast<CycleCurve>(pulse->curve);
    ASSERT_NE(cycle, nullptr);
    EXPECT_EQ(cycle->cycles, 3);
    // Three cycles in 1.5 s mean an inner pass of 0.5 s.
    EXPECT_EQ(cycle->Time(Direction::Forward), 1.5f);
    EXPECT_TRUE(logged.empty());
}

TEST_F(CurveAssetsTest, BadFieldsAndSelfReferencesAreRefused) {
    for (const char* path : {"Curves/BadType", "Curves/BadTime", "Curves/Missing", "Curves/Loop"}) {
        // Emptied for each path, or a message from the previous asset would satisfy the check
        // below.
        logged.clear();
        EXPECT_EQ(Vantor::Resources::Load(path), nullptr) << path;
        EXPECT_FALSE(logged.empty()) << path;
    }
    // Registering again changes nothing.
    EXPECT_TRUE(CurveAssets::Register());
}

}  // namespace
}  // namespace Quorvik::Engine
