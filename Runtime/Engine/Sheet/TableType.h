#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Runtime/Engine/Values/Version.h"

namespace Quorvik::Engine {

// The delimited table text: its separators, row ends and version mark, and the comparison of a
// table's version with the app's.
class TableType {
public:
    enum class Separator : int32_t { Comma = 0, Tab = 1, Colon = 2 };
    enum class Warp : int32_t { Line = 0, Colon = 1 };
    enum class Version : int32_t { PlusMinus = 0 };
    enum class Mime : int32_t { Table = 0, Excel = 1, OdfOds = 2 };

    // The plus-minus sign U+00B1 in UTF-8.
    static constexpr std::string_view PlusMinus = "\xC2\xB1";

    // Colon stands for the semicolon in both enumerations; unknown values give the defaults.
    static char ExtToChar(Separator value);
    static char ExtToChar(Warp value);
    static std::string_view ExtToChar(Version value);

    // The version between the first mark and the next one; none when absent or unreadable.
    static bool TryApplication(std::string_view version, std::string_view content,
                               std::optional<Engine::Version>& application);
    static Engine::Version Application(std::string_view version, std::string_view content);

    // (update, status): a table made for a newer app is skipped, one without a mark is taken.
    static std::pair<bool, std::string> Compare(std::string_view version, std::string_view content,
                                                std::string_view compare);
    static std::pair<bool, std::string> Compare(const std::function<bool()>& check,
                                                const std::function<std::optional<Engine::Version>()>& table,
                                                std::string_view compare);
};

}  // namespace Quorvik::Engine
