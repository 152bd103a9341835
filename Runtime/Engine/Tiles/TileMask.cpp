/*
 * Compares, hashes, prints and serialises a pair of neighbourhood bit sets. Printing relies on
 * Bit, which has to agree with the values of TileType.
 */
#include "Runtime/Engine/Tiles/TileMask.h"

#include "Runtime/Engine/Json/JsonEnum.h"
#include "Runtime/Engine/Values/EnumExtension.h"

namespace Quorvik::Engine {

const TileMask TileMask::None{};

bool TileMask::Include(const TileMask& other) const {
    return EnumExtension::ExtFlagSet(fillType, other.fillType) && EnumExtension::ExtFlagSet(clearType, other.clearType);
}

int32_t TileMask::GetHashCode() const {
    // Unsigned arithmetic wraps on overflow, where signed would be undefined. None gives 1234 * 42
    // * 42 = 2176776.
    uint32_t h = 1234;
    h = h * 42u + static_cast<uint32_t>(fillType);
    h = h * 42u + static_cast<uint32_t>(clearType);
    return static_cast<int32_t>(h);
}

namespace {
// The bit of the position (x, y), -2..2 each; the cell itself and the inner ring first.
int32_t Bit(int x, int y) {
    // The inner ring runs row by row from bit 2: (-1, -1) is 2 << 0 = 2, (0, 0) is 2 << 4 = 32,
    // (1, 1) is 2 << 8 = 512. The zeros in the table below are inner positions already answered
    // here.
    if (x >= -1 && x <= 1 && y >= -1 && y <= 1) return 2 << ((y + 1) * 3 + (x + 1));
    static const int32_t outer[5][5] = {
        // y = -2 row, then x = -2 / 2 of rows -1, 0, 1, then y = 2 row; index [y + 2][x + 2]
        {2048, 4096, 8192, 16384, 32768},
        {65536, 0, 0, 0, 131072},
        {262144, 0, 0, 0, 524288},
        {1048576, 0, 0, 0, 2097152},
        {4194304, 8388608, 16777216, 33554432, 67108864},
    };
    return outer[y + 2][x + 2];
}
}  // namespace

std::string TileMask::ToString() const {
    std::string text = Extra() ? "Mask(extra)" : "Mask";
    const auto fill = static_cast<int32_t>(fillType);
    const auto clear = static_cast<int32_t>(clearType);
    for (int y = 2, row = 5; y >= -2; --y, --row) {
        text += "-Y" + std::to_string(row) + "=";
        for (int x = -2; x <= 2; ++x) {
            const int32_t bit = Bit(x, y);
            // Filled wins when a bit is in both sets. With fill 32 and clear 256, row Y4 reads
            // "--O--" and Y3 "--X--".
            text += (fill & bit) != 0 ? 'X' : (clear & bit) != 0 ? 'O' : '-';
        }
    }
    return text;
}

void TileMask::JsonFields(JsonAttribute::Table<TileMask>& table) {
    table.Json<JsonEnum<TileType>>(EditorPropertyNameFill, &TileMask::fillType);
    table.Json<JsonEnum<TileType>>(EditorPropertyNameClear, &TileMask::clearType);
}

}  // namespace Quorvik::Engine
