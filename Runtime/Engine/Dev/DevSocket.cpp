#include "Runtime/Engine/Dev/DevSocket.h"

namespace Quorvik::Engine {

void Dev::DevSocket::MessageWeb(const std::string& message) {
    std::lock_guard guard(clientLock);
    sent.push_back(message);
}

std::vector<std::string> Dev::DevSocket::Sent() const {
    std::lock_guard guard(clientLock);
    return sent;
}

}  // namespace Quorvik::Engine
