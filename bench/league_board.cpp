// The league board's two hot paths on a board of 100 users (the player and 99 bots):
// - a minute-boundary profile update in which every bot gains by play time (each bot's row found
//   again, every entry replaced, the board sorted once); target under 500 microseconds;
// - filling the board's list of 102 preset rows (dividers included), as the leaderboard tab does
//   on every show; target under 3 milliseconds.
// Each prints its figure, the target and their ratio.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Assets/Scripts/Features/BotsSettings.h"
#include "Assets/Scripts/Features/ProfileLeaderboard.h"
#include "Assets/Scripts/GUI/GUILeaderBoard.h"
#include "Assets/Scripts/GUI/GUILeaderBoardItem.h"
#include "Assets/Scripts/GameSettings.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Assets/Scripts/Profile/ProfileStatistics.h"
#include "Runtime/Engine/App/App.h"
#include "Runtime/Engine/App/Global/AppScene.h"
#include "Runtime/Engine/Database/AppDatabase.h"
#include "Runtime/Engine/Date/DateUtils.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Setting/SettingGlobal.h"
#include "Runtime/Engine/Sheet/SheetTable.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/SceneManager.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Templates.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Prefs/Prefs.h"
#include "Vantor/Resources/Resources.h"
#include "Vantor/UI/CanvasGroup.h"
#include "Vantor/UI/ScrollRect.h"

