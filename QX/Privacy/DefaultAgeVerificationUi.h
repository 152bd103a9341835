#pragma once

#include <string>

#include "QX/Privacy/IAgeVerificationUi.h"

namespace QX::Privacy {

// The popups from templates among the application's resources, kept across scene changes.
class DefaultAgeVerificationUi : public IAgeVerificationUi {
public:
    DefaultAgeVerificationUi(std::string failPopupPathIos, std::string failPopupPathAndroid, std::string blockPopupPath)
        : failPopupPathIos(std::move(failPopupPathIos)),
          failPopupPathAndroid(std::move(failPopupPathAndroid)),
          blockPopupPath(std::move(blockPopupPath)) {}

    Vantor::Task<void> ShowFailPopup() override;
    void ShowEntryBlock() override;

private:
    std::string failPopupPathIos;
    std::string failPopupPathAndroid;
    std::string blockPopupPath;
};

}  // namespace QX::Privacy
