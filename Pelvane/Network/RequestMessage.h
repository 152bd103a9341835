#pragma once

namespace Pelvane::Network {

// The base of every request record; a record that wants its body signed says so.
class RequestMessage {
public:
    virtual ~RequestMessage() = default;
    virtual bool Signed() const { return false; }
};

}  // namespace Pelvane::Network
