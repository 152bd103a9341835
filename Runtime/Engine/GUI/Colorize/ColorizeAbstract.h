#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Render/Material.h"
#include "Vantor/Render/Sprite.h"
#include "Vantor/Resources/Asset.h"

namespace Quorvik::Engine {

// A preset of looks by state name. A colouriser asks it for an entry of one kind: the entry
// of that state, none of that kind at all, or the kind without this state (back to the
// authored look).
class ColorizeAbstract : public Vantor::Asset {
public:
    static constexpr const char* MENU = "QKG/Colorize/";

    class IColorizeState {
    public:
        virtual ~IColorizeState() = default;
        virtual const std::string& State() const = 0;
    };
    class IColorizeColor : public virtual IColorizeState {
    public:
        // Eight bits per channel, as floats of byte / 255.
        virtual Vantor::Color Color() const = 0;
    };
    class IColorizeMaterial : public virtual IColorizeState {
    public:
        virtual std::shared_ptr<Vantor::Material> Material() const = 0;
    };
    class IColorizeSprite : public virtual IColorizeState {
    public:
        virtual std::shared_ptr<Vantor::Sprite> Sprite() const = 0;
    };
    class IColorizeText : public virtual IColorizeState {
    public:
        virtual GUIText::ElementType Text() const = 0;
    };

    virtual std::vector<const IColorizeState*> AllStates() const = 0;

    // The first entry of kind T of the state; true without an entry when the preset has
    // entries of kind T but not this state, false when it has none of kind T.
    template <class T>
    bool TryState(const std::string& state, const T*& entry) const {
        entry = nullptr;
        bool seen = false;
        for (const IColorizeState* each : AllStates()) {
            const T* typed = dynamic_cast<const T*>(each);
            if (typed == nullptr) continue;
            seen = true;
            if (typed->State() == state) {
                entry = typed;
                return true;
            }
        }
        return seen;
    }

protected:
    template <class D>
    static std::vector<const IColorizeState*> StatesOf(const std::vector<D>& entries) {
        std::vector<const IColorizeState*> all;
        all.reserve(entries.size());
        for (const D& entry : entries) all.push_back(static_cast<const IColorizeState*>(&entry));
        return all;
    }
};

}  // namespace Quorvik::Engine
