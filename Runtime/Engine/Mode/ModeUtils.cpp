#include "Runtime/Engine/Mode/ModeUtils.h"

#include "Runtime/Engine/Helpers/StringExtension.h"

namespace Quorvik::Engine {

std::string ModeUtils::EncodeRequest(const std::string& package, const std::string& uid, const std::string& version,
                                     const std::vector<std::string>& categories) {
    const std::string json = DataCategory(package, uid, version, categories).ToJsonString();
    std::string request;
    if (!StringExtension::ExtTryEncodeUrlBase64(json, request)) return std::string();
    return request;
}

}  // namespace Quorvik::Engine
