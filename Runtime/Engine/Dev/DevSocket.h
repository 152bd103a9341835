#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Runtime/Engine/Dev/Dev.h"

namespace Quorvik::Engine {

// The developer log server. Until the server exists it keeps what would go to its clients.
class Dev::DevSocket {
public:
    // Sends a text to every open client; any thread.
    void MessageWeb(const std::string& message);
    std::vector<std::string> Sent() const;

private:
    mutable std::mutex clientLock;
    std::vector<std::string> sent;
};

}  // namespace Quorvik::Engine
