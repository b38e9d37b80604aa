#include "Goldens290.h"

#include "ExpectedBytes.h"

namespace golden290
{
namespace
{
constexpr uint32_t kHead = 52;
constexpr uint32_t kEnd = 0xFFFFFFFF;

// A name of length L takes L - L mod 4 + 4 bytes.
uint32_t Padded(const std::string& text)
{
    return static_cast<uint32_t>(text.size() - text.size() % 4 + 4);
}

// An empty script number set, the fixed word, an empty part index with its word.
void ScriptsAndIndex(ExpectedBytes& bytes)
{
    bytes.U32(kEnd);
    bytes.U16(0).U16(0xFFFF);
    bytes.U32(0);
}
} // namespace

std::string BaseScreen(int16_t inputOrder)
{
    const uint32_t figures = kHead + Padded("MAIN"); // H12
    const uint32_t table = figures + 4;               // H16: no figures, the terminator
    const uint32_t parts = table + 8 + 4;             // H24: the screen's own entry and its word
    const uint32_t scripts = parts, fixed = scripts + 4, index = fixed + 4, tags = index + 4;
    ExpectedBytes bytes;
    bytes.U8(1).U8(5).I16(3).I16(320).I16(240).U8(0).U8(0).I16(inputOrder);
    bytes.U32(figures).U32(table).U32(0).U32(parts).U32(scripts).U32(fixed).U32(index).U32(0).U32(tags).U32(0);
    bytes.PaddedText("MAIN");
    bytes.U32(kEnd);
    bytes.I16(3).U16(0).I16(0).I16(0).U32(0);
    ScriptsAndIndex(bytes);
    bytes.U32(0); // an empty used-tag set's last word
    return bytes.Bytes();
}

std::string PopupScreen(uint8_t optionBits)
{
    const uint32_t figures = kHead + Padded("AB"), parts = figures + 4;
    const uint32_t scripts = parts, fixed = scripts + 4, index = fixed + 4, tags = index + 4;
    ExpectedBytes bytes;
    bytes.U8(7).U8(9).I16(2).I16(200).I16(100).U8(0).U8(optionBits).I16(0);
    bytes.U32(figures).U32(0).U32(0).U32(parts).U32(scripts).U32(fixed).U32(index).U32(0).U32(tags);
    bytes.U8(4).U8(0).I16(0); // the title font's code, no title text
    bytes.PaddedText("AB");
    bytes.U32(kEnd);
    ScriptsAndIndex(bytes);
    bytes.U32(0);
    return bytes.Bytes();
}
} // namespace golden290
