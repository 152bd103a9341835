// A level scene for the board benchmarks: the level with its element root and builder, the car
// templates in a pool, and a level section in a bare profile root.
#pragma once

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Assets/Scripts/Board/ElementVehicle.h"
#include "Assets/Scripts/Board/Level.h"
#include "Assets/Scripts/Board/ProfileLevel.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Builder/BuilderEditor.h"
#include "Runtime/Engine/Profile/ProfileUser.h"
#include "Vantor/Async/MainThread.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Frame/Loop/Player.h"
#include "Vantor/Frame/Time.h"

namespace BoardBench {

class Driver : public Vantor::Behaviour {
public:
    Level* level = nullptr;
    void Update() override {
        if (level != nullptr && !level->IsPaused()) level->UpdateLevel(Vantor::Time::deltaTime());
    }
};

// Columns of road, `columns` wide and `rows` tall, with a car looking up at every third row
// from row 1, until `cars` are placed.
inline BuilderSettings::Rows Board(int32_t columns, int32_t rows, int32_t cars) {
    BuilderSettings::Rows table(static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(columns), "env:Road|V"));
    int32_t placed = 0;
    for (int32_t r = 1; r + 1 < rows && placed < cars; r += 3) {
        for (int32_t x = 0; x < columns && placed < cars; ++x, ++placed) {
            table[static_cast<size_t>(r)][static_cast<size_t>(x)] = "env:Road|V obj:CarS|Up|F";
        }
    }
    return table;
}

// The board of `Board`, its first row of plain cars, behind it every other kind in turn: the
// special vehicles and the school bus in the car rows, a light, a walker, a stone, a lucky box,
// an arrow board and decor in the free row behind each two-cell car, in the last column a rail
// with a train held by a stone and a carriage behind it, and in the bottom rows a billboard on
// grass and a stage: its vehicle, stop target, destination and exit point. `elements` counts
// them all.
inline BuilderSettings::Rows Mixed(int32_t columns, int32_t rows, int32_t elements) {
    static const char* const cars[] = {"Csh|Up|F|0", "Amb|Up|F|30", "Mix|Up|F", "Rtr|Up|F", "Gas|Up|F",
                                       "FT|Up|F|600", "CarB_SB|Up|F", "Bld|Up|F", "CarB|Up|F"};
    static const char* const behind[] = {"Tral|Left", "Pdr|Right|N2", "Ema", "Lbx|Up|F|600", "AB|Left", "Bush_0"};
    BuilderSettings::Rows table(static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(columns), "env:Road|V"));
    auto cell = [&](int32_t x, int32_t y) -> std::string& { return table[static_cast<size_t>(y)][static_cast<size_t>(x)]; };
    int32_t placed = 0;
    // The rail: a stone at row 3 in front of a train reaching back from row 4.
    for (int32_t y = 0; y < rows; ++y) cell(columns - 1, y) = "env:Rail|V";
    cell(columns - 1, 3) += " obj:Ema";
    cell(columns - 1, 4) += " obj:Trn|Up|F";
    cell(columns - 1, 8) += " obj:Crg|Up";
    placed += 3;
    // The stage waits for the cars to go; the billboard stands on grass.
    cell(4, rows - 3) += " obj:StgV|Up|F";
    cell(4, rows - 6) += " obj:StgT";
    cell(6, rows - 6) += " obj:StgD";
    cell(0, rows - 7) += " obj:StgE|Right";
    for (int32_t y = rows - 3; y < rows; ++y)
        for (int32_t x = columns - 4; x < columns - 1; ++x) cell(x, y) = "env:Grass";
    cell(columns - 3, rows - 2) += " obj:BRD1|Up";
    placed += 5;
    std::size_t next = 0, after = 0;
    for (int32_t r = 1; r + 2 < rows && placed < elements; r += 3) {
        for (int32_t x = 0; x < columns - 1 && placed < elements; ++x) {
            const std::string kind = r == 1 ? "CarS|Up|F" : cars[next++ % std::size(cars)];
            cell(x, r) += " obj:" + kind;
            ++placed;
            const std::string code = kind.substr(0, kind.find('|'));
            const bool twoCells = code != "FT" && code != "CarB_SB" && code != "CarB";
            if (r > 1 && twoCells && placed < elements) {
                cell(x, r + 2) += std::string(" obj:") + behind[after++ % std::size(behind)];
                ++placed;
            }
        }
    }
    return table;
}

// The mean time per iteration as the figure, with its reference and their ratio.
inline void Report(benchmark::State& state, double spent, const char* figure, double target) {
    const double us = state.iterations() > 0 ? spent / static_cast<double>(state.iterations()) : 0.0;
    state.counters[figure] = us;
    state.counters["target_us"] = target;
    state.counters["ratio"] = us / target;
}

struct Scene {
    std::unique_ptr<VehicleTemplates::Pool> pool;
    std::shared_ptr<ProfileLevel> profile = std::make_shared<ProfileLevel>();
    Quorvik::Engine::ProfileUser<> user;
    Level* level = nullptr;
    Quorvik::Engine::BuilderEditor* builder = nullptr;

    Scene() {
        Vantor::Player::Reset();
        Vantor::MainThread::Bind();
        MoneyTypeExtension::Currencies();
        pool = std::make_unique<VehicleTemplates::Pool>();
        user.Init(Quorvik::Engine::StackLog::Empty(), "user", "name", "1.0.0", 1700000000, "", {profile});
        auto* object = Vantor::SceneObject::Create("Level");
        level = object->AddComponent<Level>();
        level->root = Vantor::SceneObject::Create("Elements", object->transform())->transform();
        builder = object->AddComponent<Quorvik::Engine::BuilderEditor>();
        object->AddComponent<Driver>()->level = level;
        Vantor::Player::Step(1);
    }
    ~Scene() {
        pool.reset();
        Vantor::Player::Reset();
    }
    // Decode, restart the level's section, build from the pool, attach and start.
    bool Build(const std::string& code) {
        auto board = BuilderSettings::LevelCode(code);
        if (!board) return false;
        profile->moveAttemptsMax = -1;
        profile->RestartLevelWithBuilder(board, true, false, nullptr);
        builder->RuntimeLoad(*pool, board.get());
        level->Runtime(profile.get());
        level->StartLevel();
        return true;
    }
    void Teardown() {
        level->Runtime(nullptr);
        builder->RuntimeUnload(*pool, nullptr);
    }
};

}  // namespace BoardBench
