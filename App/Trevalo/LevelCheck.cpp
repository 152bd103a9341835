#include "App/Trevalo/LevelCheck.h"

#include <chrono>
#include <set>
#include <sstream>
#include <thread>
#include <utility>

#include "App/Trevalo/Options.h"
#include "App/Trevalo/PlayBoard.h"
#include "App/Trevalo/Program.h"
#include "Assets/Scripts/Board/Settings/ElementType.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/Settings/ProgressSettings.h"
#include "Assets/Scripts/GUI/GUIProfileLayer.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Runtime/Engine/Builder/BuilderEditor.h"
#include "Runtime/Engine/GUI/GUIScreen.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Runtime/Engine/Values/StackLog.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Frame/VirtualClock.h"
#include "Vantor/Physics/Ray.h"

namespace Trevalo {
namespace {

using Quorvik::Engine::IPool;
using State = ProfileLevel::PlayableState;

constexpr int32_t FramesPerSecond = 60;  // the checker's virtual clock
constexpr int32_t LaunchFrames = 60 * FramesPerSecond;
constexpr std::size_t CarLimit = 64;  // the set of cars gone is a 64-bit mask

// Runs the level's frames and fixed steps as the level manager does while a level plays.
class Driver : public Vantor::Behaviour {
public:
    ::Level* level = nullptr;
    void Update() override {
        if (level != nullptr && !level->IsPaused()) level->UpdateLevel(Vantor::Time::deltaTime());
    }
    void FixedUpdate() override {
        if (level != nullptr && !level->IsPaused()) level->FixedLevel(Vantor::Time::fixedDeltaTime());
    }
};

// The headless board of one level: the level with its element root and builder, over the pool
// service's car templates, and its level section in a bare profile root holding only it.
class Board {
public:
    explicit Board(const LevelCheck::Level& setup) : setup(setup) {
        root.Init(Quorvik::Engine::StackLog::Empty(), "checker", "checker", "1.0.0", 1700000000, "", {profile});
        object = Vantor::SceneObject::Create("LevelCheck");
        level = object->AddComponent<::Level>();
        level->root = Vantor::Ref<Vantor::Transform>(Vantor::SceneObject::Create("Elements", object->transform())->transform());
        builder = object->AddComponent<Quorvik::Engine::BuilderEditor>();
        object->AddComponent<Driver>()->level = level;
        for (const auto& element : setup.board->elements) {
            if (ElementTypeExtension::IsCar(element.element)) cars.push_back({element.levelX, element.levelY, element.uid});
            timed = timed || LevelCheck::Timed(element.element);
        }
    }
    ~Board() {
        level->Runtime(nullptr);
        builder->RuntimeUnload(IPool::Global(), setup.board.get());
        Vantor::Object::Destroy(object);
        Vantor::Player::Step(1);
    }
    Board(const Board&) = delete;
    Board& operator=(const Board&) = delete;

    struct Car {
        int32_t x, y, uid;
    };

    // The board as the level starts: built afresh, attached and started.
    void Restart() {
        level->Runtime(nullptr);
        builder->RuntimeUnload(IPool::Global(), setup.board.get());
        profile->moveAttemptsMax = setup.moves;
        profile->livesAttemptsMax = setup.lives;
        profile->isAttemptsModeLives = setup.lives != 0;
        profile->RestartLevelWithBuilder(setup.board, true, false, nullptr);
        builder->RuntimeLoad(IPool::Global(), setup.board.get());
        level->Runtime(profile.get());
        level->StartLevel();
        Settle();  // trains leave or stop by themselves first
    }

    // Frames until nothing on the board drives and, once no car is left to tap, until the
    // board's timed elements have ended the level. On a timed board a car passing on its way out
    // may still meet a light or a walker: until every drive has ended.
    void Settle() {
        for (int32_t frame = 0;
             frame < LevelCheck::SettleFrames && (PlayBoard::Driving(*level, !timed) || PlayBoard::PlaysOn(*level)); ++frame)
            Vantor::Player::Step(1);
    }

    // The frames of the wait, then a touch whose ray comes down onto the car's cell, then frames
    // until the car's move has started (vehicles that count moves hear it) and the board settles.
    void Tap(const Car& car, int32_t waitFrames) {
        Vantor::Player::Step(waitFrames);
        const Vantor::Vector3 at = ::Level::Plane().PhysicalPosition({car.x, car.y});
        const Vantor::Ray ray(Vantor::Vector3(at.x, 10.0f, at.z), Vantor::Vector3(0.0f, -1.0f, 0.0f));
        const int32_t moves = level->CarMovesStarted();
        if (!level->ProcessTouchBegin({Vantor::Vector2{}, ray, at})) return;
        auto starting = [&] { return level->CarMovesStarted() == moves && PlayBoard::Driving(*level); };
        for (int32_t frame = 0; frame < LevelCheck::SettleFrames && starting(); ++frame) Vantor::Player::Step(1);
        Settle();
    }

