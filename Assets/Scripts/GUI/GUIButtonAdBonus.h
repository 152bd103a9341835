#pragma once

#include <memory>
#include <string>

#include "Assets/Scripts/GUI/GUIButtonAd.h"

// The ad button that also pays from a held bonus currency, whose amount it shows.
class GUIButtonAdBonus : public GUIButtonAd {
public:
    Vantor::Ref<Vantor::RectTransform> rootOthers;
    Vantor::Ref<Vantor::RectTransform> rootBonus;
    std::string bonusType;
    Vantor::Ref<Quorvik::Engine::GUIText> bonusText;

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIButtonAdBonus>(*this); }

    using GUIButtonAd::Setup;
    void Setup(bool available, Status status) override;
    bool BonusLook() const { return bonusLook; }

private:
    bool bonusLook = false;
};
