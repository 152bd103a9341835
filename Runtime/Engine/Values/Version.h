/*
 * Holds a version number, writes it as dotted text and orders versions field by field.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace Quorvik::Engine {

// A version of two to four numbers; build and revision are -1 when not written.
class Version {
public:
    Version() = default;
    Version(int32_t major, int32_t minor, int32_t build = -1, int32_t revision = -1)
        : major_(major), minor_(minor), build_(build), revision_(revision) {}

    int32_t Major() const { return major_; }
    int32_t Minor() const { return minor_; }
    int32_t Build() const { return build_; }
    int32_t Revision() const { return revision_; }

    std::string ToString() const {
        std::string text = std::to_string(major_) + "." + std::to_string(minor_);
        if (build_ >= 0) text += "." + std::to_string(build_);
        // A revision without a build is left out, since its number would be read as the build.
        if (build_ >= 0 && revision_ >= 0) text += "." + std::to_string(revision_);
        return text;
    }

    // Compares members in declaration order, so they must stay from major to revision. 1.2 sorts
    // before 1.2.0, because a build of -1 is less than 0.
    friend auto operator<=>(const Version&, const Version&) = default;

private:
    int32_t major_ = 0;
    int32_t minor_ = 0;
    int32_t build_ = -1;
    int32_t revision_ = -1;
};

}  // namespace Quorvik::Engine
