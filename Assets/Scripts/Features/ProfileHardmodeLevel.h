#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Assets/Scripts/Board/Kinds/LevelType.h"
#include "Assets/Scripts/Features/HardmodeSettings.h"
#include "Assets/Scripts/Profile/DataTrevalo.h"
#include "Assets/Scripts/Profile/Settings/MigrateSetting.h"
#include "Runtime/Engine/Profile/ProfileItem.h"
#include "Runtime/Engine/Values/CostValue.h"
#include "Vantor/Events/Event.h"

// One level of a hard-mode track: its definition from the imported rows, its number within the
// track and whether it is bought and won. Its section decides whether it may be opened.
class ProfileHardmodeLevel : public Quorvik::Engine::ProfileItem {
public:
    using List = std::vector<std::shared_ptr<ProfileHardmodeLevel>>;

    static inline Vantor::Event<ProfileHardmodeLevel*> OnOpen;
    static inline Vantor::Event<ProfileHardmodeLevel*> OnPass;

    ProfileHardmodeLevel() = default;
    ProfileHardmodeLevel(MigrateSetting::Level setup, int32_t number, LevelType type, bool open, bool pass)
        : setup(std::move(setup)), number(number), type(type), open(open), pass(pass) {}

    // The window of numbers number .. number + PackSize - 1 (repeating the rows past their end),
    // each with the state of the first saved record of its number.
    static List New(int32_t number, LevelType type, const DataList<DataHardmodeLevel>* data);
    // One level per imported row; the state comes from the saved records, or, without them and
    // with legacy records, from those.
    static List New(const std::vector<MigrateSetting::LevelSetup>& settings, LevelType type,
                    const DataList<DataHardmodeLevel>* data, const DataList<DataQuestLevel>* recovery);

    std::shared_ptr<DataHardmodeLevel> ToData() const;

    int32_t Number() const { return number; }
    bool IsOpen() const { return open; }
    bool IsPass() const { return pass; }
    LevelType Type() const { return type; }
    int32_t LevelRequired() const { return setup.LevelRequired; }
    // A super level asks for a basic level number, a basic level for the progression count.
    LevelType LevelTypeRequired() const {
        return type == LevelType::HardmodeSuper ? LevelType::HardmodeBasic : LevelType::Progress;
    }
    Quorvik::Engine::CostValue ValueCost() const { return setup.Cost; }
    // What a win of the level pays on top of its coins.
    Quorvik::Engine::CostValue ValueReward() const { return setup.Reward; }
    // The level's cups, once the league is open and seen; empty otherwise.
    Quorvik::Engine::CostValue ValueCups() const;
    HardmodeSettings::Builder SetupBuilder() const {
        return {setup.LevelBuilder, setup.LevelTurns, setup.LevelCups, setup.LevelCoins, setup.LevelLives};
    }
    int32_t SetupNumber() const { return setup.Reference; }

    void SetOpen(bool value);
    void SetPass(bool value);
    // Asks the owning section; false without one.
    bool IsOpenAvailable() const;

    MigrateSetting::Level setup;
    int32_t number = 0;
    LevelType type = LevelType::HardmodeBasic;
    bool open = false;
    bool pass = false;
};
