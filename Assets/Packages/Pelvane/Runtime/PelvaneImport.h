#pragma once

#include <functional>
#include <string>
#include <utility>

#include "Runtime/Engine/Json/JsonUtils.h"

namespace Quorvik::Third {

// What a settings asset's external import asks the publisher integration for: the downloaded
// text under a link key, read into a plain record.
class PelvaneImport {
public:
    using Content = std::function<std::string(const std::string& key)>;

    explicit PelvaneImport(Content content) : content(std::move(content)) {}
    virtual ~PelvaneImport() = default;

    // The text under the key; empty when there is none.
    std::string Text(const std::string& key) const { return content ? content(key) : std::string(); }
    // Overwrites the fields the text names; false when the text does not read.
    template <typename T>
    bool TryImport(const std::string& key, T& record) const {
        const std::string text = Text(key);
        if (text.empty()) return false;
        return Quorvik::Engine::JsonUtils::VantorObjectDecode(text, record);
    }

private:
    Content content;
};

}  // namespace Quorvik::Third
