#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Vantor {

// Shaders known by name, with the property names their materials carry, and the engine's
// property identifiers (one stable identifier per name, any name).
class Shader {
public:
    Shader(std::string name, std::vector<std::string> properties);

    const std::string& Name() const { return name; }
    const std::vector<int32_t>& Properties() const { return properties; }

    // The registered shader of that name, or null.
    static const Shader* Find(const std::string& name);
    // Adds (or replaces) a shader; it lives until Clear.
    static const Shader* Register(const std::string& name, std::vector<std::string> properties = {});
    static void Clear();
    static int32_t PropertyToID(const std::string& name);
    static int32_t FindCount();        // shader lookups by name so far
    static int32_t PropertyLookups();  // property identifier lookups so far

private:
    std::string name;
    std::vector<int32_t> properties;
};

}  // namespace Vantor
