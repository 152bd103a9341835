#pragma once

#include "Assets/Scripts/Board/ElementDecor.h"

// Decor that also hosts a surface of the in-game advertising service. The surface shows only
// while the service runs and has an advertisement; a tap on it goes to the service.
class ElementBillboard : public ElementDecor {
public:
    static constexpr const char* SurfaceName = "Surface";

    ElementBillboard() = default;
    ElementBillboard(const ElementBillboard& other) : ElementDecor(other) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementBillboard>(*this); }

    void Runtime(Level* level, ProfileElement* profile) override;
    // Hands the tap to the surface; never takes it.
    bool ProcessTouch(const Vantor::RaycastHit& hit) override;
    void BuilderUpdate() override;
    void ProcessModel(Vantor::Transform* surface);
    bool IsSurfaceShown() const;

    Vantor::Ref<Vantor::Transform> root;

protected:
    void Awake() override;
};
