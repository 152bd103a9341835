#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantor {

// The kinds a shader property can be.
enum class ShaderPropertyType : int32_t { Color = 0, Vector = 1, Float = 2, Range = 3, Texture = 4, Int = 5 };

// Shaders known by name, with the properties their materials carry (by name and kind), and
// the engine's property identifiers (one stable identifier per name, any name).
class Shader {
public:
    struct Property {
        std::string name;
        ShaderPropertyType type = ShaderPropertyType::Float;
    };

    struct Typed {};

    // Properties given by name only are floats.
    Shader(std::string name, std::vector<std::string> properties);
    Shader(std::string name, std::vector<Property> properties, Typed);

    const std::string& Name() const { return name; }
    const std::vector<int32_t>& Properties() const { return properties; }
    const std::vector<Property>& PropertyList() const { return typed; }
    // The kind of a property this shader has; false when it has none of that identifier.
    bool TryPropertyType(int32_t id, ShaderPropertyType& type) const;
    // The local keywords its materials may switch on and off.
    const std::vector<std::string>& Keywords() const { return keywords; }
    bool HasKeyword(const std::string& keyword) const;

    // The registered shader of that name, or null.
    static const Shader* Find(const std::string& name);
    // Adds (or replaces) a shader; it lives until Clear.
    static const Shader* Register(const std::string& name, std::vector<std::string> properties = {});
    // Properties with their kinds.
    static const Shader* RegisterTyped(const std::string& name, std::vector<Property> properties);
    // Float properties by name, and local keywords.
    static const Shader* RegisterKeywords(const std::string& name, std::vector<std::string> properties,
                                          std::vector<std::string> keywords);
    static void Clear();
    static int32_t PropertyToID(const std::string& name);
    static int32_t FindCount();        // shader lookups by name so far
    static int32_t PropertyLookups();  // property identifier lookups so far

private:
    static const Shader* Adopt(std::unique_ptr<Shader> shader);

    std::string name;
    std::vector<int32_t> properties;
    std::vector<Property> typed;
    std::vector<std::string> keywords;
};

}  // namespace Vantor
