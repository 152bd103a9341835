/*
 * Reads and writes a builder document as plain or compressed text. The compressed calls wrap the
 * plain ones, which hand the fields to the virtual EncodeDocument and DecodeDocument of the
 * concrete document. After a successful decode the uids are repaired, so that each listed record
 * has its own non-zero uid.
 */
#include "Runtime/Engine/Builder/BuilderSettingsEditor.h"

#include <limits>
#include <unordered_set>

#include "Runtime/Engine/Dev/Facade/DevLog.h"
#include "Runtime/Engine/Values/DataUtils.h"

namespace Quorvik::Engine {

namespace {
void Warn(const std::string& text) {
    if (auto* log = Dev::Log()) log->Warning("BuilderSettingsEditor", text);
}
}  // namespace

BuilderSettingsEditor* BuilderSettingsEditor::ParseJson(std::string_view json) {
    // The size is tested before any decoding. The bounds can only be tested after it, when the
    // fields are already written, so a null return does not mean the document is unchanged.
    if (json.size() > TextLimit || !DecodeDocument(json) || !IsBounded()) {
        Warn("Can't decode to jsonString <" + std::string(json) + ">");
        return nullptr;
    }
    if (auto* list = dynamic_cast<IElements*>(this)) RepairUids(list->Elements());
    return this;
}

bool BuilderSettingsEditor::TryDecompress(std::string_view compressed, std::string& plain) {
    plain.clear();
    if (compressed.empty() || compressed.size() > TextLimit) return false;
    auto packed = DataUtils::FromBase64(compressed);
    if (!packed) return false;
    auto inflated = DataUtils::FromCompress(packed.Value(), TextLimit);
    if (!inflated) return false;
    plain = DataUtils::ToUTF8(inflated.Value());
    return true;
}

BuilderSettingsEditor* BuilderSettingsEditor::ParseJsonCompress(std::string_view compressed) {
    std::string plain;
    // Text that unpacks but does not parse warns twice: once in ParseJson with the plain text, and
    // once here with the compressed one.
    if (!TryDecompress(compressed, plain) || ParseJson(plain) == nullptr) {
        Warn("Can't decode to jsonCompress <" + std::string(compressed) + ">");
        return nullptr;
    }
    return this;
}

std::string BuilderSettingsEditor::ToJson() const {
    std::string json;
    if (!EncodeDocument(json)) {
        Warn("Can't encode to jsonString <>");
        return {};
    }
    return json;
}

std::string BuilderSettingsEditor::ToJsonCompress() const {
    const std::string json = ToJson();
    auto packed = DataUtils::ToCompress(DataUtils::FromUTF8(json));
    // An empty text is how ToJson reports failure, so it must not be passed on as a packed empty
    // document.
    if (json.empty() || !packed) {
        Warn("Can't encode to jsonCompress <" + json + ">");
        return {};
    }
    return DataUtils::ToBase64(packed.Value());
}

// The first record with a uid keeps it. Uids 5, 0, 5, -3 have -3 as lowest, so the second record
// gets -4 and the third -5. With positive uids only, the search starts from 0 and gives -1 first.
void BuilderSettingsEditor::RepairUids(const std::vector<BuilderSettingsElement*>& elements) {
    std::unordered_set<int32_t> used;
    int32_t lowest = 0;
    for (const BuilderSettingsElement* element : elements) {
        if (element == nullptr || element->uid == 0) continue;
        used.insert(element->uid);
        if (element->uid < lowest) lowest = element->uid;
    }
    std::unordered_set<int32_t> seen;
    for (BuilderSettingsElement* element : elements) {
        if (element == nullptr) continue;
        if (element->uid != 0 && seen.insert(element->uid).second) continue;
        const int32_t old = element->uid;
        int32_t next = lowest;
        do {
            // Subtracting from the smallest int32 would overflow, so the search restarts at -1 and
            // walks down past the uids in use.
            next = next == std::numeric_limits<int32_t>::min() ? -1 : next - 1;
        } while (next == 0 || used.count(next) != 0);
        element->uid = next;
        lowest = next < lowest ? next : lowest;
        used.insert(next);
        seen.insert(next);
        Warn("Incorrect uid:<" + std::to_string(old) + ">");
    }
}

bool BuilderSettingsEditor::EncodeDocument(std::string& json) const {
    json = "{}";
    return true;
}

// The base document accepts any JSON object and takes nothing from it.
bool BuilderSettingsEditor::DecodeDocument(std::string_view json) {
    std::shared_ptr<JsonObject> object;
    return JsonUtils::ObjectDecode(json, object) && object != nullptr;
}

}  // namespace Quorvik::Engine
