#pragma once

#include <string>

namespace Vantor {

// A loaded asset: the base of every asset type the registry can build.
class Asset {
public:
    virtual ~Asset() = default;
    // The resource path it was loaded from ("Settings/Foo") and its last part ("Foo").
    const std::string& path() const { return path_; }
    const std::string& name() const { return name_; }
    // The registered type name it was built as.
    const std::string& typeName() const { return typeName_; }

private:
    friend class Resources;
    std::string path_;
    std::string name_;
    std::string typeName_;
};

}  // namespace Vantor
