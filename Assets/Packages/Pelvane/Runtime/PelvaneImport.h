#pragma once

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Runtime/Engine/Json/JsonUtils.h"

namespace Quorvik::Third {

// What a settings asset's external import asks the publisher integration for: the downloaded
// text under a link key, read into a plain record.
class PelvaneImport : public std::enable_shared_from_this<PelvaneImport> {
public:
    using Content = std::function<std::string(const std::string& key)>;

    explicit PelvaneImport(Content funcImport) : funcImport(std::move(funcImport)) {}
    virtual ~PelvaneImport() = default;

    // The text under the key; false without a content function.
    virtual bool TryImport(const std::string& key, std::optional<std::string>& text) const {
        text.reset();
        if (!funcImport) return false;
        text = funcImport(key);
        return true;
    }
    // Overwrites the fields the text names; false without a content function or when the text
    // does not read.
    template <typename T>
    bool TryImport(const std::string& key, T& record) const {
        std::optional<std::string> text;
        if (!TryImport(key, text) || !text || text->empty()) return false;
        return Quorvik::Engine::JsonUtils::VantorObjectDecode(*text, record);
    }

    // This importer as the settings import expects it: a shared pointer of its own class.
    virtual std::any External() { return std::any(shared_from_this()); }

private:
    Content funcImport;
};

}  // namespace Quorvik::Third
