/*
 * Chooses the decimal and group separators for a language by searching a fixed table, with the
 * invariant pair as the fallback. Device feeds the device profile's language name into the same
 * search.
 */
#include "Runtime/Engine/Helpers/NumberFormat.h"

#include "Vantor/Device/Device.h"

namespace Quorvik::Engine {

namespace {

// Both spaces are several bytes long in UTF-8 (two here, three for the narrow one), so a group
// separator must be handled as a string and not as one char.
constexpr const char* NoBreakSpace = "\xC2\xA0";
constexpr const char* NarrowNoBreakSpace = "\xE2\x80\xAF";

struct Entry {
    // The views and pointers refer to string literals, which live as long as the program.
    std::string_view language;
    const char* decimal;
    const char* group;
};

// The languages the device may name that do not write numbers the invariant way.
constexpr Entry Languages[] = {
    {"Afrikaans", ",", NoBreakSpace},    {"Basque", ",", "."},          {"Belarusian", ",", NoBreakSpace},
    {"Bulgarian", ",", NoBreakSpace},    {"Catalan", ",", "."},         {"Czech", ",", NoBreakSpace},
    {"Danish", ",", "."},                {"Dutch", ",", "."},           {"Estonian", ",", NoBreakSpace},
    {"Faroese", ",", "."},               {"Finnish", ",", NoBreakSpace}, {"French", ",", NarrowNoBreakSpace},
    {"German", ",", "."},                {"Greek", ",", "."},           {"Hungarian", ",", NoBreakSpace},
    {"Icelandic", ",", "."},             {"Indonesian", ",", "."},      {"Italian", ",", "."},
    {"Latvian", ",", NoBreakSpace},      {"Lithuanian", ",", NoBreakSpace}, {"Norwegian", ",", NoBreakSpace},
    {"Polish", ",", NoBreakSpace},       {"Portuguese", ",", "."},      {"Romanian", ",", "."},
    {"Russian", ",", NoBreakSpace},      {"SerboCroatian", ",", "."},   {"Slovak", ",", NoBreakSpace},
    {"Slovenian", ",", "."},             {"Spanish", ",", "."},         {"Swedish", ",", NoBreakSpace},
    {"Turkish", ",", "."},               {"Ukrainian", ",", NoBreakSpace}, {"Vietnamese", ",", "."},
};

}  // namespace

const NumberFormat& NumberFormat::Invariant() {
    // Built once on the first call; the returned reference stays valid for later callers.
    static const NumberFormat invariant;
    return invariant;
}

NumberFormat NumberFormat::Language(std::string_view language) {
    // The match is exact and case-sensitive: "German" gives "," and ".", while "german" falls
    // through to the invariant form.
    for (const Entry& entry : Languages)
        if (entry.language == language) return NumberFormat{entry.decimal, entry.group};
    return Invariant();
}

// The profile is asked on each call and nothing is cached here.
NumberFormat NumberFormat::Device() { return Language(Vantor::Device::Profile().systemLanguage); }

}  // namespace Quorvik::Engine