    uint64_t Gone() const {
        uint64_t gone = 0;
        for (std::size_t i = 0; i < cars.size(); ++i) {
            ProfileElement* element = nullptr;
            if (profile->ElementLevel(cars[i].uid, element) && !element->Live()) gone |= uint64_t{1} << i;
        }
        return gone;
    }
    // A collected lucky box is paid at once, as its popup would.
    State Playable() const {
        if (profile->GetPlayableState() == State::LuckyBoxPendingReward) {
            profile->RewardLuckyBox(Quorvik::Engine::CostValue());
            profile->CheckPlayable(false);
        }
        return profile->GetPlayableState();
    }
    // What is left to spend: lives in a lives level, else moves.
    int32_t Attempts() const {
        return profile->IsAttemptsModeLives() ? profile->LivesAttemptsLeft() : profile->MoveAttemptsLeft();
    }
    // What a tap costs by itself: a move in a limited moves level, nothing otherwise.
    int32_t TapCost() const { return !profile->IsAttemptsModeLives() && setup.moves >= 0 ? 1 : 0; }

    std::vector<Car> cars;
    bool timed = false;

private:
    const LevelCheck::Level& setup;
    std::shared_ptr<ProfileLevel> profile = std::make_shared<ProfileLevel>();
    Quorvik::Engine::ProfileUser<> root;
    Vantor::SceneObject* object = nullptr;
    ::Level* level = nullptr;
    Quorvik::Engine::BuilderEditor* builder = nullptr;
};

// Depth first over the sets of cars gone with the attempts left. A win clears every car, one tap
// each, so the first order found is also one of the shortest.
class Search {
public:
    struct Action {
        std::size_t car;
        int32_t wait;  // steps of the clock before the tap
    };

    explicit Search(Board& board) : board(board) {}

    // A board without cars may be won by its timed elements alone.
    bool Run() {
        board.Restart();
        return board.Playable() == State::Completed || Visit(0, board.Attempts(), true);
    }

    std::vector<Action> path;
    int32_t played = 0;
    bool exhausted = false;

private:
    void Replay() {
        board.Restart();
        for (const Action& action : path) Play(action);
    }
    void Play(const Action& action) {
        board.Tap(board.cars[action.car],
                  static_cast<int32_t>(action.wait * LevelCheck::WaitStep * FramesPerSecond));
        ++played;
    }

    // `ready`: the board already stands where the path leads, with no attempt spent beside it.
    bool Visit(uint64_t gone, int32_t attempts, bool ready) {
        if (dead.count({gone, attempts}) != 0) return false;
        if (!ready) Replay();
        bool fresh = true;  // no attempt spent on this board beyond the path
        const int32_t waits = board.timed ? LevelCheck::WaitSteps : 0;
        for (std::size_t car = 0; car < board.cars.size(); ++car) {
            if ((gone >> car) & 1u) continue;
            for (int32_t wait = 0; wait <= waits; ++wait) {
                if (played > LevelCheck::TapLimit) {
                    exhausted = true;
                    return false;
                }
                const bool clean = fresh;
                int32_t before = board.Attempts();
                Play({car, wait});
                State state = board.Playable();
                // Blocked taps tried before may have used up the attempts: once more on a fresh board.
                bool replayed = false;
                if (state == State::Defeated && !fresh) {
                    Replay();
                    before = board.Attempts();
                    Play({car, wait});
                    state = board.Playable();
                    replayed = true;
                }
                if (state == State::Completed) {
                    path.push_back({car, wait});
                    return true;
                }
                // Only a tap that cost more than itself or lost the level may go better later.
                const bool costly = state == State::Defeated || before - board.Attempts() > board.TapCost();
                const uint64_t now = board.Gone();
                if (state == State::Defeated) {
                    Replay();
                    fresh = true;
                    continue;
                }
                if (now == gone) {
                    fresh = false;  // blocked: the same board, an attempt spent, whenever tapped
                    break;
                }
                path.push_back({car, wait});
                if (Visit(now, board.Attempts(), clean || replayed)) return true;
                path.pop_back();
                if (exhausted) return false;
                Replay();
                fresh = true;
                if (!costly) break;
            }
        }
        dead.insert({gone, attempts});
        return false;
    }

