/*
 * Resolves a shader property name to the engine's identifier, either in the name constructor or at
 * the first read.
 */
#include "Runtime/Engine/Types/MaterialType.h"

#include "Vantor/Render/Shader.h"

namespace Quorvik::Engine {

MaterialType::MaterialType(std::string name)
    : nameProperty(std::move(name)), idProperty(Vantor::Shader::PropertyToID(nameProperty)) {}

int32_t MaterialType::Identity() {
    if (!idProperty) idProperty = Vantor::Shader::PropertyToID(nameProperty);
    return *idProperty;
}

}  // namespace Quorvik::Engine
