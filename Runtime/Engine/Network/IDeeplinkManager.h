#pragma once

#include <functional>

#include "Runtime/Engine/Helpers/Uri.h"

namespace Quorvik::Engine {

// The deep-link facade: forwards the application's links to one registered handler.
class IDeeplinkManager {
public:
    static constexpr const char* Name = "IDeeplinkManager";

    using Handler = std::function<void(const Uri& uri)>;

    class IInterface {
    public:
        virtual ~IInterface() = default;
        // An empty handler stops the forwarding.
        virtual void NotifyLink(Handler handler) = 0;
    };

    static void NotifyLink(Handler handler);
};

}  // namespace Quorvik::Engine
