#pragma once

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"
#include "Runtime/Engine/Builder/BuilderEditor.h"
#include "Runtime/Engine/Pools/IPool.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"
#include "Vantor/Physics/Ray.h"
#include "tests/Assets/Scripts/GameScene.h"

namespace GameTests {

// Runs the level's frame update in the frame's update phase, as the level manager does.
class LevelDriver : public Vantor::Behaviour {
public:
    Level* level = nullptr;
    void Update() override {
        if (level != nullptr && !level->IsPaused()) level->UpdateLevel(Vantor::Time::deltaTime());
    }
};

// A level scene on the virtual clock: the level with its element root and builder, the car
// templates in a pool, and a level section in a bare profile root holding only it.
class BoardKit {
public:
    GameScene scene;
    VehicleTemplates::Pool pool;
    std::shared_ptr<ProfileLevel> profile = std::make_shared<ProfileLevel>();
    Quorvik::Engine::ProfileUser<> user;
    Vantor::SceneObject* object = nullptr;
    Level* level = nullptr;
    Quorvik::Engine::BuilderEditor* builder = nullptr;
    std::shared_ptr<BuilderSettings::Builder> board;

    BoardKit() {
        user.Init(Quorvik::Engine::StackLog::Empty(), "user", "name", "1.0.0", 1700000000, "", {profile});
        object = Vantor::SceneObject::Create("Level");
        level = object->AddComponent<Level>();
        level->root = Vantor::SceneObject::Create("Elements", object->transform())->transform();
        builder = object->AddComponent<Quorvik::Engine::BuilderEditor>();
        object->AddComponent<LevelDriver>()->level = level;
    }
    ~BoardKit() {
        ProfileLevel::OnPlayableStateChanged.Clear();
        ProfileLevel::OnChangeAttempts.Clear();
        Level::OnWarningSent.Clear();
        ElementVehicle::OnAwayStart.Clear();
        ElementVehicle::collisionCoroutine = false;
    }
    BoardKit(const BoardKit&) = delete;
    BoardKit& operator=(const BoardKit&) = delete;

    // One character per cell, top row first: '#' grass, '.' road, '^' one-way road up, '=' rail,
    // '-' road across,
    // 'U' a car looking up (its tail is the cell below), 'D' a car looking down, 'T' a truck,
    // 'B' a bulldozer, 'G' a gas truck, all looking up with goal forward; 'u' a car on a rail
    // cell, 'r' a car on a road over rails.
    static BuilderSettings::Rows Rows(const std::vector<std::string>& lines) {
        BuilderSettings::Rows rows;
        for (const std::string& line : lines) {
            std::vector<std::string> row;
            for (char c : line) {
                switch (c) {
                    case '.': row.emplace_back("env:Road|V"); break;
                    case '-': row.emplace_back("env:Road|H"); break;
                    case '^': row.emplace_back("env:Road|V|Up"); break;
                    case '=': row.emplace_back("env:Rail|V"); break;
                    case 'U': row.emplace_back("env:Road|V obj:CarS|Up|F"); break;
                    case 'D': row.emplace_back("env:Road|V obj:CarS|Down|F"); break;
                    case 'T': row.emplace_back("env:Road|V obj:CarB|Up|F"); break;
                    case 'B': row.emplace_back("env:Road|V obj:Bld|Up|F"); break;
                    case 'G': row.emplace_back("env:Road|V obj:Gas|Up|F"); break;
                    case 'u': row.emplace_back("env:Rail|V obj:CarS|Up|F"); break;
                    case 'r': row.emplace_back("env:Road|RV obj:CarS|Up|F"); break;
                    default: row.emplace_back(""); break;
                }
            }
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // Builds, attaches and starts the board with the moves (lives 0) or lives.
    void Load(const std::vector<std::string>& lines, int32_t moves, int32_t lives = 0) {
        board = std::make_shared<BuilderSettings::Builder>();
        ASSERT_TRUE(BuilderSettings::TryLevel(Rows(lines), *board));
        Restart(moves, lives, true);
    }
    void Restart(int32_t moves, int32_t lives, bool clear) {
        level->Runtime(nullptr);
        builder->RuntimeUnload(pool, board.get());
        profile->moveAttemptsMax = moves;
        profile->livesAttemptsMax = lives;
        profile->isAttemptsModeLives = lives != 0;
        profile->RestartLevelWithBuilder(board, clear, false, nullptr);
        builder->RuntimeLoad(pool, board.get());
        level->Runtime(profile.get());
        level->StartLevel();
    }

    // The car whose head stands on the cell (column, row of the drawing).
    ElementVehicle* Car(int32_t x, int32_t y) const {
        for (const auto& entry : level->RuntimeElements()) {
            auto* car = dynamic_cast<ElementVehicle*>(entry.get());
            if (car != nullptr && car->builderLevelXY == Vantor::Vector2Int(x, y)) return car;
        }
        return nullptr;
    }
    static bool Tap(ElementVehicle* car) { return car != nullptr && car->ProcessTouch({}); }
    // A touch whose ray comes down onto the cell.
    bool Touch(int32_t x, int32_t y) const {
        const Vantor::Vector3 at = Level::Plane().PhysicalPosition({x, y});
        const Vantor::Ray ray(Vantor::Vector3(at.x, 10.0f, at.z), Vantor::Vector3(0.0f, -1.0f, 0.0f));
        return level->ProcessTouchBegin({Vantor::Vector2{}, ray, at});
    }
    static void Frames(int32_t count) { Vantor::Player::Step(count); }
    // Frames until the test holds, at most the limit; whether it held.
    template <typename Test>
    static bool Until(Test test, int32_t limit = 1200) {
        for (int32_t i = 0; i < limit; ++i) {
            if (test()) return true;
            Vantor::Player::Step(1);
        }
        return test();
    }
};

}  // namespace GameTests
