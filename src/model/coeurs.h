#pragma once

#include <cstdint>

// How many cores a long operation uses: the calling thread alone, or it and
// a second thread. Both give the same result.
enum class t_coeurs : std::uint8_t { un, deux };
