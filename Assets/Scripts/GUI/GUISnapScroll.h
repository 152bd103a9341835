#pragma once

#include <memory>
#include <string>

#include "Assets/Scripts/GUI/GUISnapScrollItem.h"
#include "Assets/Scripts/Profile/Settings/BundleType.h"
#include "Assets/Scripts/Profile/Settings/MoneyType.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/GUI/GUIScroll.h"
#include "Runtime/Engine/Values/EnumUtils.h"

// A shop page's scroll list that brings a section into view by its key (a currency, a bundle type).
class GUISnapScroll : public Quorvik::Engine::GUIScroll {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUISnapScroll>(*this); }

    // The first entry in pool order with that key.
    template <class T>
    bool TryFindItem(T value, GUISnapScrollItem<T>*& item) const {
        item = nullptr;
        for (const auto& held : Items()) {
            auto* candidate = dynamic_cast<GUISnapScrollItem<T>*>(held.get());
            if (Vantor::Object::IsAlive(candidate) && candidate->Type() == value) {
                item = candidate;
                return true;
            }
        }
        return false;
    }

    // Snaps the entry with that key into the first place; a missing key leaves the list where it is.
    template <class T>
    bool Snap(T value) {
        GUISnapScrollItem<T>* item = nullptr;
        if (TryFindItem(value, item)) {
            SnapItem(item);
            return true;
        }
        if (auto* log = Quorvik::Engine::Dev::Log())
            log->Message("GUISnapScroll", Missing(KeyName(value), Quorvik::Engine::EnumUtils::Name(value)));
        return false;
    }
    static std::string Missing(const std::string& keyType, const std::string& value) {
        return "Unable to find scroll item of type " + keyType + " with " + value + " value";
    }

private:
    static const char* KeyName(MoneyType) { return "MoneyType"; }
    static const char* KeyName(BundleType) { return "BundleType"; }
};
