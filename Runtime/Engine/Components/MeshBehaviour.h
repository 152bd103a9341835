#pragma once

#include <cstdint>
#include <memory>

#include "Runtime/Engine/Async/GameBehaviour.h"
#include "Runtime/Engine/Types/SortingType.h"
#include "Vantor/Core/Ref.h"
#include "Vantor/Math/Color.h"
#include "Vantor/Render/Material.h"
#include "Vantor/Render/MeshFilter.h"
#include "Vantor/Render/Renderer.h"
#include "Vantor/Render/Shader.h"
#include "Vantor/Render/Texture.h"

namespace Quorvik::Engine {

// Sets material, shader, texture, colour and sorting of a renderer when the component wakes,
// is enabled and is disabled.
class MeshBehaviour : public GameBehaviour {
public:
    static constexpr const char* FullTypeName = "Quorvik.Engine.MeshBehaviour";

    struct Behaviour {
        bool active = false;
        std::shared_ptr<Vantor::Material> material;
        const Vantor::Shader* shader = nullptr;
        const Vantor::Texture* texture = nullptr;
        bool changeColor = false;
        Vantor::Color color = Vantor::Color::white;
        bool changeSorting = false;
        SortingType sortingLayer;
        int32_t sortingOrder = 0;
    };

    Vantor::Ref<Vantor::Renderer> target;
    Behaviour onAwake;
    Behaviour onEnable;
    Behaviour onDisable;

    // The renderer: `target`, or the one on this object.
    Vantor::Renderer* Target();
    Vantor::MeshFilter* MeshFilter();
    void Apply(const Behaviour& record);

protected:
    void Awake() override { Apply(onAwake); }
    void OnEnable() override { Apply(onEnable); }
    void OnDisable() override { Apply(onDisable); }

private:
    Vantor::Ref<Vantor::MeshFilter> meshFilter;
};

}  // namespace Quorvik::Engine
