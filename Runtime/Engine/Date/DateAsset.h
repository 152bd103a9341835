#pragma once

#include <cstdint>
#include <string>

#include "Runtime/Engine/Date/DateServer.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// The authored clock settings: which server to ask and how long to wait for it.
class DateAsset : public Vantor::Asset {
public:
    static constexpr const char* TypeName = "DateAsset";
    static constexpr int32_t ServerTimeout = 10;

    struct Config {
        int32_t syncTimeout = ServerTimeout;
        DateServer syncServer = DateServer::Microsoft;
    };

    static Config Default() { return Config{ServerTimeout, DateServer::Microsoft}; }
    Config Setup() const { return Config{syncTimeout, syncServer}; }

    // Makes the type loadable from resource files ("syncTimeout", "syncServer" by member name).
    static bool Register();

    int32_t syncTimeout = ServerTimeout;
    DateServer syncServer = DateServer::Microsoft;
};

}  // namespace Quorvik::Engine
