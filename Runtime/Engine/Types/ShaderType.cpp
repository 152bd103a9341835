/*
 * Looks a shader up by name and keeps the pointer once the lookup returns one.
 */
#include "Runtime/Engine/Types/ShaderType.h"

#include "Vantor/Render/Shader.h"

namespace Quorvik::Engine {

const Vantor::Shader* ShaderType::Instance() {
    if (instanceShader == nullptr) instanceShader = Vantor::Shader::Find(nameShader);
    return instanceShader;
}

}  // namespace Quorvik::Engine
