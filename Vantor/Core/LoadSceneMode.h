#pragma once

namespace Vantor {

enum class LoadSceneMode { Single = 0, Additive = 1 };

}  // namespace Vantor
