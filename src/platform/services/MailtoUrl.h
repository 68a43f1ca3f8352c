#pragma once
#include <string>
#include <string_view>

namespace bw {

// RFC 3986 percent-encoding (UTF-8 bytes): letters, digits and "-._~" stay, as do the characters in
// `keep`; every other byte becomes %XX.
std::string PercentEncode(std::string_view text, std::string_view keep = {});

// "mailto:address?subject=...", both parts encoded; no subject part when the subject is empty.
std::string MailtoUrl(std::string_view address, std::string_view subject);

}  // namespace bw
