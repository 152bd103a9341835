#include <gtest/gtest.h>

#include "Runtime/Engine/Json/JsonUtils.h"
#include "Runtime/Engine/Mode/ModeAsset.h"
#include "Runtime/Engine/Mode/ModeGame.h"
#include "Runtime/Engine/Mode/ModeUtils.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "tests/Runtime/Engine/Dev/DevCapture.h"

namespace Quorvik::Engine {
namespace {

class ModeGameTest : public ::testing::Test {
protected:
    void SetUp() override { capture = std::make_unique<DevCapture>(); }
    void TearDown() override { capture.reset(); }
    bool Logged(const std::string& text) {
        Vantor::MainThread::Drain();
        const auto lines = capture->Texts();
        return std::find(lines.begin(), lines.end(), text) != lines.end();
    }
    std::unique_ptr<DevCapture> capture;
};

// Maps for 2.0.0 and 1.0.0 (given out of order), the older one with A, B, C.
ModeGame Table() {
    return ModeGame({{Version(2, 0, 0), {{"X", 7, "x"}}},
                     {Version(1, 0, 0), {{"A", 1, "a"}, {"B", 2, "b"}, {"C", 3, "c"}}}});
}

TEST_F(ModeGameTest, VersionsPickTheirMaps) {
    const ModeGame game = Table();
    struct Case {
        const char* version;
        int32_t major;
    };
    for (const Case& c : {Case{"0.9", 1}, Case{"1.5", 1}, Case{"2.0.0", 2}, Case{"7.1", 2}, Case{"not a version", 2}}) {
        SCOPED_TRACE(c.version);
        const ModeMap* map = nullptr;
        EXPECT_TRUE(game.TryVersion(c.version, map));
        EXPECT_EQ(map->Version(), Version(c.major, 0, 0));
    }
    const ModeMap* map = nullptr;
    EXPECT_FALSE(ModeGame::Empty()->TryVersion("1.0", map));
    EXPECT_TRUE(map->Values().empty());
    EXPECT_EQ(ModeGame::Empty()->RandomValue("1.0").Category(), "");
}

TEST_F(ModeGameTest, CategoriesAndTheirNext) {
    const ModeGame game = Table();
    const ModeMap* map = nullptr;
    ASSERT_TRUE(game.TryVersion("1.0", map));
    EXPECT_EQ(map->Category("B").Mode(), 2);
    EXPECT_FALSE(Logged("[ModeMap]:Check types for category <D>"));
    EXPECT_EQ(map->Category("D").Category(), "C");
    EXPECT_TRUE(Logged("[ModeMap]:Check types for category <D>"));
    EXPECT_EQ(map->Category("C").Next().Category(), "A");
    EXPECT_EQ(map->Category("A").Next().Category(), "B");
    EXPECT_EQ(game.ActualValue("1.2", "B").Cohort(), "b");

    // The empty category finds a blank one; a map without values finds nothing.
    ModeMap blank(Version(1, 0), {{"A", 1, ""}, {" ", 9, ""}});
    EXPECT_EQ(blank.Category("").Mode(), 9);
    EXPECT_EQ(blank.Category("").Category(), "");
    const std::string drawn = map->Random().Category();
    EXPECT_TRUE(drawn == "A" || drawn == "B" || drawn == "C");
    ModeMap none(Version(1, 0), {});
    EXPECT_EQ(none.Random().Mode(), 0);
    EXPECT_EQ(none.Next([](const ModeValue&) { return true; }).Category(), "");
}

TEST_F(ModeGameTest, RequestTextAndRecords) {
    std::string json;
    ASSERT_TRUE(StringExtension::ExtTryDecodeBase64(
        "", json) == false);  // the codec's empty case, for contrast below
    const std::string request = ModeUtils::EncodeRequest("com.a.b", "u1", "1.2.3", {"A", "B"});
    EXPECT_EQ(request, StringExtension::ExtEncodeUrlBase64(
                           R"({"package":"com.a.b","uid":"u1","version":"1.2.3","categories":["A","B"]})"));

    App::SetInfo(App::AppInfo(App::Platform()));
    ModeAsset asset;
    asset.uid = "kept";
    EXPECT_EQ(asset.Request(), ModeUtils::EncodeRequest(App::Info().Bundle(), "kept", App::Info().Version(), {}));
    EXPECT_EQ(asset.request, asset.Request());
    App::SetInfo(App::AppInfo());

    // A mode table reads into its records; a member missing makes it invalid.
    auto table = JsonClass<void>::New<ModeUtils::DataModeGame>(
        JsonValue(R"({"versions":[{"version":"1.0","categories":[{"category":"A","mode":4,"cohort":"c"}]}]})"));
    ASSERT_TRUE(table->IsValid());
    EXPECT_EQ(table->versions[0]->categories[0]->mode, 4);
    EXPECT_FALSE(JsonClass<void>::New<ModeUtils::DataModeValue>(JsonValue(R"({"category":"A","mode":4})"))->IsValid());
}

}  // namespace
}  // namespace Quorvik::Engine
