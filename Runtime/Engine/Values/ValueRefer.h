#pragma once

#include <string>

namespace Quorvik::Engine {

// Base of the references to assets by path.
class ValueRefer {
public:
    static constexpr const char* EditorPropertyPathRefer = "pathRefer";

    virtual ~ValueRefer() = default;

    virtual std::string Path() const { return pathRefer; }
    // True when Path() (as overridden) is not empty or white space.
    virtual bool Valid() const;

    std::string pathRefer;

protected:
    ValueRefer() = default;
    explicit ValueRefer(std::string path) : pathRefer(std::move(path)) {}
};

}  // namespace Quorvik::Engine
