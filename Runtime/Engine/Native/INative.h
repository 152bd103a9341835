#pragma once

#include <string>

namespace Quorvik::Engine {

// The string channel of one native manager.
class INative {
public:
    virtual ~INative() = default;
    virtual bool CanToNativeSend() = 0;
    virtual std::string SharpToNativeSend(const std::string& key, const std::string& value) = 0;
};

}  // namespace Quorvik::Engine
