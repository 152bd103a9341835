#pragma once

#include "Assets/Scripts/Board/Element.h"
#include "Vantor/Events/Event.h"

// A stone on the road: it blocks cars and trains; a bulldozer's blade carries its model away.
// A stone no longer live (claimed by a bulldozer's drive) still stops trains until its model
// has been picked up.
class ElementStone : public Element {
public:
    // A bulldozer picked up a stone that is no longer live.
    static inline Vantor::Event<> ViewEvacuationStarted;
    static constexpr const char* RootName = "Root";
    static constexpr const char* ModelName = "Model";
    static constexpr const char* ColliderName = "Collider";

    ElementStone() = default;
    ElementStone(const ElementStone& other) : Element(other) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementStone>(*this); }

    void Runtime(Level* level, ProfileElement* profile) override;
    bool IsTemplateFor(ElementType type) const override { return type == ElementType::Stone; }
    using Element::CheckNonCollision;
    using Element::CheckOnCollision;
    bool CheckOnCollision(const Pair& own, const Pair& other) override;
    bool CheckNonCollision(const Pair& own, const Pair& other) override;
    void PreDestroy(Quorvik::Engine::IPool& pool) override;

    bool IsViewEvacuated() const { return isViewEvacuated; }
    // Whether the model sits on the stone (not on a bulldozer).
    bool IsModelHome() const;

    Vantor::Ref<Vantor::Transform> root;
    Vantor::Ref<Vantor::Transform> model;

protected:
    void Awake() override;
    void OnDestroy() override { ReturnModel(); }

private:
    // The model back under the stone: never left on a bulldozer that goes back to the pool.
    void ReturnModel();
    static void Seat(Vantor::Transform* model, Vantor::Transform* parent, int32_t layer);

    bool isViewEvacuated = false;
};
