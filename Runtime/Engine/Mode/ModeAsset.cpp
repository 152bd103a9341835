#include "Runtime/Engine/Mode/ModeAsset.h"

#include "Runtime/Engine/App/AppInfo.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Mode/ModeUtils.h"

namespace Quorvik::Engine {

std::string ModeAsset::Request() {
    const App::AppInfo& info = App::Info();
    if (StringExtension::ExtIsBlank(package)) package = info.Bundle();
    if (StringExtension::ExtIsBlank(version)) version = info.Version();
    if (StringExtension::ExtIsBlank(uid)) uid = info.UID();
    if (!categories) categories.emplace();
    request = ModeUtils::EncodeRequest(package, uid, version, *categories);
    return request;
}

}  // namespace Quorvik::Engine
