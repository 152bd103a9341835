#pragma once

#include <cstdint>

namespace Pelvane::Network {

// Completed: an HTTP answer arrived and was handled. Failed: no usable answer. ServerError:
// a 4xx answer whose error body was read.
enum class StatusCode : int32_t { Completed = 0, Failed = 1, ServerError = 2 };

enum class HttpMethod : int32_t { Get, Post, Put, Delete, Head };

}  // namespace Pelvane::Network
