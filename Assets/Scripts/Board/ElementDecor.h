#pragma once

#include <memory>
#include <vector>

#include "Assets/Scripts/Board/Element.h"

// Scenery on the board: each decor element shows one model picked at random from its list,
// while decor is switched on in the remote configuration.
class ElementDecor : public Element {
public:
    static constexpr const char* RootModelName = "Model";

    ElementDecor() = default;
    ElementDecor(const ElementDecor& other) : Element(other), type(other.type), allModels(other.allModels) {}
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementDecor>(*this); }

    void Runtime(Level* level, ProfileElement* profile) override;
    bool IsTemplateFor(ElementType code) const override { return code == type; }
    using Element::LogicRotation;
    // Decor always faces up, whatever it is given.
    Quorvik::Engine::Direction2D LogicRotation() override { return Quorvik::Engine::Direction2D::Down; }
    void LogicRotation(Quorvik::Engine::Direction2D value) override;

    // The model templates of the board's decor, registered with the element templates.
    static void RegisterModels();
    static const std::vector<const char*>& ModelPaths();

    ElementType type = ElementType::None;
    Vantor::Ref<Vantor::Transform> rootModel;
    std::vector<Vantor::Ref<Vantor::Transform>> allModels;
    Vantor::Ref<Vantor::Transform> model;

protected:
    void Awake() override;
    void ReleaseModel();
};
