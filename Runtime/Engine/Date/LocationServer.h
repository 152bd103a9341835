#pragma once

#include <cstdint>

#include "Runtime/Engine/Values/EnumUtils.h"

namespace Quorvik::Engine {

// The IP-geolocation service the location service asks; None asks nobody.
enum class LocationServer : int32_t { None = 0, IpInfo = 1, IpApi = 2 };

template <>
struct EnumNames<LocationServer> {
    static constexpr bool Flags = false;
    static constexpr EnumMember<LocationServer> Members[] = {
        {LocationServer::None, "None"}, {LocationServer::IpInfo, "IpInfo"}, {LocationServer::IpApi, "IpApi"}};
};

}  // namespace Quorvik::Engine
