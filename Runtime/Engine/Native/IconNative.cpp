#include "Runtime/Engine/Native/IconNative.h"

#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Native/NativeChannel.h"

namespace Quorvik::Engine {
namespace {

NativeChannel& Channel() {
    static NativeChannel channel(IconNative::Name, true, nullptr, nullptr);
    return channel;
}

std::string Ask(const std::string& key, const std::optional<std::string>& value = std::nullopt) {
    return Channel().Manager()->SharpToNativeReply(key, value).value_or("");
}

}  // namespace

bool IconNative::AlternateIcon() {
    bool supported = false;
    return StringExtension::ExtTryToBool(Ask("support"), supported) && supported;
}

std::vector<std::string> IconNative::AlternateIcons() {
    std::string reply = Ask("icons", AlternateIconPlist);
    std::vector<std::string> names;
    std::string::size_type begin = 0;
    while (true) {
        auto at = reply.find(' ', begin);
        names.push_back(reply.substr(begin, at == std::string::npos ? std::string::npos : at - begin));
        if (at == std::string::npos) break;
        begin = at + 1;
    }
    return names;
}

std::string IconNative::AlternateIconName() { return Ask("name_get"); }

void IconNative::AlternateIconName(const std::string& name) { Ask("name_set", name); }

std::shared_ptr<INative> IconNative::NativeManager() { return Channel().Manager(); }

}  // namespace Quorvik::Engine
