/*
 * Turns authored JSON into colourise presets. Register binds one reader to each preset kind
 * through Kind, which puts Namespace before the type name. When a `states` list is read,
 * RegisterPreset takes each entry's state name first and then hands the entry to that kind's
 * reader, which fills its Data. A reader fails by returning false with a reason in error; the list
 * built so far is then dropped and the preset keeps its earlier states.
 */
#include "Runtime/Engine/GUI/Colorize/ColorizeAssets.h"

#include <memory>
#include <utility>
#include <vector>

#include "Runtime/Engine/GUI/Colorize/ColorizeColor.h"
#include "Runtime/Engine/GUI/Colorize/ColorizeMaterial.h"
#include "Runtime/Engine/GUI/Colorize/ColorizeSprite.h"
#include "Runtime/Engine/GUI/Colorize/ColorizeText.h"

namespace Quorvik::Engine {

namespace {

using Json = ColorizeAssets::Json;

// Absent and null both succeed with an empty name, which the callers turn into no asset; a value
// of another type fails.
bool ReadName(const Json& entry, const char* field, std::string& name, std::string& error) {
    const auto it = entry.find(field);
    if (it == entry.end() || it->is_null()) {
        name.clear();
        return true;
    }
    if (!it->is_string()) {
        error = std::string(field) + " is not a name";
        return false;
    }
    name = it->get<std::string>();
    return true;
}

// Without a type, kind stays as the caller set it, which for ColorizeText::Data is Any. Otherwise
// the value must equal a name exactly or the enum's number; anything else, null included, is an
// error.
bool ReadKind(const Json& entry, GUIText::ElementType& kind, std::string& error) {
    const auto it = entry.find("type");
    if (it == entry.end()) return true;
    static const std::pair<const char*, GUIText::ElementType> names[] = {{"Any", GUIText::ElementType::Any},
                                                                         {"Character", GUIText::ElementType::Character},
                                                                         {"Sprite", GUIText::ElementType::Sprite},
                                                                         {"None", GUIText::ElementType::None}};
    for (const auto& [name, value] : names)
        if ((it->is_string() && it->get<std::string>() == name) ||
            (it->is_number_integer() && it->get<int64_t>() == static_cast<int64_t>(value))) {
            kind = value;
            return true;
        }
    error = "type is not a text element kind";
    return false;
}

template <class T, class Read>
bool Kind(const char* name, Read read) {
    return ColorizeAssets::RegisterPreset<T>(std::string(ColorizeAssets::Namespace) + name, read);
}

bool Color(const Json& entry, Vantor::Color& color, std::string& error) {
    const auto it = entry.find("color");
    if (it == entry.end()) {
        error = "no color";
        return false;
    }
    return ColorizeAssets::ReadColor(*it, color, error);
}

}  // namespace

bool ColorizeAssets::ReadColor(const Json& value, Vantor::Color& color, std::string& error) {
    if (!value.is_object()) {
        error = "not a colour object";
        return false;
    }
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    const char* names[4] = {"r", "g", "b", "a"};
    for (int i = 0; i < 4; ++i) {
        const auto it = value.find(names[i]);
        if (it == value.end()) {
            if (i == 3) continue;
            error = std::string("no channel ") + names[i];
            return false;
        }
        // Only JSON integers pass, so 128.0 is refused just like 256 or -1, and so is an alpha
        // that is present but null.
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 255) {
            error = std::string("channel ") + names[i] + " is not a byte";
            return false;
        }
        // For example, 51 becomes 51 / 255 = 0.2 and 255 becomes 1.
        channels[i] = static_cast<float>(it->get<int64_t>()) / 255.0f;
    }
    // Written only once the channels have passed, so a failed read leaves the caller's colour as
    // it was.
    color = Vantor::Color(channels[0], channels[1], channels[2], channels[3]);
    return true;
}

bool ColorizeAssets::ReadState(const Json& entry, std::string& state, std::string& error) {
    const auto it = entry.find("colorizeState");
    if (it == entry.end() || !it->is_string()) {
        error = "an entry has no colorizeState";
        return false;
    }
    state = it->get<std::string>();
    return true;
}

bool ColorizeAssets::Register() {
    bool all = Kind<ColorizeColor>("ColorizeColor", [](const Json& entry, ColorizeColor::Data& data, std::string& error) {
        return Color(entry, data.color, error);
    });
    // Kind stands to the left of && so that it runs even when an earlier kind failed; with the
    // operands swapped, one failure would leave the later kinds unregistered.
    all = Kind<ColorizeMaterial>("ColorizeMaterial",
                                     [](const Json& entry, ColorizeMaterial::Data& data, std::string& error) {
                                         std::string name;
                                         if (!ReadName(entry, "material", name, error)) return false;
                                         // An empty name leaves the pointer null, yet the entry
                                         // still counts for its state: a lookup finds it and
                                         // yields null instead of the authored material.
                                         if (!name.empty()) data.material = std::make_shared<Vantor::Material>(name, nullptr);
                                         return true;
                                     }) &&
          all;
    all = Kind<ColorizeSprite>("ColorizeSprite", [](const Json& entry, ColorizeSprite::Data& data, std::string& error) {
        std::string name;
        if (!ReadName(entry, "sprite", name, error)) return false;
        if (!name.empty()) data.sprite = std::make_shared<Vantor::Sprite>(Vantor::Sprite{name, {}});
        return true;
    }) && all;
    all = Kind<ColorizeText>("ColorizeText", [](const Json& entry, ColorizeText::Data& data, std::string& error) {
        return ReadKind(entry, data.type, error) && Color(entry, data.color, error);
    }) && all;
    return all;
}

}  // namespace Quorvik::Engine