    Board& board;
    std::set<std::pair<uint64_t, int32_t>> dead;
};

// The launched game goes on into its first screen by itself, reading the profile on worker
// threads (wall-clock time); boards are built once it stands there, so its own level unloading
// never takes a checked board with it.
void AwaitGame() {
    auto standing = [] {
        GUIProfileLayer* flow = GUIProfileLayer::Instance();
        Quorvik::Engine::GUIScreen* screen = nullptr;
        return flow == nullptr || (!flow->InTransition() && Quorvik::Engine::GUIScreen::Active(screen) &&
                                   !screen->InTransition() && screen->IsOpen());
    };
    // A guard only, wide enough that no load reaches it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
    while (!standing() && !Vantor::Player::stopped() && std::chrono::steady_clock::now() < deadline) {
        Vantor::Player::Step(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

}  // namespace

LevelCheck::Result LevelCheck::Check(const Level& level) {
    Result result;
    if (!level.board) {
        result.failure = "its code does not read";
        return result;
    }
    if (level.lives > 0 && level.moves < 0) {
        result.failure = "a lives level with negative moves can never be lost";
        return result;
    }
    Board board(level);
    if (board.cars.size() > CarLimit) {
        result.failure = "more than " + std::to_string(CarLimit) + " cars";
        return result;
    }
    Search search(board);
    if (!search.Run()) {
        result.failure = search.exhausted ? "no win found within " + std::to_string(TapLimit) + " taps"
                                          : "no tap order wins it";
        return result;
    }
    result.won = true;
    for (const Search::Action& action : search.path) {
        result.taps.push_back({board.cars[action.car].x, board.cars[action.car].y});
        result.waits.push_back(static_cast<float>(action.wait) * WaitStep);
    }
    return result;
}

std::vector<LevelCheck::Level> LevelCheck::Shipped() {
    std::vector<Level> levels;
    for (const auto& row : ProgressSettings::ValueProgressLevel()) {
        for (std::size_t stage = 0; stage < row.builder.size(); ++stage) {
            Level level;
            level.name = "level " + std::to_string(row.number) + " <" + row.builder[stage] + ">";
            level.board = ProgressSettings::LevelBuilder(row.builder[stage]);
            level.moves = row.turns;
            level.lives = row.lives;
            levels.push_back(std::move(level));
        }
        if (row.builder.empty()) levels.push_back({"level " + std::to_string(row.number) + " <>", nullptr, 0, 0});
    }
    // Every hard-mode row with its own turns: a row that comes back past the track's end plays
    // the same board and turns.
    for (const auto& [type, track] : {std::pair{LevelType::HardmodeBasic, "basic"}, std::pair{LevelType::HardmodeSuper, "super"}}) {
        for (const auto& row : MigrateSetting::LevelsHard(type)) {
            Level level;
            level.name = std::string("hardmode ") + track + " " + std::to_string(row.number) + " <" + row.levelBuilder + ">";
            if (!row.levelBuilder.empty()) level.board = ProgressSettings::LevelBuilder(row.levelBuilder);
            level.moves = row.levelTurns;
            level.lives = row.levelLives;
            levels.push_back(std::move(level));
        }
    }
    return levels;
}

bool LevelCheck::Timed(ElementType type) {
    switch (type) {
        case ElementType::Light:
        case ElementType::Pedestrian: return true;
        default: return false;
    }
}

std::string LevelCheck::Format(const Result& result) {
    if (!result.won) return "fails: " + result.failure;
    std::ostringstream text;
    text << "taps " << result.taps.size() << ":";
    for (std::size_t i = 0; i < result.taps.size(); ++i) {
        text << (i == 0 ? " " : ", ");
        if (i < result.waits.size() && result.waits[i] > 0.0f) text << "wait " << result.waits[i] << ", ";
        text << result.taps[i].x << " " << result.taps[i].y;
    }
    return text.str();
}

int LevelCheck::Report(const std::vector<Level>& levels, std::ostream& out) {
    int32_t failed = 0;
    AwaitGame();
    for (const Level& level : levels) {
        if (Program::Interrupted()) return 1;
        const Result result = Check(level);
        if (!result.won) ++failed;
        out << level.name << " " << Format(result) << std::endl;
    }
    if (failed == 0) out << "Every level checks: " << levels.size() << "\n";
    else out << "Levels failing: " << failed << "\n";
    return failed == 0 && !levels.empty() ? 0 : 1;
}

int LevelCheck::Run(const Options& options, std::ostream& out) {
    Program::Boot(options, std::make_shared<Vantor::VirtualClock>(1.0 / FramesPerSecond));
    int status = 1;
    if (Program::LaunchGame(LaunchFrames)) status = Report(Shipped(), out);
    else out << "The game did not launch\n";
    Vantor::Player::Quit(0);
    Program::Shutdown(status);
    return status;
}

}  // namespace Trevalo
