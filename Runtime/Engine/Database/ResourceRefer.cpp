#include "Runtime/Engine/Database/ResourceRefer.h"

#include <filesystem>

namespace Quorvik::Engine {

std::string ResourceRefer::ResourcePath(const std::string& path) {
    std::filesystem::path file(path);
    std::string stem = path;
    if (file.has_extension()) {
        const auto directory = file.parent_path();
        const auto name = file.stem();
        stem = directory.empty() ? name.string() : (directory / name).string();
    }
    const size_t at = stem.find("Resources");
    if (at == std::string::npos) return stem;
    const size_t from = at + std::string_view("Resources").size() + 1;
    return from >= stem.size() ? std::string() : stem.substr(from);
}

std::shared_ptr<WaitForResource> ResourceRefer::ResourceRequest() const {
    constexpr int32_t High = 4;
    return std::make_shared<WaitForResource>(Vantor::Resources::LoadAsync(Path()), High);
}

}  // namespace Quorvik::Engine
