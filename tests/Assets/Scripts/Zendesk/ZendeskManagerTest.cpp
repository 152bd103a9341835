/*
 * Runs the desk through a launcher scene and checks what it logs, whether it takes requests and
 * which ticket fields a request fills. The launch tests go through Load, which builds the scene,
 * steps the engine and hands back the desk the launcher has registered; they then judge it by its
 * log lines and LastFields. The last test needs no scene and feeds JSON straight to
 * ZendeskFields::Read.
 */
#include "tests/Runtime/Engine/Launcher/LaunchKit.h"

#include <string>

#include "Assets/Scripts/Zendesk/ZendeskManager.h"
#include "Runtime/Engine/Native/TrackNative.h"
#include "tests/Assets/Scripts/ScriptedAdjust.h"

namespace {

using namespace Quorvik::Engine;

// The desk with its record switched on, the way a bundle import would leave it.
class EnabledDesk : public ::ZendeskManager {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<EnabledDesk>(*this); }
    // The value returned and enableSdk are the same flag, so the desk's answer and the record it
    // logs can't disagree.
    bool Config(ConfigJson& value) override {
        value = ConfigJson();
        value.enableSdk = ZendeskSetup().Value();
        value.projectUrl = "https://desk.example";
        return value.enableSdk;
    }
};

class ZendeskManagerTest : public LaunchTests::LaunchFixture {
protected:
    template <typename Desk>
    Desk* Load() {
        Vantor::SceneManager::Register("Game", 1, [](Vantor::Scene) {
            auto* launcher = Vantor::SceneObject::Create("GameLauncher")->AddComponent<GameLauncher>();
            auto* parent = Vantor::SceneObject::Create("Managers");
            launcher->parentManagers = Vantor::Ref<Vantor::Transform>(parent->transform());
            Vantor::SceneObject::Create("Adjust", parent->transform())->AddComponent<GameTests::ScriptedAdjust>();
            Vantor::SceneObject::Create("Zendesk", parent->transform())->AddComponent<Desk>();
        });
        Vantor::SceneManager::LoadScene("Game");
        StepUntil([] { return GameLauncher::Manager<::ZendeskManager>() != nullptr; }, 120);
        // A condition that is never true makes this run to its full limit, so the launch stages
        // can log after the manager is registered.
        StepUntil([] { return false; }, 60);
        // Yields null if no desk was registered within the first limit or it isn't a Desk, so
        // callers assert on the pointer before using it.
        return dynamic_cast<Desk*>(GameLauncher::Manager<::ZendeskManager>());
    }
    static std::string Said(const std::string& text) { return "[ZendeskManager]:" + text; }
    // A line of the manager, under whichever class name it logs.
    bool Has(const std::string& text) {
        // Only the end of a line is compared, so the class name in front may differ. The size
        // check comes first because sizes are unsigned and the subtraction would wrap for a line
        // shorter than text.
        for (const auto& line : Logged())
            if (line.size() >= text.size() && line.compare(line.size() - text.size(), text.size(), text) == 0 &&
                line.find("]:") != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(ZendeskManagerTest, ByDefaultTheDeskSkipsItsLaunchAndTakesNoRequest) {
    auto* desk = Load<::ZendeskManager>();
    ASSERT_NE(desk, nullptr);
    EXPECT_TRUE(LoggedLine(Said(R"(Skip in mode<{"enableSdk":false,"projectUrl":"","appId":"","clientId":""}>)")));
    EXPECT_FALSE(desk->IsThirdLaunch());
    EXPECT_FALSE(desk->CanRequest());
    desk->OpenRequest("help");
    desk->OpenSupport("help");
    EXPECT_TRUE(desk->LastFields().empty());
}

TEST_F(ZendeskManagerTest, EnabledTheDeskLaunchesAndARequestFillsEveryConfiguredField) {
    auto* desk = Load<EnabledDesk>();
    ASSERT_NE(desk, nullptr);
    EXPECT_TRUE(Has(R"(:Third in mode<{"enableSdk":true,"projectUrl":"https://desk.example","appId":"","clientId":""}>>)"));
    EXPECT_TRUE(Has(":Complete ThirdManagerInit"));
    EXPECT_TRUE(Has(":Complete ThirdManagerExtra"));
    EXPECT_TRUE(desk->IsThirdLaunch());
    EXPECT_TRUE(desk->CanRequest());

    // Ids of 100 + i let a key show its field's index: index 7 is found under 107.
    for (size_t i = 0; i < ZendeskFields::Count; ++i) desk->fieldIds.ids[i] = static_cast<int64_t>(100 + i);
    desk->fieldIds.ids[2] = 0;  // a field whose id was refused is left out
    desk->OpenRequest("help");
    const auto& fields = desk->LastFields();
    EXPECT_EQ(fields.size(), ZendeskFields::Count - 1);
    EXPECT_EQ(fields.count(102), 0u);
    // No attribution id, installations service, advertising id or profile here.
    EXPECT_EQ(fields.at(100), "#####");
    EXPECT_EQ(fields.at(103), "#####");
    EXPECT_EQ(fields.at(104), "#####");
    EXPECT_EQ(fields.at(106), "0");
    EXPECT_EQ(fields.at(107).size(), std::string("2026-01-01T00:00:00.000Z").size());
    EXPECT_EQ(fields.at(107).back(), 'Z');
    EXPECT_EQ(fields.at(108).rfind("R=", 0), 0u);
}

TEST_F(ZendeskManagerTest, TicketFieldIdsAreNineDistinctNonzeroIdsAndABadOneIsLeftOut) {
    struct Case {
        const char* json;
        std::array<int64_t, ZendeskFields::Count> ids;
        size_t skipped;
    };
    // The second list gives five skips: the repeated 2, the 0, the text x, the number one past the
    // int64 maximum, and the absent ninth entry. A negative id such as -6 is kept. A skipped slot
    // holds 0 and later ids keep their positions, as 7 does at index 6.
    const Case cases[] = {
        {R"({"ids":["1","2","3","4","5","6","7","8","9223372036854775807"]})",
         {1, 2, 3, 4, 5, 6, 7, 8, 9223372036854775807}, 0},
        {R"({"ids":[1,2,2,0,"x","-6",7,"9223372036854775808"]})", {1, 2, 0, 0, 0, -6, 7, 0, 0}, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        ZendeskFields fields;
        std::string error;
        ASSERT_TRUE(ZendeskFields::Read(nlohmann::ordered_json::parse(c.json), fields, error)) << error;
        EXPECT_EQ(fields.ids, c.ids);
        EXPECT_EQ(fields.skipped.size(), c.skipped);
    }
    ZendeskFields fields;
    std::string error;
    EXPECT_FALSE(ZendeskFields::Read(nlohmann::ordered_json::parse("[1,2]"), fields, error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
