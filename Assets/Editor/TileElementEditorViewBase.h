#pragma once

#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>

#include "Assets/Editor/ITileView.h"
#include "Assets/Editor/TileElementDataBase.h"
#include "Runtime/Engine/Grid/Plane2D.h"
#include "Vantor/Core/Behaviour.h"
#include "Vantor/Core/Cloneable.h"
#include "Vantor/Core/SceneObject.h"
#include "Vantor/Core/Transform.h"
#include "Vantor/Math/Color.h"

// The view of one element record in the authoring scene: values come from the record when the
// view is initialised and go back to it when the inspector edits the view.
class TileElementEditorViewBase : public Vantor::Behaviour, public ITileView {
public:
    std::shared_ptr<TileElementDataBase> data;

    TileElementDataBase* TileElement() const { return data.get(); }
    // The record class the view edits.
    virtual std::type_index DataType() const = 0;
    // Pulls the record's values into the view and updates the visuals.
    virtual void OnInitialize() = 0;
    template <typename T>
    void Initialize(std::shared_ptr<T> record) {
        data = std::move(record);
        OnInitialize();
    }
    // The inspector's call after it edited a field of the view.
    virtual void OnValidate() = 0;
    // Drawn while the view is selected in the authoring scene.
    virtual void OnDrawGizmosSelected() {}

    // The authoring scene's plane: x to the right, rows running down.
    static const Quorvik::Engine::Plane2D& Plane() { return Quorvik::Engine::Plane2D::QuadrantIV::CellZ(); }

protected:
    // The steps shared by a family of views (the vehicles' direction and goal), run before the
    // view's own.
    virtual void PullBase(TileElementDataBase&) {}
    virtual void PushBase(TileElementDataBase&) {}
    virtual void UpdateViewBase() {}

    void OnDestroy() override { ITileView::OnDestroyed(this); }
    void Turn(Quorvik::Engine::Direction2D direction) {
        transform()->SetLocalRotation(Plane().QuaternionFromDirection(direction));
    }
    // A line from the cell centre one cell along the direction, ending in a small sphere.
    void DrawPointer(Quorvik::Engine::Direction2D direction, Vantor::Color color) const;
    static void Show(Vantor::SceneObject* object, bool active) {
        if (object != nullptr) object->SetActive(active);
    }
};

// The typed half of a view: its record class, read back as none when another class is attached.
template <typename Record, typename Base = TileElementEditorViewBase>
class TileElementEditorView : public Base {
public:
    std::type_index DataType() const override { return typeid(Record); }
    Record* Data() const { return dynamic_cast<Record*>(this->data.get()); }

    void OnInitialize() override {
        if (Record* record = Data()) {
            this->PullBase(*record);
            Pull(*record);
        }
        UpdateView();
    }
    void OnValidate() override {
        if (Record* record = Data()) {
            this->PushBase(*record);
            Push(*record);
        }
        UpdateView();
    }

protected:
    virtual void Pull(Record&) {}
    // Writes through the record's fields, one notice per field.
    virtual void Push(Record&) {}
    virtual void UpdateVisuals() {}

private:
    void UpdateView() {
        this->UpdateViewBase();
        UpdateVisuals();
    }
};
