#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Vantor/Resources/Asset.h"

namespace Vantor {

// A resource read as raw text: .txt, .csv and .tsv files, and JSON files that name no type.
class TextAsset : public Asset {
public:
    static constexpr const char* TypeName = "TextAsset";
    explicit TextAsset(std::string text) : text_(std::move(text)) {}
    const std::string& text() const { return text_; }
    std::vector<uint8_t> bytes() const { return {text_.begin(), text_.end()}; }

private:
    std::string text_;
};

}  // namespace Vantor
