// Any text as each of the four downloaded level lists: the importer either replaces a list with
// converted entries or refuses the text; it never crashes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Assets/Scripts/Pelvane/PelvaneManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    PelvaneManager::PelvaneImport import([&text](const std::string&) { return text; });
    std::vector<BuilderSettings::Preset> presets;
    std::vector<ProgressSettings::ProgressLevel> progress;
    std::vector<MonthlySettings::LevelMonthly> monthly;
    std::vector<MigrateSetting::LevelSetup> hard;
    (void)import.ImportPreset(presets);
    (void)import.ImportProgress(progress);
    (void)import.ImportMonthly(monthly);
    (void)import.ImportHardBasic(hard);
    (void)import.ImportHardSuper(hard);
    return 0;
}
