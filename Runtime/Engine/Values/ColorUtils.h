/*
 * Provides named colours as compile-time constants, and declares the conversions between colours
 * and hex text. The constants pass through one constexpr helper that splits a 24-bit number into
 * channels, so they are opaque and scaled the same way as colours parsed from text at run time.
 * Named() exposes the same constants as name and colour pairs for code that has to list them or
 * look them up. A new colour therefore needs a constant here, a row in that table and a larger
 * array size in both places where Named() is written.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "Vantor/Math/Color.h"

namespace Quorvik::Engine {

namespace ColorUtilsDetail {
// The colour of six hex digits RRGGBB: each byte / 255 in single precision, alpha 1.
constexpr Vantor::Color ColorFromHex(uint32_t rgb) {
    // Red sits in bits 16 to 23, green in 8 to 15 and blue in 0 to 7; the masks drop whatever lies
    // above bit 23. For 0x6495ED the bytes are 100, 149 and 237, giving about (0.392, 0.584,
    // 0.929) with alpha 1.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, 1.0f};
}
}  // namespace ColorUtilsDetail

// The shared named colours (the developer tools colour log senders with them) and the
// conversion between colours and six-digit hexadecimal text.
class ColorUtils {
public:
    // True and the colour of the first three bytes of the hex text (alpha 1; a fourth byte is
    // ignored); false and (0, 0, 0, 0) for fewer than three bytes or empty text.
    static bool ColorFromString(std::string_view hex, Vantor::Color& color);
    // Returns the colour without a success flag. Failed text gives alpha 0 and parsed text gives
    // alpha 1, so black text and bad text can still be told apart.
    static Vantor::Color ColorFromString(std::string_view hex);
    // RRGGBB in upper case; channels clamped to 0..1 and rounded to 8 bits (halves to even).
    static std::string StringFromColor(Vantor::Color rgb);

    // The size is part of the return type, so it must change together with the definition and its
    // table when a colour is added or removed. The names are views, and the table is handed out by
    // const reference without copying.
    static const std::array<std::pair<std::string_view, Vantor::Color>, 140>& Named();

    // These initialisers run at compile time, and static constexpr members are implicitly inline,
    // so they need no definition in a source file. The helper lives outside the class because a
    // constexpr member function could not be called here, while the class is still incomplete.
    static constexpr Vantor::Color AliceBlue = ColorUtilsDetail::ColorFromHex(0xF0F8FF);
    static constexpr Vantor::Color AntiqueWhite = ColorUtilsDetail::ColorFromHex(0xFAEBD7);
    // Holds the same value as Cyan. A search of Named() by colour meets Aqua first, so the way
    // back from a colour to its name is not unique.
    static constexpr Vantor::Color Aqua = ColorUtilsDetail::ColorFromHex(0x00FFFF);
    static constexpr Vantor::Color Aquamarine = ColorUtilsDetail::ColorFromHex(0x7FFFD4);
    static constexpr Vantor::Color Azure = ColorUtilsDetail::ColorFromHex(0xF0FFFF);
    static constexpr Vantor::Color Beige = ColorUtilsDetail::ColorFromHex(0xF5F5DC);
    static constexpr Vantor::Color Bisque = ColorUtilsDetail::ColorFromHex(0xFFE4C4);
    // Black is opaque, with alpha 1, and so differs from the (0, 0, 0, 0) that a failed
    // ColorFromString leaves behind.
    static constexpr Vantor::Color Black = ColorUtilsDetail::ColorFromHex(0x000000);
    static constexpr Vantor::Color BlanchedAlmond = ColorUtilsDetail::ColorFromHex(0xFFEBCD);
    // The lowest byte is blue, so 0x0000FF is pure blue; reading the number in the opposite byte
    // order would turn it into red.
    static constexpr Vantor::Color Blue = ColorUtilsDetail::ColorFromHex(0x0000FF);
    static constexpr Vantor::Color BlueViolet = ColorUtilsDetail::ColorFromHex(0x8A2BE2);
    static constexpr Vantor::Color Brown = ColorUtilsDetail::ColorFromHex(0xA52A2A);
    static constexpr Vantor::Color BurlyWood = ColorUtilsDetail::ColorFromHex(0xDEB887);
    static constexpr Vantor::Color CadetBlue = ColorUtilsDetail::ColorFromHex(0x5F9EA0);
    // 0x7F is 127, about 0.498, and the next step, 0x80, is about 0.502. No 8-bit channel is
    // exactly one half.
    static constexpr Vantor::Color Chartreuse = ColorUtilsDetail::ColorFromHex(0x7FFF00);
    static constexpr Vantor::Color Chocolate = ColorUtilsDetail::ColorFromHex(0xD2691E);
    static constexpr Vantor::Color Coral = ColorUtilsDetail::ColorFromHex(0xFF7F50);
    static constexpr Vantor::Color CornflowerBlue = ColorUtilsDetail::ColorFromHex(0x6495ED);
    static constexpr Vantor::Color Cornsilk = ColorUtilsDetail::ColorFromHex(0xFFF8DC);
    static constexpr Vantor::Color Crimson = ColorUtilsDetail::ColorFromHex(0xDC143C);
    // Equal to Aqua in every channel, so code that compares colours cannot tell the two names
    // apart.
    static constexpr Vantor::Color Cyan = ColorUtilsDetail::ColorFromHex(0x00FFFF);
    // 0x8B is 139, about 0.545. DarkCyan, DarkMagenta and DarkRed use the same level for their lit
    // channels.
    static constexpr Vantor::Color DarkBlue = ColorUtilsDetail::ColorFromHex(0x00008B);
    static constexpr Vantor::Color DarkCyan = ColorUtilsDetail::ColorFromHex(0x008B8B);
    static constexpr Vantor::Color DarkGoldenRod = ColorUtilsDetail::ColorFromHex(0xB8860B);
    // Lighter than Grey in spite of its name: 0xA9 is 169, about 0.663, against 128, about 0.502.
    // The names use the spelling Grey here and in Named(), so the text "DarkGray" matches no
    // entry.
    static constexpr Vantor::Color DarkGrey = ColorUtilsDetail::ColorFromHex(0xA9A9A9);
    // Darker than the 0x8B colours: 0x64 is 100, so green is about 0.392.
    static constexpr Vantor::Color DarkGreen = ColorUtilsDetail::ColorFromHex(0x006400);
    static constexpr Vantor::Color DarkKhaki = ColorUtilsDetail::ColorFromHex(0xBDB76B);
    static constexpr Vantor::Color DarkMagenta = ColorUtilsDetail::ColorFromHex(0x8B008B);
    static constexpr Vantor::Color DarkOliveGreen = ColorUtilsDetail::ColorFromHex(0x556B2F);
    // Orange, DarkOrange and OrangeRed share full red and no blue, and differ only in green: 165,
    // 140 and 69, or about 0.647, 0.549 and 0.271.
    static constexpr Vantor::Color DarkOrange = ColorUtilsDetail::ColorFromHex(0xFF8C00);
    static constexpr Vantor::Color DarkOrchid = ColorUtilsDetail::ColorFromHex(0x9932CC);
    static constexpr Vantor::Color DarkRed = ColorUtilsDetail::ColorFromHex(0x8B0000);
    static constexpr Vantor::Color DarkSalmon = ColorUtilsDetail::ColorFromHex(0xE9967A);
    static constexpr Vantor::Color DarkSeaGreen = ColorUtilsDetail::ColorFromHex(0x8FBC8F);
    static constexpr Vantor::Color DarkSlateBlue = ColorUtilsDetail::ColorFromHex(0x483D8B);
    static constexpr Vantor::Color DarkSlateGrey = ColorUtilsDetail::ColorFromHex(0x2F4F4F);
    static constexpr Vantor::Color DarkTurquoise = ColorUtilsDetail::ColorFromHex(0x00CED1);
    static constexpr Vantor::Color DarkViolet = ColorUtilsDetail::ColorFromHex(0x9400D3);
    static constexpr Vantor::Color DeepPink = ColorUtilsDetail::ColorFromHex(0xFF1493);
    static constexpr Vantor::Color DeepSkyBlue = ColorUtilsDetail::ColorFromHex(0x00BFFF);
    // The darkest of the neutral greys here: 0x69 is 105, about 0.412, below Grey at 128 and
    // DarkGrey at 169.
    static constexpr Vantor::Color DimGrey = ColorUtilsDetail::ColorFromHex(0x696969);
    static constexpr Vantor::Color DodgerBlue = ColorUtilsDetail::ColorFromHex(0x1E90FF);
    static constexpr Vantor::Color FireBrick = ColorUtilsDetail::ColorFromHex(0xB22222);
    static constexpr Vantor::Color FloralWhite = ColorUtilsDetail::ColorFromHex(0xFFFAF0);
    static constexpr Vantor::Color ForestGreen = ColorUtilsDetail::ColorFromHex(0x228B22);
    // The same value as Magenta, and the earlier of the two in Named(), so a search by colour
    // finds this name first.
    static constexpr Vantor::Color Fuchsia = ColorUtilsDetail::ColorFromHex(0xFF00FF);
    static constexpr Vantor::Color Gainsboro = ColorUtilsDetail::ColorFromHex(0xDCDCDC);
    static constexpr Vantor::Color GhostWhite = ColorUtilsDetail::ColorFromHex(0xF8F8FF);
    static constexpr Vantor::Color Gold = ColorUtilsDetail::ColorFromHex(0xFFD700);
    static constexpr Vantor::Color GoldenRod = ColorUtilsDetail::ColorFromHex(0xDAA520);
    // Equal channels make a neutral grey, each 128 / 255, or about 0.502. StringFromColor turns it
    // back into 808080, since 128 is recovered by rounding.
    static constexpr Vantor::Color Grey = ColorUtilsDetail::ColorFromHex(0x808080);
    // Only about half strength, with a green channel of 128 / 255. Full green, (0, 1, 0), is the
    // constant Lime.
    static constexpr Vantor::Color Green = ColorUtilsDetail::ColorFromHex(0x008000);
    // Not the same as YellowGreen, despite the shared words: this one is 173, 255, 47, the other
    // is the darker 154, 205, 50.
    static constexpr Vantor::Color GreenYellow = ColorUtilsDetail::ColorFromHex(0xADFF2F);
    static constexpr Vantor::Color HoneyDew = ColorUtilsDetail::ColorFromHex(0xF0FFF0);
    static constexpr Vantor::Color HotPink = ColorUtilsDetail::ColorFromHex(0xFF69B4);
    static constexpr Vantor::Color IndianRed = ColorUtilsDetail::ColorFromHex(0xCD5C5C);
    static constexpr Vantor::Color Indigo = ColorUtilsDetail::ColorFromHex(0x4B0082);
    static constexpr Vantor::Color Ivory = ColorUtilsDetail::ColorFromHex(0xFFFFF0);
    static constexpr Vantor::Color Khaki = ColorUtilsDetail::ColorFromHex(0xF0E68C);
    static constexpr Vantor::Color Lavender = ColorUtilsDetail::ColorFromHex(0xE6E6FA);
    static constexpr Vantor::Color LavenderBlush = ColorUtilsDetail::ColorFromHex(0xFFF0F5);
    static constexpr Vantor::Color LawnGreen = ColorUtilsDetail::ColorFromHex(0x7CFC00);
    static constexpr Vantor::Color LemonChiffon = ColorUtilsDetail::ColorFromHex(0xFFFACD);
    static constexpr Vantor::Color LightBlue = ColorUtilsDetail::ColorFromHex(0xADD8E6);
    static constexpr Vantor::Color LightCoral = ColorUtilsDetail::ColorFromHex(0xF08080);
    static constexpr Vantor::Color LightCyan = ColorUtilsDetail::ColorFromHex(0xE0FFFF);
    static constexpr Vantor::Color LightGoldenRodYellow = ColorUtilsDetail::ColorFromHex(0xFAFAD2);
    // 0xD3 is 211, about 0.827, which puts it between Silver at 192 and Gainsboro at 220.
    static constexpr Vantor::Color LightGrey = ColorUtilsDetail::ColorFromHex(0xD3D3D3);
    static constexpr Vantor::Color LightGreen = ColorUtilsDetail::ColorFromHex(0x90EE90);
    static constexpr Vantor::Color LightPink = ColorUtilsDetail::ColorFromHex(0xFFB6C1);
    static constexpr Vantor::Color LightSalmon = ColorUtilsDetail::ColorFromHex(0xFFA07A);
    static constexpr Vantor::Color LightSeaGreen = ColorUtilsDetail::ColorFromHex(0x20B2AA);
    // Differs from SkyBlue only in blue, 250 against 235, so about 0.980 against 0.922.
    static constexpr Vantor::Color LightSkyBlue = ColorUtilsDetail::ColorFromHex(0x87CEFA);
    // The channels rise in even steps of 17: 119, 136 and 153, or about 0.467, 0.533 and 0.6,
    // which tints the grey towards blue. SlateGrey does the same in steps of 16 from 112.
    static constexpr Vantor::Color LightSlateGrey = ColorUtilsDetail::ColorFromHex(0x778899);
    static constexpr Vantor::Color LightSteelBlue = ColorUtilsDetail::ColorFromHex(0xB0C4DE);
    static constexpr Vantor::Color LightYellow = ColorUtilsDetail::ColorFromHex(0xFFFFE0);
    // Pure green at full strength; use this, not Green, where the green channel has to be 1.
    static constexpr Vantor::Color Lime = ColorUtilsDetail::ColorFromHex(0x00FF00);
    static constexpr Vantor::Color LimeGreen = ColorUtilsDetail::ColorFromHex(0x32CD32);
    static constexpr Vantor::Color Linen = ColorUtilsDetail::ColorFromHex(0xFAF0E6);
    static constexpr Vantor::Color Magenta = ColorUtilsDetail::ColorFromHex(0xFF00FF);
    // Red alone at 128, about 0.502. Navy is the same level in blue alone, Olive in red and green,
    // Purple in red and blue, and Teal in green and blue.
    static constexpr Vantor::Color Maroon = ColorUtilsDetail::ColorFromHex(0x800000);
    static constexpr Vantor::Color MediumAquaMarine = ColorUtilsDetail::ColorFromHex(0x66CDAA);
    static constexpr Vantor::Color MediumBlue = ColorUtilsDetail::ColorFromHex(0x0000CD);
    static constexpr Vantor::Color MediumOrchid = ColorUtilsDetail::ColorFromHex(0xBA55D3);
    static constexpr Vantor::Color MediumPurple = ColorUtilsDetail::ColorFromHex(0x9370D8);
    static constexpr Vantor::Color MediumSeaGreen = ColorUtilsDetail::ColorFromHex(0x3CB371);
    static constexpr Vantor::Color MediumSlateBlue = ColorUtilsDetail::ColorFromHex(0x7B68EE);
    static constexpr Vantor::Color MediumSpringGreen = ColorUtilsDetail::ColorFromHex(0x00FA9A);
    static constexpr Vantor::Color MediumTurquoise = ColorUtilsDetail::ColorFromHex(0x48D1CC);
    static constexpr Vantor::Color MediumVioletRed = ColorUtilsDetail::ColorFromHex(0xC71585);
    static constexpr Vantor::Color MidnightBlue = ColorUtilsDetail::ColorFromHex(0x191970);
    static constexpr Vantor::Color MintCream = ColorUtilsDetail::ColorFromHex(0xF5FFFA);
    static constexpr Vantor::Color MistyRose = ColorUtilsDetail::ColorFromHex(0xFFE4E1);
    static constexpr Vantor::Color Moccasin = ColorUtilsDetail::ColorFromHex(0xFFE4B5);
    static constexpr Vantor::Color NavajoWhite = ColorUtilsDetail::ColorFromHex(0xFFDEAD);
    static constexpr Vantor::Color Navy = ColorUtilsDetail::ColorFromHex(0x000080);
    static constexpr Vantor::Color OldLace = ColorUtilsDetail::ColorFromHex(0xFDF5E6);
    static constexpr Vantor::Color Olive = ColorUtilsDetail::ColorFromHex(0x808000);
    static constexpr Vantor::Color OliveDrab = ColorUtilsDetail::ColorFromHex(0x6B8E23);
    static constexpr Vantor::Color Orange = ColorUtilsDetail::ColorFromHex(0xFFA500);
    static constexpr Vantor::Color OrangeRed = ColorUtilsDetail::ColorFromHex(0xFF4500);
    static constexpr Vantor::Color Orchid = ColorUtilsDetail::ColorFromHex(0xDA70D6);
    static constexpr Vantor::Color PaleGoldenRod = ColorUtilsDetail::ColorFromHex(0xEEE8AA);
    static constexpr Vantor::Color PaleGreen = ColorUtilsDetail::ColorFromHex(0x98FB98);
    static constexpr Vantor::Color PaleTurquoise = ColorUtilsDetail::ColorFromHex(0xAFEEEE);
    static constexpr Vantor::Color PaleVioletRed = ColorUtilsDetail::ColorFromHex(0xD87093);
    static constexpr Vantor::Color PapayaWhip = ColorUtilsDetail::ColorFromHex(0xFFEFD5);
    static constexpr Vantor::Color PeachPuff = ColorUtilsDetail::ColorFromHex(0xFFDAB9);
    static constexpr Vantor::Color Peru = ColorUtilsDetail::ColorFromHex(0xCD853F);
    static constexpr Vantor::Color Pink = ColorUtilsDetail::ColorFromHex(0xFFC0CB);
    static constexpr Vantor::Color Plum = ColorUtilsDetail::ColorFromHex(0xDDA0DD);
    static constexpr Vantor::Color PowderBlue = ColorUtilsDetail::ColorFromHex(0xB0E0E6);
    static constexpr Vantor::Color Purple = ColorUtilsDetail::ColorFromHex(0x800080);
    // 255 / 255 is exactly 1 in single precision, so this equals (1, 0, 0, 1) without rounding
    // error.
    static constexpr Vantor::Color Red = ColorUtilsDetail::ColorFromHex(0xFF0000);
    static constexpr Vantor::Color RosyBrown = ColorUtilsDetail::ColorFromHex(0xBC8F8F);
    static constexpr Vantor::Color RoyalBlue = ColorUtilsDetail::ColorFromHex(0x4169E1);
    static constexpr Vantor::Color SaddleBrown = ColorUtilsDetail::ColorFromHex(0x8B4513);
    static constexpr Vantor::Color Salmon = ColorUtilsDetail::ColorFromHex(0xFA8072);
    static constexpr Vantor::Color SandyBrown = ColorUtilsDetail::ColorFromHex(0xF4A460);
    static constexpr Vantor::Color SeaGreen = ColorUtilsDetail::ColorFromHex(0x2E8B57);
    static constexpr Vantor::Color SeaShell = ColorUtilsDetail::ColorFromHex(0xFFF5EE);
    static constexpr Vantor::Color Sienna = ColorUtilsDetail::ColorFromHex(0xA0522D);
    static constexpr Vantor::Color Silver = ColorUtilsDetail::ColorFromHex(0xC0C0C0);
    static constexpr Vantor::Color SkyBlue = ColorUtilsDetail::ColorFromHex(0x87CEEB);
    static constexpr Vantor::Color SlateBlue = ColorUtilsDetail::ColorFromHex(0x6A5ACD);
    static constexpr Vantor::Color SlateGrey = ColorUtilsDetail::ColorFromHex(0x708090);
    static constexpr Vantor::Color Snow = ColorUtilsDetail::ColorFromHex(0xFFFAFA);
    static constexpr Vantor::Color SpringGreen = ColorUtilsDetail::ColorFromHex(0x00FF7F);
    static constexpr Vantor::Color SteelBlue = ColorUtilsDetail::ColorFromHex(0x4682B4);
    static constexpr Vantor::Color Tan = ColorUtilsDetail::ColorFromHex(0xD2B48C);
    static constexpr Vantor::Color Teal = ColorUtilsDetail::ColorFromHex(0x008080);
    static constexpr Vantor::Color Thistle = ColorUtilsDetail::ColorFromHex(0xD8BFD8);
    static constexpr Vantor::Color Tomato = ColorUtilsDetail::ColorFromHex(0xFF6347);
    static constexpr Vantor::Color Turquoise = ColorUtilsDetail::ColorFromHex(0x40E0D0);
    static constexpr Vantor::Color Violet = ColorUtilsDetail::ColorFromHex(0xEE82EE);
    static constexpr Vantor::Color Wheat = ColorUtilsDetail::ColorFromHex(0xF5DEB3);
    // The three channels are exactly 1, the upper limit StringFromColor clamps to, so a brighter
    // colour such as (2, 2, 2) is also written as FFFFFF.
    static constexpr Vantor::Color White = ColorUtilsDetail::ColorFromHex(0xFFFFFF);
    static constexpr Vantor::Color WhiteSmoke = ColorUtilsDetail::ColorFromHex(0xF5F5F5);
    // Full red and full green with no blue, the channel sum of Red and Lime; alpha stays 1.
    static constexpr Vantor::Color Yellow = ColorUtilsDetail::ColorFromHex(0xFFFF00);
    static constexpr Vantor::Color YellowGreen = ColorUtilsDetail::ColorFromHex(0x9ACD32);
};

}  // namespace Quorvik::Engine
