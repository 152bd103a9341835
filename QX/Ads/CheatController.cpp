#include "QX/Ads/CheatController.h"

#include "QX/Ads/Tools/AdsDebug.h"

namespace QX::Ads {

bool CheatController::Handle(const std::string& cheatCode) {
    Tools::AdsDebug::Log("unknown ad cheat: " + cheatCode);
    return false;
}

}  // namespace QX::Ads
