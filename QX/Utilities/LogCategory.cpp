/*
 * Defines the shared categories. They compare by text, so a LogCategory built elsewhere from "ads"
 * equals Ads and shares its level.
 */
#include "QX/Utilities/LogCategory.h"

namespace QX::Utilities {

const LogCategory LogCategory::Default{"default"};
const LogCategory LogCategory::Ads{"ads"};
const LogCategory LogCategory::Analytics{"analytics"};
const LogCategory LogCategory::Iam{"iam"};
const LogCategory LogCategory::Content{"content"};
const LogCategory LogCategory::RemoteConfig{"remoteconfig"};
const LogCategory LogCategory::RemoteSaves{"remote saves"};

}  // namespace QX::Utilities
