#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Quorvik::Engine {

// Serializable records of typed bundle values; nothing reads or writes them at run time.
class BundleValue {
public:
    virtual ~BundleValue() = default;

    enum class Type : int32_t { Null = 0, Bool = 1, Number = 2, String = 3 };

    struct Field {
        std::string name;
        std::string value;
        Type type = Type::Null;
    };

    struct Object {
        std::string value;
        std::vector<Field> fields;
    };
};

}  // namespace Quorvik::Engine
