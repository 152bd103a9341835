/*
 * Copies the values held by a property block into a material. Given a renderer, it first reads the
 * overrides into the shared scratch block, then follows the same path as for a block passed
 * directly. That path finds the shader's property names for floats, integers and vectors, and runs
 * CopyKind once for each kind. The scratch block and name caches are function-local statics, so
 * they last between calls.
 */
#include "Runtime/Engine/Extensions/MaterialExtension.h"

namespace Quorvik::Engine {
namespace {

// The cached names of the shader, asked of the material the first time.
const std::vector<std::string>& NamesOf(MaterialExtension::Names& cache, const Vantor::Material& material,
                                        Vantor::MaterialPropertyType type) {
    // Static, because the function returns a reference and needs a list that outlives the call.
    static const std::vector<std::string> none;
    const Vantor::Shader* shader = material.shader();
    if (shader == nullptr) return none;
    auto found = cache.find(shader);
    // The key is the shader alone, so each cache must be used with one property type. An empty
    // list is stored too, which saves asking again. References to map values survive later
    // insertions, so the returned list stays valid as other shaders are added.
    if (found == cache.end()) found = cache.emplace(shader, material.GetPropertyNames(type)).first;
    return found->second;
}

// The loop shared by the three kinds: has asks the block whether it holds an id, and copy moves
// that value into the material. Returns true once at least one value was copied.
template <typename Has, typename Copy>
bool CopyKind(Vantor::Material* material, const Vantor::MaterialPropertyBlock& block,
              const std::vector<std::string>& names, Vantor::MaterialPropertyType type, Has has, Copy copy) {
    if (material == nullptr || block.isEmpty()) return false;
    bool copied = false;
    // Counts down with an unsigned index: three names give 2, 1, 0, and an empty list fails the
    // first test without wrapping.
    for (size_t i = names.size(); i-- > 0;) {
        const int32_t id = Vantor::Shader::PropertyToID(names[i]);
        // Both sides must agree, so a value the material lacks, or has as another kind, is left
        // out.
        if (!has(id) || !material->HasProperty(id, type)) continue;
        copy(id);
        copied = true;
    }
    return copied;
}

}  // namespace

Vantor::MaterialPropertyBlock& MaterialExtension::TempBlock() {
    static Vantor::MaterialPropertyBlock block;
    return block;
}

MaterialExtension::Names& MaterialExtension::TempPropertiesFloat() {
    static Names names;
    return names;
}

MaterialExtension::Names& MaterialExtension::TempPropertiesInteger() {
    static Names names;
    return names;
}

MaterialExtension::Names& MaterialExtension::TempPropertiesVector() {
    static Names names;
    return names;
}

bool MaterialExtension::ExtCopyPropertiesFromBlock(Vantor::Material* material, const Vantor::Renderer* renderer) {
    if (material == nullptr || !Vantor::Object::IsAlive(renderer) || !renderer->HasPropertyBlock()) return false;
    Vantor::MaterialPropertyBlock& block = TempBlock();
    // The next call reuses this block, so its contents must not be relied on after this one.
    renderer->GetPropertyBlock(block);
    return ExtCopyPropertiesFromBlock(material, block);
}

bool MaterialExtension::ExtCopyPropertiesFromBlock(Vantor::Material* material, const Vantor::MaterialPropertyBlock& block) {
    if (material == nullptr) return false;
    const auto& floats = NamesOf(TempPropertiesFloat(), *material, Vantor::MaterialPropertyType::Float);
    const auto& integers = NamesOf(TempPropertiesInteger(), *material, Vantor::MaterialPropertyType::Int);
    const auto& vectors = NamesOf(TempPropertiesVector(), *material, Vantor::MaterialPropertyType::Vector);
    // Each kind runs before the results are joined. Calls placed directly inside the || would stop
    // at the first true, so a copied float would keep the integers and vectors from being copied.
    const bool a = ExtCopyPropertiesFromBlockFloat(material, block, floats);
    const bool b = ExtCopyPropertiesFromBlockInteger(material, block, integers);
    const bool c = ExtCopyPropertiesFromBlockVector(material, block, vectors);
    return a || b || c;
}

bool MaterialExtension::ExtCopyPropertiesFromBlockFloat(Vantor::Material* material,
                                                        const Vantor::MaterialPropertyBlock& block,
                                                        const std::vector<std::string>& names) {
    // The lambdas capture by reference, which holds because CopyKind uses them only during this
    // call. It also tests material for null before either one runs.
    return CopyKind(
        material, block, names, Vantor::MaterialPropertyType::Float, [&block](int32_t id) { return block.HasFloat(id); },
        [&](int32_t id) { material->SetFloat(id, block.GetFloat(id)); });
}

bool MaterialExtension::ExtCopyPropertiesFromBlockInteger(Vantor::Material* material,
                                                          const Vantor::MaterialPropertyBlock& block,
                                                          const std::vector<std::string>& names) {
    return CopyKind(
        material, block, names, Vantor::MaterialPropertyType::Int, [&block](int32_t id) { return block.HasInt(id); },
        [&](int32_t id) { material->SetInt(id, block.GetInt(id)); });
}

bool MaterialExtension::ExtCopyPropertiesFromBlockVector(Vantor::Material* material,
                                                         const Vantor::MaterialPropertyBlock& block,
                                                         const std::vector<std::string>& names) {
    return CopyKind(
        material, block, names, Vantor::MaterialPropertyType::Vector, [&block](int32_t id) { return block.HasVector(id); },
        [&](int32_t id) { material->SetVector(id, block.GetVector(id)); });
}

}  // namespace Quorvik::Engine
