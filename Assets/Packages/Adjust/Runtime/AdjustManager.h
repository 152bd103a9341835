#pragma once

#include <optional>
#include <string>

#include "Runtime/Engine/Launcher/AbstractManager.h"
#include "Vantor/Frame/Routine.h"

namespace Quorvik::Third {

// The attribution service's manager, so far only the identifier the other services take from
// it: the Adjust id the SDK delivers once the manager's outside-service stage has launched.
class AdjustManager : public Quorvik::Engine::AbstractManager {
public:
    static constexpr const char* AdjustIdentifier = "adjustId";

    // Ends when the manager's launch is settled: at once when it did not launch, otherwise once
    // the id is known (checked every second).
    Vantor::Routine WaitIdentifier();
    // The id when launched and not blank; otherwise the empty text and false.
    bool TryIdentifier(std::string& id);

    // The SDK's answer; none until it delivered one.
    std::optional<std::string> adjustIdentifier;
};

}  // namespace Quorvik::Third
