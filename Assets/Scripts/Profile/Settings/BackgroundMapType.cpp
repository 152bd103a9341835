/*
 * Turns a text into a lobby map type by comparing it with the two known names, ignoring letter
 * case.
 */
#include "Assets/Scripts/Profile/Settings/BackgroundMapType.h"

#include <algorithm>
#include <cctype>

bool BackgroundMapTypeExtension::ExtTryBackgroundMapType(std::string_view stringType, BackgroundMapType& mapType) {
    const auto equals = [&](std::string_view name) {
        // Given both ends of both ranges, std::equal also compares lengths, so "Ne" and "Newer" do
        // not match "New".
        return std::equal(name.begin(), name.end(), stringType.begin(), stringType.end(), [](char a, char b) {
            return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
        });
    };
    mapType = BackgroundMapType::Old;
    if (equals("Old")) return true;
    if (equals("New")) {
        mapType = BackgroundMapType::New;
        return true;
    }
    return false;
}
