#pragma once

namespace Quorvik::Engine {

// Static holder of the application's link and editor utilities.
class AppUtils {
public:
    class Deeplink;
    class Editor;
};

}  // namespace Quorvik::Engine

#include "Runtime/Engine/App/AppUtilsDeeplink.h"
#include "Runtime/Engine/App/AppUtilsEditor.h"
