/*
 * Keeps override values in three separate maps, one per kind, keyed by property identifier. The
 * kinds do not see each other: one identifier may hold a float and an int at once, and clearing
 * empties all three.
 */
#pragma once

#include <cstdint>
#include <map>

#include "Vantor/Math/Color.h"
#include "Vantor/Math/Vector4.h"

namespace Vantor {

// Per-renderer overrides of material values, by property identifier and kind.
class MaterialPropertyBlock {
public:
    bool isEmpty() const { return floats.empty() && ints.empty() && vectors.empty(); }
    void Clear() {
        floats.clear();
        ints.clear();
        vectors.clear();
    }

    void SetFloat(int32_t id, float value) { floats[id] = value; }
    void SetInt(int32_t id, int32_t value) { ints[id] = value; }
    void SetVector(int32_t id, Vector4 value) { vectors[id] = value; }
    // Colours share the vector map, so HasVector and GetVector see them, and a later SetVector on
    // the same identifier replaces the colour.
    void SetColor(int32_t id, Color value) { SetVector(id, Vector4(value.r, value.g, value.b, value.a)); }
    bool HasFloat(int32_t id) const { return floats.count(id) != 0; }
    bool HasInt(int32_t id) const { return ints.count(id) != 0; }
    bool HasVector(int32_t id) const { return vectors.count(id) != 0; }
    // 0 (or the zero vector) when not set.
    float GetFloat(int32_t id) const {
        // Looked up with find, since operator[] would insert an entry and make isEmpty false after
        // a mere read.
        auto found = floats.find(id);
        return found == floats.end() ? 0.0f : found->second;
    }
    int32_t GetInt(int32_t id) const {
        auto found = ints.find(id);
        return found == ints.end() ? 0 : found->second;
    }
    Vector4 GetVector(int32_t id) const {
        auto found = vectors.find(id);
        return found == vectors.end() ? Vector4() : found->second;
    }

private:
    std::map<int32_t, float> floats;
    std::map<int32_t, int32_t> ints;
    std::map<int32_t, Vector4> vectors;
};

}  // namespace Vantor
