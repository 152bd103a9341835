#pragma once

#include <string>

namespace Vantor {
class Shader;
}

namespace Quorvik::Engine {

// A shader named by text, found on the first read and cached in this value. An unknown name
// stays empty and is looked up again at each read. Main thread only.
class ShaderType {
public:
    static constexpr const char* EditorPropertyNameProperty = "nameShader";

    ShaderType() = default;
    explicit ShaderType(std::string nameShader) : nameShader(std::move(nameShader)) {}

    const std::string& Name() const { return nameShader; }
    const Vantor::Shader* Instance();

private:
    std::string nameShader;
    const Vantor::Shader* instanceShader = nullptr;
};

}  // namespace Quorvik::Engine
