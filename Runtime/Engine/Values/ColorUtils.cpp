/*
 * Turns hex text into colours and back, with DataUtils doing the step between text and bytes, and
 * serves the table that pairs the named colours with their names. Parsing uses the first three
 * bytes and sets alpha to 1, while formatting writes red, green and blue and leaves alpha out, so
 * transparency does not survive a round trip. The table is built once from the constants of the
 * class and then shared by reference.
 */
#include "Runtime/Engine/Values/ColorUtils.h"

#include <cmath>

#include "Runtime/Engine/Values/DataUtils.h"

namespace Quorvik::Engine {

bool ColorUtils::ColorFromString(std::string_view hex, Vantor::Color& color) {
    // Set before parsing so that both failure paths, a failed decode and too few bytes, leave the
    // same transparent black instead of the caller's old colour.
    color = Vantor::Color(0.0f, 0.0f, 0.0f, 0.0f);
    auto bytes = DataUtils::FromBase16(hex);
    // The result is tested first because a failed one holds only a default value. Two decoded
    // bytes are refused, while four pass and the last is not read.
    if (!bytes || bytes.Value().size() < 3) return false;
    const Bytes& b = bytes.Value();
    // Dividing by 255 maps byte 0 to 0 and byte 255 to exactly 1: the bytes FF, 80, 00 become (1,
    // about 0.502, 0).
    color = Vantor::Color(static_cast<float>(b[0]) / 255.0f, static_cast<float>(b[1]) / 255.0f,
                          static_cast<float>(b[2]) / 255.0f, 1.0f);
    return true;
}

Vantor::Color ColorUtils::ColorFromString(std::string_view hex) {
    Vantor::Color color;
    // The bool is dropped here, so a caller can tell failure only by the alpha, which is 0 on
    // failure and 1 on success.
    ColorFromString(hex, color);
    return color;
}

std::string ColorUtils::StringFromColor(Vantor::Color rgb) {
    auto channel = [](float value) -> uint8_t {
        // The test is negated because comparisons with NaN are false; NaN thus leaves here and
        // never reaches the cast below, where it would be undefined.
        if (!(value > 0.0f)) return 0;  // also NaN
        if (value > 1.0f) value = 1.0f;
        // Rounding instead of truncating lets a parsed byte come back unchanged. A channel of 0.5
        // gives 127.5, which goes to 128 in the default rounding mode, so 80 in hex.
        return static_cast<uint8_t>(std::nearbyint(value * 255.0f));
    };
    return DataUtils::ToBase16(Bytes{channel(rgb.r), channel(rgb.g), channel(rgb.b)});
}

const std::array<std::pair<std::string_view, Vantor::Color>, 140>& ColorUtils::Named() {
    // The local static is built on the first call, guarded by the language if threads race, and
    // lives until the program ends, so the reference may be kept. Too many rows fail to compile,
    // while too few would leave trailing entries with an empty name. The rows are not in strict
    // alphabetical order (DarkGrey stands before DarkGreen), so a lookup by name needs a scan, not
    // a binary search.
    static const std::array<std::pair<std::string_view, Vantor::Color>, 140> named{{
        {"AliceBlue", AliceBlue},
        {"AntiqueWhite", AntiqueWhite},
        {"Aqua", Aqua},
        {"Aquamarine", Aquamarine},
        {"Azure", Azure},
        {"Beige", Beige},
        {"Bisque", Bisque},
        {"Black", Black},
        {"BlanchedAlmond", BlanchedAlmond},
        {"Blue", Blue},
        {"BlueViolet", BlueViolet},
        {"Brown", Brown},
        {"BurlyWood", BurlyWood},
        {"CadetBlue", CadetBlue},
        {"Chartreuse", Chartreuse},
        {"Chocolate", Chocolate},
        {"Coral", Coral},
        {"CornflowerBlue", CornflowerBlue},
        {"Cornsilk", Cornsilk},
        {"Crimson", Crimson},
        {"Cyan", Cyan},
        {"DarkBlue", DarkBlue},
        {"DarkCyan", DarkCyan},
        {"DarkGoldenRod", DarkGoldenRod},
        {"DarkGrey", DarkGrey},
        {"DarkGreen", DarkGreen},
        {"DarkKhaki", DarkKhaki},
        {"DarkMagenta", DarkMagenta},
        {"DarkOliveGreen", DarkOliveGreen},
        {"DarkOrange", DarkOrange},
        {"DarkOrchid", DarkOrchid},
        {"DarkRed", DarkRed},
        {"DarkSalmon", DarkSalmon},
        {"DarkSeaGreen", DarkSeaGreen},
        {"DarkSlateBlue", DarkSlateBlue},
        {"DarkSlateGrey", DarkSlateGrey},
        {"DarkTurquoise", DarkTurquoise},
        {"DarkViolet", DarkViolet},
        {"DeepPink", DeepPink},
        {"DeepSkyBlue", DeepSkyBlue},
        {"DimGrey", DimGrey},
        {"DodgerBlue", DodgerBlue},
        {"FireBrick", FireBrick},
        {"FloralWhite", FloralWhite},
        {"ForestGreen", ForestGreen},
        {"Fuchsia", Fuchsia},
        {"Gainsboro", Gainsboro},
        {"GhostWhite", GhostWhite},
        {"Gold", Gold},
        {"GoldenRod", GoldenRod},
        {"Grey", Grey},
        {"Green", Green},
        {"GreenYellow", GreenYellow},
        {"HoneyDew", HoneyDew},
        {"HotPink", HotPink},
        {"IndianRed", IndianRed},
        {"Indigo", Indigo},
        {"Ivory", Ivory},
        {"Khaki", Khaki},
        {"Lavender", Lavender},
        {"LavenderBlush", LavenderBlush},
        {"LawnGreen", LawnGreen},
        {"LemonChiffon", LemonChiffon},
        {"LightBlue", LightBlue},
        {"LightCoral", LightCoral},
        {"LightCyan", LightCyan},
        {"LightGoldenRodYellow", LightGoldenRodYellow},
        {"LightGrey", LightGrey},
        {"LightGreen", LightGreen},
        {"LightPink", LightPink},
        {"LightSalmon", LightSalmon},
        {"LightSeaGreen", LightSeaGreen},
        {"LightSkyBlue", LightSkyBlue},
        {"LightSlateGrey", LightSlateGrey},
        {"LightSteelBlue", LightSteelBlue},
        {"LightYellow", LightYellow},
        {"Lime", Lime},
        {"LimeGreen", LimeGreen},
        {"Linen", Linen},
        {"Magenta", Magenta},
        {"Maroon", Maroon},
        {"MediumAquaMarine", MediumAquaMarine},
        {"MediumBlue", MediumBlue},
        {"MediumOrchid", MediumOrchid},
        {"MediumPurple", MediumPurple},
        {"MediumSeaGreen", MediumSeaGreen},
        {"MediumSlateBlue", MediumSlateBlue},
        {"MediumSpringGreen", MediumSpringGreen},
        {"MediumTurquoise", MediumTurquoise},
        {"MediumVioletRed", MediumVioletRed},
        {"MidnightBlue", MidnightBlue},
        {"MintCream", MintCream},
        {"MistyRose", MistyRose},
        {"Moccasin", Moccasin},
        {"NavajoWhite", NavajoWhite},
        {"Navy", Navy},
        {"OldLace", OldLace},
        {"Olive", Olive},
        {"OliveDrab", OliveDrab},
        {"Orange", Orange},
        {"OrangeRed", OrangeRed},
        {"Orchid", Orchid},
        {"PaleGoldenRod", PaleGoldenRod},
        {"PaleGreen", PaleGreen},
        {"PaleTurquoise", PaleTurquoise},
        {"PaleVioletRed", PaleVioletRed},
        {"PapayaWhip", PapayaWhip},
        {"PeachPuff", PeachPuff},
        {"Peru", Peru},
        {"Pink", Pink},
        {"Plum", Plum},
        {"PowderBlue", PowderBlue},
        {"Purple", Purple},
        {"Red", Red},
        {"RosyBrown", RosyBrown},
        {"RoyalBlue", RoyalBlue},
        {"SaddleBrown", SaddleBrown},
        {"Salmon", Salmon},
        {"SandyBrown", SandyBrown},
        {"SeaGreen", SeaGreen},
        {"SeaShell", SeaShell},
        {"Sienna", Sienna},
        {"Silver", Silver},
        {"SkyBlue", SkyBlue},
        {"SlateBlue", SlateBlue},
        {"SlateGrey", SlateGrey},
        {"Snow", Snow},
        {"SpringGreen", SpringGreen},
        {"SteelBlue", SteelBlue},
        {"Tan", Tan},
        {"Teal", Teal},
        {"Thistle", Thistle},
        {"Tomato", Tomato},
        {"Turquoise", Turquoise},
        {"Violet", Violet},
        {"Wheat", Wheat},
        {"White", White},
        {"WhiteSmoke", WhiteSmoke},
        {"Yellow", Yellow},
        {"YellowGreen", YellowGreen},
    }};
    return named;
}

}  // namespace Quorvik::Engine
