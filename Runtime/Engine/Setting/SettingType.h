#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace Quorvik::Engine {

// How the values of one payload class behave at run time: which imports are admitted, what a
// reader gets and whether an accepted value survives a restart.
enum class SettingType : int32_t {
    Built = 0,
    MemoryLock = 1,
    PrefsLock = 2,
    MemorySync = 3,
    PrefsSync = 4,
    MemoryRetain = 5,
    PrefsRetain = 6,
};

template <>
struct EnumNames<SettingType> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<SettingType> Members[] = {
        {SettingType::Built, "Built"},           {SettingType::MemoryLock, "MemoryLock"},
        {SettingType::PrefsLock, "PrefsLock"},   {SettingType::MemorySync, "MemorySync"},
        {SettingType::PrefsSync, "PrefsSync"},   {SettingType::MemoryRetain, "MemoryRetain"},
        {SettingType::PrefsRetain, "PrefsRetain"},
    };
};

}  // namespace Quorvik::Engine
