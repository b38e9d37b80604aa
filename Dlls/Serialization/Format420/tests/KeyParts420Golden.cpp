#include "KeyParts420Golden.h"

#include "ExpectedBytes.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace golden420
{
namespace
{
// The key action of the 4.10 key parts: Enter, argument 1, target 6.
const std::string& OlderKeyBlocks()
{
    static const std::string blocks = golden410::KeyBlocks(13, 1, 6);
    return blocks;
}

// The key's 4.10 blocks, which end at the offset, made the key's 4.20 blocks and tail; what it grew,
// or -1 when the blocks are not there.
int32_t GrowKey(std::string& bytes, uint32_t keyEnd, const KeyMember& key)
{
    const std::string& older = OlderKeyBlocks();
    if (keyEnd < older.size() || bytes.compare(keyEnd - older.size(), older.size(), older) != 0)
        return -1;
    const std::string grown = golden410::KeyBlocks(key.code, 1, 6) + key.tail;
    bytes.replace(keyEnd - older.size(), older.size(), grown);
    return static_cast<int32_t>(grown.size() - older.size());
}

// A group whose first member is the key: the later member's index entries move by what it grew.
bool GrowGroup(golden410::PartGolden& group, const KeyMember& key)
{
    if (group.indexed.size() != 2)
        return false;
    const int32_t growth = GrowKey(group.bytes, group.indexed[1].first, key);
    if (growth < 0)
        return false;
    group.indexed[1].first += static_cast<uint32_t>(growth);
    group.indexed[1].second += static_cast<uint32_t>(growth);
    return true;
}

// The print button's operation with its first text: the head (the block and both texts), the text,
// an empty text and the print settings of the goldens' default button.
std::string PrintOperation(const char* first)
{
    return ExpectedBytes().U8(16).U8(72).U16(1).U32(0).PaddedText(first).PaddedText("").U32(0).U32(0).Bytes();
}

// The 4.10 print button repeats its name in its operation; the Seva 4.20 one stores an empty text there.
bool EmptyPrintText(golden410::PartGolden& button)
{
    const std::string older = PrintOperation("Prt");
    if (button.bytes.size() < older.size() ||
        button.bytes.compare(button.bytes.size() - older.size(), older.size(), older) != 0)
        return false;
    button.bytes.replace(button.bytes.size() - older.size(), older.size(), PrintOperation(""));
    return true;
}
} // namespace

const KeyMember& ButtonGroupKey()
{
    static const KeyMember key = {
        0xFFC4, "ab", "abcd", 0, 0,
        ExpectedBytes().U16(4).U16(8).I16(0).U8(0).U8(0).PaddedText("ab").PaddedText("abcd").Bytes()};
    return key;
}

const KeyMember& CommandGroupKey()
{
    static const KeyMember key = {0xFFC3, "", "second", 5, 6,
                                  ExpectedBytes().U16(0).U16(8).I16(5).U8(6).U8(0).PaddedText("second").Bytes()};
    return key;
}

const KeyMember& LoneKey()
{
    static const KeyMember key = {13, "", "", 0, 0, ExpectedBytes().U16(0).U16(0).I16(0).U8(0).U8(0).Bytes()};
    return key;
}

bool SevaOperationParts(std::vector<golden410::PartGolden>& parts)
{
    for (golden410::PartGolden& part : parts)
    {
        bool laidOut = true;
        if (part.typeCode == TYPE_MULTI_BUTTON)
            laidOut = GrowGroup(part, ButtonGroupKey());
        else if (part.typeCode == TYPE_MULTI_FUNCTION_COMMAND)
            laidOut = GrowGroup(part, CommandGroupKey());
        else if (part.typeCode == TYPE_KEY_BUTTON)
            laidOut = GrowKey(part.bytes, static_cast<uint32_t>(part.bytes.size()), LoneKey()) >= 0;
        else if (part.typeCode == TYPE_PRINT_BUTTON)
            laidOut = EmptyPrintText(part);
        if (!laidOut)
            return false;
    }
    return true;
}
} // namespace golden420
