#pragma once

#include <memory>

#include "Assets/Scripts/Board/Element.h"
#include "Assets/Scripts/Board/VehicleTemplates.h"

// The marker cell a stage vehicle stops on; it only stands there to be found.
class ElementStageTarget : public Element {
public:
    std::unique_ptr<Vantor::Component> Clone() const override { return std::make_unique<ElementStageTarget>(*this); }

    void Runtime(Level* level, ProfileElement* profile) override;
    bool IsTemplateFor(ElementType type) const override { return type == ElementType::StageTarget; }

    // The template: the marker with its builder record.
    static Vantor::SceneObject* Build(const VehicleTemplates::Kind& kind);
    // A bare tree of a stage kind that is no vehicle: its object on the default layer with the
    // builder record; the kind adds its element.
    static Vantor::SceneObject* BuildMarker(const VehicleTemplates::Kind& kind);
};
