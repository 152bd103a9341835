/*
 * Carries a tag's text unchanged; a default value holds an empty name, and nothing checks that the
 * tag exists.
 */
#pragma once

#include <string>

namespace Quorvik::Engine {

// An engine tag.
class TagType {
public:
    static constexpr const char* EditorPropertyNameTag = "nameTag";

    TagType() = default;
    explicit TagType(std::string nameTag) : nameTag(std::move(nameTag)) {}

    const std::string& Name() const { return nameTag; }

private:
    std::string nameTag;
};

}  // namespace Quorvik::Engine
