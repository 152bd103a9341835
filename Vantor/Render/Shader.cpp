/*
 * Holds the registry of shaders by name and the table of property identifiers, both behind one
 * mutex. The Register functions build a shader first, which takes the lock once per property
 * through PropertyToID, and then pass it to Adopt, which takes the lock again to store it.
 * Pointers handed out by Find and the Register functions stay valid until Clear.
 */
#include "Vantor/Render/Shader.h"

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace Vantor {
namespace {

struct State {
    std::mutex lock;
    std::map<std::string, std::unique_ptr<Shader>> shaders;
    std::vector<std::unique_ptr<Shader>> retired;  // replaced shaders stay valid until Clear
    std::unordered_map<std::string, int32_t> ids;
    int32_t finds = 0;
    int32_t lookups = 0;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

Shader::Shader(std::string name, std::vector<std::string> names) : name(std::move(name)) {
    for (auto& property : names) {
        // The identifier must be taken before the name is moved on the next line. Both lists grow
        // together, so properties[i] and typed[i] describe the same property.
        properties.push_back(PropertyToID(property));
        typed.push_back(Property{std::move(property), ShaderPropertyType::Float});
    }
}

Shader::Shader(std::string name, std::vector<Property> list, Typed) : name(std::move(name)), typed(std::move(list)) {
    for (const auto& property : typed) properties.push_back(PropertyToID(property.name));
}

// Leaves type untouched when it returns false; if an identifier is listed twice, the first entry
// decides.
bool Shader::TryPropertyType(int32_t id, ShaderPropertyType& type) const {
    for (size_t i = 0; i < properties.size(); ++i) {
        if (properties[i] != id) continue;
        type = typed[i].type;
        return true;
    }
    return false;
}

const Shader* Shader::Find(const std::string& name) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    ++s.finds;
    auto found = s.shaders.find(name);
    return found == s.shaders.end() ? nullptr : found->second.get();
}

const Shader* Shader::Register(const std::string& name, std::vector<std::string> properties) {
    // The shader is constructed before Adopt locks: its constructor calls PropertyToID, and the
    // mutex is not recursive, so building it under the lock would deadlock.
    return Adopt(std::make_unique<Shader>(name, std::move(properties)));
}

const Shader* Shader::RegisterKeywords(const std::string& name, std::vector<std::string> properties,
                                      std::vector<std::string> keywords) {
    auto shader = std::make_unique<Shader>(name, std::move(properties));
    shader->keywords = std::move(keywords);
    return Adopt(std::move(shader));
}

bool Shader::HasKeyword(const std::string& keyword) const {
    for (const auto& known : keywords)
        if (known == keyword) return true;
    return false;
}

const Shader* Shader::RegisterTyped(const std::string& name, std::vector<Property> properties) {
    return Adopt(std::make_unique<Shader>(name, std::move(properties), Typed{}));
}

const Shader* Shader::Adopt(std::unique_ptr<Shader> shader) {
    // A copy, since the shader is moved into the map below.
    const std::string name = shader->Name();
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    auto& slot = s.shaders[name];
    // Moving the old shader aside instead of destroying it keeps pointers held by existing
    // materials usable after a replacement.
    if (slot) s.retired.push_back(std::move(slot));
    slot = std::move(shader);
    return slot.get();
}

// Destroys current and retired shaders, so earlier pointers dangle. The identifier table and the
// lookup count are kept, which lets identifiers stored elsewhere remain correct.
void Shader::Clear() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    s.shaders.clear();
    s.retired.clear();
    s.finds = 0;
}

int32_t Shader::PropertyToID(const std::string& name) {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    ++s.lookups;
    // For a new name the size is read before insertion: with three names known, the fourth gets 4,
    // and the first ever gets 1. For a known name emplace inserts nothing and yields the existing
    // entry. Identifiers stay unique because entries are never erased.
    auto [it, added] = s.ids.emplace(name, static_cast<int32_t>(s.ids.size() + 1));
    (void)added;
    return it->second;
}

int32_t Shader::FindCount() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.finds;
}

}  // namespace Vantor

namespace Vantor {

int32_t Shader::PropertyLookups() {
    auto& s = Shared();
    std::lock_guard guard(s.lock);
    return s.lookups;
}

}  // namespace Vantor
