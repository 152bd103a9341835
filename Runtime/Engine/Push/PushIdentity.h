/*
 * Pairs a caller's tag with the platform's id so that a scheduled notification can be found again
 * and cancelled.
 */
#pragma once

#include <string>
#include <utility>

namespace Quorvik::Engine {

// One scheduled notification: the caller's source tag and the platform's identifier.
class PushIdentity {
public:
    static const PushIdentity Empty;

    // Validity is fixed at construction and needs both texts. The check reads this->source because
    // the parameters of the same name have already been moved from.
    PushIdentity() = default;
    PushIdentity(std::string source, std::string identity)
        : source(std::move(source)), identity(std::move(identity)), valid(!this->source.empty() && !this->identity.empty()) {}

    const std::string& Source() const { return source; }
    const std::string& Identity() const { return identity; }
    bool IsValid() const { return valid; }

private:
    std::string source;
    std::string identity;
    bool valid = false;
};

// Defined after the class because a static member of the class's own type needs the complete type.
inline const PushIdentity PushIdentity::Empty{};

}  // namespace Quorvik::Engine
