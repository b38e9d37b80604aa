#include "DataFiles410Goldens.h"

#include "ExpectedBytes.h"

namespace golden410
{
std::string RecipeFile()
{
    ExpectedBytes b;
    b.U32(12).U8(1).U8(0).U8(0).U8(0).U32(12);
    b.U16(0).U16(0xFFFF).U16(0xFFFF).U16(0x0001);      // in use, type 3, item 0 in use
    b.U8(1).U8(0).U8(255).U8(0).U32(10);               // first block address
    b.U8(0).U8(0).U8(255).U8(0).U32(0);                // no second one
    b.U32(88);
    for (uint32_t i = 1; i < 16; ++i)
        b.U32(88 + 24 + 20 * (i - 1));
    b.U8(1).U8(1).U8(4).U8(0).U32(20).U16(3).U16(3);   // the item's address, 3 values, code of kind 1
    b.U8(1).U8(0).U8(0).U8(0).PaddedText("Fill");       // hexadecimal
    for (int i = 1; i < 16; ++i)
        b.U8(0).U8(0).U8(255).U8(0).U32(0).U16(10).U16(2).U8(0).U8(0).U8(0).U8(0).PaddedText("");
    return b.Bytes();
}

std::string EmptyScriptCodeFile()
{
    return ExpectedBytes().U32(4).Bytes();
}

namespace
{
uint32_t Pad(size_t length)
{
    return 3 - static_cast<uint32_t>(length % 4);
}
} // namespace

std::string ScriptEntry(const ScriptGolden& script)
{
    const uint32_t codeLength = static_cast<uint32_t>(script.code.size());
    const size_t textLength = std::string(script.text).size();
    ExpectedBytes bytes;
    bytes.U32(17 + codeLength + static_cast<uint32_t>(textLength) + Pad(textLength))
        .U32(4 + static_cast<uint32_t>(script.addresses.size()));
    bytes.I32(static_cast<int32_t>(codeLength)).U32(0).U8(2).U8(0).U16(script.storedCode).Raw(script.code);
    bytes.U16(static_cast<uint16_t>(textLength))
        .U16(0)
        .Raw(script.text)
        .Raw(std::string(1 + Pad(textLength), '\0'))
        .Raw(script.addresses);
    bytes.U32(0).U32(0).Raw(script.name).Raw(std::string(1 + Pad(std::string(script.name).size()), '\0'));
    return bytes.Bytes();
}

std::string ScriptCodeFile(const std::vector<ScriptGolden>& scripts)
{
    ExpectedBytes bytes;
    bytes.U32(static_cast<uint32_t>(4 + 8 * scripts.size()));
    std::string entries;
    for (const ScriptGolden& script : scripts)
    {
        bytes.U16(static_cast<uint16_t>(script.number)).U16(0).U32(static_cast<uint32_t>(entries.size()));
        entries += ScriptEntry(script);
    }
    return bytes.Raw(entries).Bytes();
}
} // namespace golden410
