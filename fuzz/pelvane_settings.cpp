// Any JSON as the settings of an init answer: the mapping writes every settings name and never
// crashes, whatever kinds the keys hold.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Assets/Scripts/Pelvane/PelvaneManager.h"
#include "Pelvane/Core/JSON.h"
#include "Vantor/Core/SceneObject.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static ::PelvaneManager* manager = Vantor::SceneObject::Create("PelvaneManager")->AddComponent<::PelvaneManager>();
    Pelvane::JSON::Json settings;
    std::string error;
    if (!Pelvane::JSON::TryParse(std::string_view(reinterpret_cast<const char*>(data), size), settings, error)) return 0;
    PelvaneManager::Jsons jsons;
    manager->Settings(settings, jsons);
    if (jsons.size() < 14) __builtin_trap();
    return 0;
}
