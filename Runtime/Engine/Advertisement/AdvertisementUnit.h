#pragma once

#include <functional>
#include <string>

#include "Runtime/Engine/Advertisement/AdvertisementConst.h"

namespace Quorvik::Engine {

// Ready-made handles the game keeps and offers to its screens: a display text and the bound
// operations. An inert unit carries only its text; its operations do nothing and never call
// back, so a caller tests Allow or Exist first.
struct AdvertisementUnitBanner {
    std::string info;
    std::function<bool()> funcExist;
    std::function<void(const std::string& placement)> funcShow;
    std::function<void(const std::string& placement)> funcHide;

    const std::string& Info() const { return info; }
    bool Allow() const { return funcExist && funcShow && funcHide; }
    bool Exist() const { return funcExist && funcExist(); }
    void Show(const std::string& placement) const {
        if (funcShow) funcShow(placement);
    }
    void Hide(const std::string& placement) const {
        if (funcHide) funcHide(placement);
    }
};

struct AdvertisementUnitInter {
    std::string info;
    std::function<bool()> funcExist;
    std::function<void(const std::string& placement, AdvertisementConst::InterResult)> funcWatch;

    const std::string& Info() const { return info; }
    bool Allow() const { return funcExist && funcWatch; }
    bool Exist() const { return funcExist && funcExist(); }
    void Watch(const std::string& placement, AdvertisementConst::InterResult callback) const {
        if (funcWatch) funcWatch(placement, std::move(callback));
    }
};

struct AdvertisementUnitReward {
    std::string info;
    std::function<bool()> funcExist;
    std::function<void(const std::string& placement, AdvertisementConst::RewardResult)> funcWatch;

    const std::string& Info() const { return info; }
    bool Allow() const { return funcExist && funcWatch; }
    bool Exist() const { return funcExist && funcExist(); }
    void Watch(const std::string& placement, AdvertisementConst::RewardResult callback) const {
        if (funcWatch) funcWatch(placement, std::move(callback));
    }
};

}  // namespace Quorvik::Engine
