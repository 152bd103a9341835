// Any text as a level code, as its JSON table of cells, and as a compressed builder document.
// Nothing may crash; a builder that reads must write its plain form, and that form must read
// back to the same document.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "Assets/Scripts/Board/Settings/BuilderSettings.h"
#include "Runtime/Engine/Sheet/TableUtils.h"

using namespace Quorvik::Engine;

namespace {
void RoundTrip(const BuilderSettings::Builder& builder) {
    const std::string json = builder.ToJson();
    BuilderSettings::Builder back;
    if (json.empty() || back.ParseJson(json) == nullptr) __builtin_trap();
    if (back.ToJson() != json) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    BuilderSettings::Rows rows;
    BuilderSettings::Builder builder;
    if (BuilderSettings::TryRows(text, rows) && BuilderSettings::TryLevel(rows, builder)) RoundTrip(builder);
    if (auto table = TableUtils::FromJson(text); table && BuilderSettings::TryLevel(*table, builder)) RoundTrip(builder);
    BuilderSettings::Builder document;
    if (document.ParseJsonCompress(text) != nullptr) RoundTrip(document);
    if (document.ParseJson(text) != nullptr) RoundTrip(document);
    return 0;
}
