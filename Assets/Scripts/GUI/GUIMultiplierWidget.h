#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "Runtime/Engine/GUI/GUIBehaviour.h"
#include "Runtime/Engine/GUI/GUIText.h"
#include "Vantor/Animation/Animation.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Events/Event.h"
#include "Vantor/Math/Rect.h"
#include "Vantor/Math/Vector3.h"
#include "Vantor/Render/Sprite.h"
#include "Vantor/UI/Image.h"
#include "Vantor/UI/RectTransform.h"

enum class GUIMultiplier : int32_t { X2 = 0, X3 = 1, X5 = 2, X10 = 3 };

class GUIMultiplierExtensions {
public:
    static double AsMathFactor(GUIMultiplier multiplier);
};

// The factor mark of an area: its sprite pair's icon and "x{factor}".
class GUIMultiplierFactorIcon : public Quorvik::Engine::GUIBehaviour {
public:
    struct SpritePair {
        GUIMultiplier Multiplier = GUIMultiplier::X2;
        std::shared_ptr<Vantor::Sprite> Icon;
    };

    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIMultiplierFactorIcon>(*this); }

    std::vector<SpritePair> multiplierSpritePairs;
    Vantor::Ref<Vantor::Image> icon;
    Vantor::Ref<Quorvik::Engine::GUIText> text;

    void RefreshIcon(GUIMultiplier multiplier);
};

// One factor area the cursor can point into.
class GUIMultiplyFactorArea : public Quorvik::Engine::GUIBehaviour {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIMultiplyFactorArea>(*this); }

    GUIMultiplier multiplier = GUIMultiplier::X2;
    Vantor::Ref<GUIMultiplierFactorIcon> icon;
    bool IsHovered = false;

    // Half-open in x and y, in world space.
    bool Contains(Vantor::Vector3 point) const;
    Vantor::Rect GetWorldRect() const;
    void OnHover(bool value) { IsHovered = value; }

protected:
    Event OnLifecycleAwake() override;
};

// The swinging cursor: its clip is sampled on a triangle wave, one sweep per loopDuration.
class GUIMultiplierCursor : public Quorvik::Engine::GUIBehaviour {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIMultiplierCursor>(*this); }

    Vantor::Ref<Vantor::Animation> animation;
    float loopDuration = 1.0f;
    Vantor::Ref<Vantor::RectTransform> indexPoint;
    double elapsedTime = 0.0;

    Vantor::Vector3 Pointer() const;
    bool Swinging() const { return swinging; }
    void Swinging(bool value) { swinging = value; }
    // The clip's normalised time after t seconds of swing.
    static float Wave(double t, float loop);
    void Advance(float deltaTime);

protected:
    Event OnLifecycleAwake() override;
    void OnLifecycleStart() override;
    void OnEventUpdate(float deltaTime, float unscaledDeltaTime) override;

private:
    bool swinging = false;
};

class GUIMultiplierWidget : public Quorvik::Engine::GUIBehaviour {
public:
    GUIMultiplierWidget() = default;
    // A copy keeps the cursor and the areas; the hovered area and the listeners start over.
    GUIMultiplierWidget(const GUIMultiplierWidget& other)
        : GUIBehaviour(other), cursor(other.cursor), multiplyAreas(other.multiplyAreas) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<GUIMultiplierWidget>(*this); }

    Vantor::Ref<GUIMultiplierCursor> cursor;
    std::vector<Vantor::Ref<GUIMultiplyFactorArea>> multiplyAreas;
    Vantor::Ref<GUIMultiplyFactorArea> hoveredArea;
    Vantor::Event<GUIMultiplyFactorArea*> OnMultiplierChanged;

    // Null before the cursor has entered any area.
    GUIMultiplyFactorArea* Hovered() const { return hoveredArea.get(); }
    GUIMultiplier CurrentMultiplier() const;
    void Play();
    void Pause();
    void RefreshActiveMultiplyArea();

protected:
    Event OnLifecycleAwake() override;
    void OnEventPostUpdate(float deltaTime, float unscaledDeltaTime) override;
};
