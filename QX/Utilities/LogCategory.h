#pragma once

#include <string>

namespace QX::Utilities {

// The text a log line is filed under.
struct LogCategory {
    std::string Category;

    static const LogCategory Default;
    static const LogCategory Ads;
    static const LogCategory Analytics;
    static const LogCategory Iam;
    static const LogCategory Content;
    static const LogCategory RemoteConfig;
    static const LogCategory RemoteSaves;

    bool operator==(const LogCategory&) const = default;
    auto operator<=>(const LogCategory&) const = default;
};

}  // namespace QX::Utilities
