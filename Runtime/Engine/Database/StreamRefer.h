#pragma once

#include <memory>
#include <string>

#include "Runtime/Engine/Async/WaitForStream.h"
#include "Runtime/Engine/Values/ValueRefer.h"

namespace Quorvik::Engine {

// One file under the streaming assets, stored by its recorded path.
class StreamRefer : public ValueRefer {
public:
    StreamRefer() = default;
    explicit StreamRefer(std::string path) : ValueRefer(std::move(path)) {}

    // Relative to the first "StreamingAssets" folder; the extension stays.
    static std::string StreamPath(const std::string& path);
    std::string Path() const override { return StreamPath(pathRefer); }
    // The request address of the file.
    std::string ResourcePath() const;
    // A wait on a sent GET request for that address.
    std::shared_ptr<WaitForStream> ResourceRequest() const;

    friend bool operator==(const StreamRefer& a, const StreamRefer& b) { return a.pathRefer == b.pathRefer; }
};

}  // namespace Quorvik::Engine
