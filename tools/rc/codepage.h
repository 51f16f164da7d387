// Conversions between the code pages of resource scripts and UTF-16.
#pragma once

#include <cstdint>
#include <string>

namespace rc {

// True for the code pages a script may declare with #pragma code_page.
bool SupportedCodePage(int cp);
// Appends the UTF-16 form of the 8-bit text in code page `cp` (1252, or 65001 for UTF-8).
void AppendFromCodePage(std::u16string &out, const std::string &bytes, int cp);
// The UTF-8 form of UTF-16 text (for names and messages).
std::string ToUtf8(const std::u16string &s);

} // namespace rc
