#pragma once

#include <memory>

#include "Assets/Scripts/Board/Element.h"

// An arrow board: a car meeting it across its path sidesteps one lane in the direction the
// board looks. The look is the builder's, kept in the element rather than read back from its
// transform; the element itself only shows it.
class ElementArrowBoard : public Element {
public:
    static constexpr const char* ArrowName = "Arrow";
    static constexpr const char* BaseName = "Base";

    ElementArrowBoard() = default;
    ElementArrowBoard(const ElementArrowBoard& other) : Element(other), look(other.look) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementArrowBoard>(*this); }

    void Runtime(Level* level, ProfileElement* profile) override;
    bool IsTemplateFor(ElementType type) const override { return ElementTypeExtension::IsArrowBoard(type); }
    using Element::LogicRotation;
    Quorvik::Engine::Direction2D LogicRotation() override { return look; }
    void LogicRotation(Quorvik::Engine::Direction2D value) override;
    void BuilderUpdate() override;

    Quorvik::Engine::Direction2D ArrowDirection() { return LogicRotation(); }
    void ApplyDirectionRotation();
    static float GetArrowBoardZAngle(Quorvik::Engine::Direction2D direction);

    Vantor::Ref<Vantor::Transform> arrowBoardRoot;
    Vantor::Ref<Vantor::Transform> baseRoot;

protected:
    void Awake() override;

private:
    Quorvik::Engine::Direction2D look = Quorvik::Engine::Direction2D::Up;
};
