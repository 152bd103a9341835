#include "Assets/Packages/Adjust/Runtime/AdjustManager.h"

#include <cctype>


namespace Quorvik::Third {

Vantor::Routine AdjustManager::WaitIdentifier() {
    co_await WaitThirdLaunch(false);
    if (!IsThirdLaunch()) co_return;
    while (!adjustIdentifier) co_await Vantor::WaitForSecondsRealtime{1.0f};
}

bool AdjustManager::TryIdentifier(std::string& id) {
    id.clear();
    if (!IsThirdLaunch() || !adjustIdentifier) return false;
    bool blank = true;
    for (char c : *adjustIdentifier)
        if (!std::isspace(static_cast<unsigned char>(c))) blank = false;
    if (blank) return false;
    id = *adjustIdentifier;
    return true;
}

}  // namespace Quorvik::Third
