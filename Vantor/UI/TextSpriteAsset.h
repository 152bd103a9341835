#pragma once

#include <string>
#include <utility>

namespace Vantor {

// A set of inline sprites for rich texts; a sprite tag names the set and a sprite in it.
class TextSpriteAsset {
public:
    explicit TextSpriteAsset(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }

private:
    std::string name_;
};

}  // namespace Vantor
