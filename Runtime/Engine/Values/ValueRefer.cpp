/*
 * Accepts a path as soon as one character is not ASCII white space; an empty path has none and
 * fails.
 */
#include "Runtime/Engine/Values/ValueRefer.h"

#include <algorithm>

namespace Quorvik::Engine {

bool ValueRefer::Valid() const {
    const std::string path = Path();
    return std::any_of(path.begin(), path.end(), [](unsigned char c) {
        return !(c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f');
    });
}

}  // namespace Quorvik::Engine
