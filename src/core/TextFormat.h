#pragma once
#include <string>
#include <string_view>

namespace bw {

// Replaces every "{0}" of format with the value, as the interface texts' formats expect.
std::string TextFormat(std::string_view format, std::string_view value);
std::string TextFormat(std::string_view format, int value);

}  // namespace bw
