#pragma once

#include <memory>

#include "Runtime/Engine/Mode/ModeGame.h"
#include "Runtime/Engine/Values/CurrencyValue.h"

namespace Quorvik::Engine {

// The application facade: the build's kind, the launch conditions, the play modes and the currencies.
class IApplicationManager {
public:
    static constexpr const char* Name = "IApplicationManager";

    class IInterface {
    public:
        virtual ~IInterface() = default;
        virtual bool StandaloneBuild() = 0;
        virtual bool AvailableAccess() = 0;
        virtual bool ActualVersion() = 0;
        virtual std::shared_ptr<const ModeGame> Modes() = 0;
        virtual CurrencyValue::List Currencies() = 0;
    };

    // Without a manager: true, true, true, the empty table and no currencies.
    static bool StandaloneBuild();
    static bool AvailableAccess();
    static bool ActualVersion();
    static std::shared_ptr<const ModeGame> Modes();
    static CurrencyValue::List Currencies();
};

}  // namespace Quorvik::Engine
