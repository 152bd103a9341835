#pragma once

#include <utility>
#include <vector>

#include "Assets/Editor/DecorData.h"
#include "Assets/Editor/TileElementEditorViewBase.h"

// Shows the child object of the record's decor kind.
class DecorEditorView : public Vantor::Cloneable<DecorEditorView, TileElementEditorView<DecorData>> {
public:
    ::DecorType decorType = ::DecorType::DecorBenchH;
    std::vector<std::pair<::DecorType, Vantor::Ref<Vantor::SceneObject>>> decorTypeViews;

protected:
    // With no pairs yet, each child named after a decor kind becomes that kind's object.
    void OnEnable() override;
    void Pull(DecorData& record) override { decorType = record.DecorType(); }
    void Push(DecorData& record) override { record.SetDecorType(decorType); }
    void UpdateVisuals() override {
        for (auto& [type, object] : decorTypeViews) Show(object.get(), type == decorType);
    }
};