namespace {

using namespace Quorvik::Engine;
using namespace std::chrono_literals;

constexpr int32_t Users = 100;
constexpr double UpdateTarget = 500.0;  // microseconds
constexpr double FillTarget = 3000.0;   // microseconds

// The settings over the league fixtures, with 99 bots that each gain 1 a minute.
class Scene {
public:
    // Builds the world both benchmarks run in. The order matters in places: the fixture root is
    // set before the scene launches, and the bots are imported once the start-up frames have run.
    Scene() {
        // The process id in the name keeps two runs at the same time from sharing one prefs file.
        // The path is kept so that the destructor can delete the file.
        prefs = std::filesystem::temp_directory_path() / ("bench-league-" + std::to_string(::getpid()) + ".db");
        Vantor::Prefs::Open(prefs.string());
        GameSettings::RegisterTypes();
        MoneyTypeExtension::Currencies();
        SettingGlobal::RegisterTypes();
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        Vantor::Resources::SetRoot(std::string(TREVALO_FIXTURES) + "/league/Resources");
        Vantor::Resources::UnloadAll();
        // Stands in for a prefab: the factory builds a fresh object carrying the settings
        // component whenever this name is instantiated.
        Vantor::Templates::Register("Globals/SettingGlobal", [] {
            auto* object = Vantor::SceneObject::Create("SettingGlobal");
            object->AddComponent<SettingGlobal>();
            return object;
        });
        // The database has to be set first, because launching the scene dereferences it.
        App::SetDatabase(AppDatabase::Launch(App::Platform()));
        App::SetScene(App::AppScene::Launch(*App::Database()));
        Vantor::Player::Step(3);
        // One line of twelve columns for each bot, numbered 1 to 99; bot 7 reads
        // "7,0,0,0,1,1,0,0,0,0,0,0". The numbers must match the user ids that Board() hands out,
        // since a bot's row is found again by its id.
        std::string sheet = "BOTS\nUSERS\n";
        for (int32_t i = 1; i < Users; ++i) sheet += std::to_string(i) + ",0,0,0,1,1,0,0,0,0,0,0\n";
        sheet += "NAMES\nAnn,Bo,Cy\nBOTS\n";
        // If the setting is not found, nothing is imported here. The constructor does not report
        // that; Ready() is how a caller finds out.
        BotsSettings* bots = nullptr;
        if (SettingGlobal::Is<BotsSettings>(bots) && bots)
            bots->ImportSheet(*SheetTable::New("Bench", 11, std::nullopt,
                                               TableArray::New(sheet, TableType::Separator::Comma, TableType::Warp::Line,
                                                               TableType::Version::PlusMinus)));
        // Comes after the import, so that bot data cached earlier does not hide the new rows.
        BotsSettings::ClearCache();
    }
    // Takes things down in the opposite order to the launch: the scene goes before the database it
    // was launched on, and the prefs are closed before their file is removed.
    ~Scene() {
        Vantor::Player::Reset();
        App::SetScene(nullptr);
        App::SetDatabase(nullptr);
        Vantor::Resources::UnloadAll();
        Vantor::Prefs::Close();
        std::filesystem::remove(prefs);
    }
    // The player is one of the 100 users and has no bot row, hence 99.
    bool Ready() const { return BotsSettings::Bots().size() == static_cast<std::size_t>(Users - 1); }

private:
    std::filesystem::path prefs;
};

// Bots start with their own number as score, from 1 to 99, and the player with 50, level with bot
// 50. The player therefore sits mid-board, and bot 1 starts with the lowest score, which the
// minute benchmark relies on for its check.
std::shared_ptr<ScoreTournament> Board() {
    ScoreBoard::UserList users;
    users.push_back(ScoreBoardUser::New("Bronze", 0s, "player", "Player", "", 50));
    for (int32_t i = 1; i < Users; ++i)
        users.push_back(ScoreBoardUser::New("Bronze", 0s, std::to_string(i), "Bot " + std::to_string(i), "", i));
    ScoreBoard::RewardList rewards;
    // Gives six rewards, at places 1, 6, 11, 16, 21 and 26, worth 99, 94, 89, 84, 79 and 74 coins.
    for (int32_t place = 1; place <= 30; place += 5)
        rewards.push_back(ScoreBoardReward::New(place, CostValue::New({MoneyValue::New(MoneyType::Coins, 100 - place)})));
    // The middle value is 876,000 hours, a hundred years of 365 days.
    const TimeTable active(TimeSpan::zero(), std::chrono::hours(24 * 365 * 100), TimeSpan::zero());
    return std::make_shared<ScoreTournament>("Bronze", 0s, active, "player", std::move(users), std::move(rewards), true);
}

// Figure and target must both be in microseconds. The name becomes the counter's label, and a
// ratio under 1 meets the target: 250 against 500 gives 0.5.
void Report(benchmark::State& state, double figure, double target, const char* name) {
    state.counters[name] = figure;
    state.counters["target_us"] = target;
    state.counters["ratio_to_target"] = figure / target;
}

void BM_LeagueMinuteUpdate(benchmark::State& state) {
    // Declared first so that it is destroyed last, after the profile objects that were made while
    // its settings were in place.
    Scene scene;
    if (!scene.Ready()) {
        state.SkipWithError("the bot rows did not import");
        return;
    }
    StackLog log;
    auto statistics = ProfileStatistics::New(log, std::chrono::seconds(1700000000), 10);
    auto league = ProfileLeaderboard::New(log, nullptr);
    ProfileUser<void> user;
    user.Init(log, "player", "Player", "1.0.0", 1700000000, "", {statistics, league});
    user.Load(nullptr);
    // Set after Load, so that loading without saved data cannot replace the prepared board.
    league->leaderBoard = Board();
    const DateTime date = DateUtils::ExtUnixTimestamp(1700000000);
    double elapsed = 0.0;
    for (auto _ : state) {
        // The clock is read around the update inside each iteration, and the sum is averaged
        // later, so the loop's own bookkeeping stays out of the figure.
        const auto begin = std::chrono::steady_clock::now();
        user.UpdateOnline(date, 60s);
        elapsed += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    }
    ScoreBoard::Leader bot;
    // Bot 1 starts at 1 and should gain 1 per iteration, so after 500 iterations its score must be
    // at least 501. Without this check, an update that left the bots alone would pass as a very
    // fast one. The score is read only if the user was found.
    if (!league->leaderBoard->User("1", bot) || std::get<2>(bot)->Score() < 1 + static_cast<int64_t>(state.iterations()))
        state.SkipWithError("the bots did not gain every minute");
    Report(state, elapsed / static_cast<double>(state.iterations()), UpdateTarget, "update_us");
}
BENCHMARK(BM_LeagueMinuteUpdate)->Unit(benchmark::kMicrosecond);

// Times refilling rows that already exist: the row objects and their texts are all built before
// the loop, so creating them is not part of the figure.
void BM_LeagueListFill(benchmark::State& state) {
    Scene scene;
    Vantor::SceneManager::SetActiveScene(Vantor::SceneManager::CreateScene("UI"));
    auto* object = Vantor::SceneObject::Create<Vantor::RectTransform>("LeaderBoard");
    auto* scroll = object->AddComponent<Vantor::ScrollRect>();
    auto* content = Vantor::SceneObject::Create<Vantor::RectTransform>("Content", object->transform());
    scroll->content = Vantor::Ref<Vantor::RectTransform>(content->GetComponent<Vantor::RectTransform>());
    // Makes a child object with a text component under the given row and returns a reference to
    // it, ready to be put in one of the row's fields.
    const auto text = [](const char* name, Vantor::SceneObject* parent) {
        return Vantor::Ref<GUIText>(Vantor::SceneObject::Create<Vantor::RectTransform>(name, parent->transform())->AddComponent<GUIText>());
    };
    // 102 rows: one for each of the 100 users and two for the dividers.
    for (int32_t i = 0; i < Users + 2; ++i) {
        auto* rowObject = Vantor::SceneObject::Create<Vantor::RectTransform>("Row", content->transform());
        rowObject->AddComponent<Vantor::CanvasGroup>();
        // Stacks the rows downwards at 100 units each, so row 5 lies at -500.
        rowObject->transform()->SetLocalPosition({0.0f, -100.0f * static_cast<float>(i), 0.0f});
        auto* row = rowObject->AddComponent<GUILeaderBoardItem>();
        row->textRank = text("Rank", rowObject);
        row->textName = text("Name", rowObject);
        row->textScore = text("Score", rowObject);
        row->textReward = text("Reward", rowObject);
    }
    auto* list = object->AddComponent<GUILeaderBoard>();
    // Called by hand, as no editor serializes this scene.
    list->OnEditorBeforeSerialize();
    Vantor::Player::Step(2);
    const auto board = Board();
    double elapsed = 0.0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        // The same board is passed each time, so from the second iteration on the rows are filled
        // again with what they already hold.
        list->Prepare(board, nullptr);
        elapsed += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - begin).count();
    }
    // Checks the result of the last fill: with no row found for the player, the list was not
    // filled as intended and the time means nothing.
    if (list->scrollItem.get() == nullptr) state.SkipWithError("no row shows the player");
    Report(state, elapsed / static_cast<double>(state.iterations()), FillTarget, "fill_us");
}
BENCHMARK(BM_LeagueListFill)->Unit(benchmark::kMicrosecond);

}  // namespace
