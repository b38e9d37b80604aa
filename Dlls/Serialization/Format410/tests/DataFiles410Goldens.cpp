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
} // namespace golden410
