#include "Runtime/Engine/Date/DateAsset.h"

#include <array>
#include <utility>

#include "Vantor/Resources/AssetRegistry.h"

namespace Quorvik::Engine {
namespace {

constexpr std::array<std::pair<const char*, DateServer>, 6> ServerNames = {{{"None", DateServer::None},
                                                                           {"Microsoft", DateServer::Microsoft},
                                                                           {"Google", DateServer::Google},
                                                                           {"Apple", DateServer::Apple},
                                                                           {"Linux", DateServer::Linux},
                                                                           {"Adobe", DateServer::Adobe}}};

}  // namespace

bool DateAsset::Register() {
    Vantor::AssetFieldTable<DateAsset> table;
    table.Field("syncTimeout", &DateAsset::syncTimeout)
        .Custom("syncServer", [](const Vantor::AssetFieldTable<DateAsset>::Json& value, DateAsset& target,
                                 std::string& error) {
            if (!value.is_string()) {
                error = "not a server name";
                return false;
            }
            for (const auto& [name, server] : ServerNames) {
                if (value.get<std::string>() == name) {
                    target.syncServer = server;
                    return true;
                }
            }
            error = "unknown server " + value.get<std::string>();
            return false;
        });
    return Vantor::AssetRegistry::Register<DateAsset>(TypeName, std::move(table));
}

}  // namespace Quorvik::Engine
