/*
 * Numbers the log levels in rising order, so filters can compare them, and lists their names.
 */
#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Utilities {

enum class LogLevel : int32_t { All = 0, Debug = 1, Info = 2, Warn = 3, Error = 4, Off = 5 };

}  // namespace QX::Utilities

template <>
struct Quorvik::Engine::EnumNames<QX::Utilities::LogLevel> {
    using L = QX::Utilities::LogLevel;
    static constexpr bool Flags = false;
    // ConfigJson accepts only the members listed here, so a new level needs an entry too.
    static constexpr EnumMember<L> Members[] = {{L::All, "All"},   {L::Debug, "Debug"}, {L::Info, "Info"},
                                                {L::Warn, "Warn"}, {L::Error, "Error"}, {L::Off, "Off"}};
};
