// The key operation the key button and the key command store after their family blocks: an 8-byte
// head (length, class code 51, class number, head flag), the record's two padded texts, the key's
// code and argument, a fixed address, its action code and text sizes, then for the text keys 0xFFC0
// to 0xFFC4 their texts, with a link block for 0xFFC2 and 0xFFC3 of text sub-kind 3. The class
// number runs on the bit operations' shared counter of code 51; byte 2 of the operation block is the
// mark that tells a key record of that code from a bit record (OperationClassLookAhead).
#pragma once
#include <cstdint>

#include "CArchive.h"
#include "CString.h"
#include "Records/Devices/UsedTagEntry.h"
#include "Records/PartBases/PartRecordBlocks.h"

#pragma pack(push, 1)

struct KeyHeader
{
    BlockHeader m_Head = {8, 51, 0};
    uint32_t m_PartModeFlag = 0;
};

struct KeyOperationBlock
{
    uint8_t m_Flags = 0; // bits 1, 6 and 7 set once converted
    uint8_t m_Reserved1 = 0;
    uint8_t m_KeyMark = 0; // 1: the record is a key record
    uint8_t m_Reserved2 = 0;
    int32_t m_KeyCode = 0;
    int32_t m_KeyArgument = 0;
};

struct KeyTargetBlock
{
    uint8_t m_One = 1;
    uint8_t m_TargetCode = 0;
    uint16_t m_Reserved = 0;
};

struct KeyTextInfo
{
    uint16_t m_FirstSize = 0;
    uint16_t m_SecondSize = 0;
    int16_t m_SubKind = 0;
    uint8_t m_Station = 0;
    uint8_t m_Reserved = 0;
};

struct KeyLinkBlock
{
    uint8_t m_LinkMode = 0; // 1: the link text is stored
    uint8_t m_Reserved = 0;
    uint16_t m_LinkNumber = 0;
};

#pragma pack(pop)

static_assert(sizeof(KeyHeader) == 8, "the key head is 8 bytes");
static_assert(sizeof(KeyOperationBlock) == 12, "the key operation block is 12 bytes");
static_assert(sizeof(KeyTargetBlock) == 4, "the key target block is 4 bytes");
static_assert(sizeof(KeyTextInfo) == 8, "the key text sizes are 8 bytes");
static_assert(sizeof(KeyLinkBlock) == 4, "the key link block is 4 bytes");

// The editor's key fields; the key button and the key command keep the same ones.
struct KeyFields
{
    int32_t& keyCode;
    int32_t& keyArgument;
    uint8_t& keyTarget;
    int16_t& keySubKind;
    uint8_t& keyStation;
    CString& keyTextA;
    CString& keyTextB;
    int32_t& keyLinkMode;
    uint16_t& keyLinkNumber;
    uint16_t& keyLinkStation;
    CString& keyLinkText;
};

class KeyOperationForm
{
public:
    static constexpr int32_t kFirstTextKey = 0xFFC0;
    static constexpr int32_t kSecondTextKey = 0xFFC1;
    static constexpr int32_t kLinkedFirstKey = 0xFFC2;
    static constexpr int32_t kLinkedSecondKey = 0xFFC3;
    static constexpr int32_t kBothTextsKey = 0xFFC4;
    static constexpr int16_t kLinkSubKind = 3;
    static constexpr uint32_t kHeadSize = sizeof(KeyHeader);

    // operations
    // The head, the two texts, the fixed blocks, the link block and the key's texts; the key code and
    // sub-kind read decide what follows them.
    void Serialize(CArchive& ar, CString& firstText, CString& secondText);
    uint32_t GetStoredSize(const CString& firstText, const CString& secondText) const;
    static uint32_t HeadLength(const CString& firstText, const CString& secondText);
    bool HasLinkBlock() const;

    // The blocks and texts from the editor's key fields, and back; the texts of other keys keep their
    // values but are not stored.
    void FromEditor(KeyFields fields);
    void ToEditor(KeyFields fields) const;
    // The editor's action codes 2, 6, 7 and 8 are stored as they are, every other as 0, read as 1.
    static uint8_t ActionCodeToFile(int32_t editorCode);
    static uint8_t ActionCodeToEditor(uint8_t fileCode);
    // A key code as the older formats store it: the special keys (127 to 129, 132 to 136, 242, 243)
    // become 0xFF00 plus the code, every other code stays.
    static int32_t MapKeyCode(int32_t stored);

    uint16_t NextNumber();
    uint16_t ClassNumber() const { return m_Head.m_Head.m_Number; }

    // Whether the key's text sizes, link block and texts follow the fixed blocks; a format without
    // them stores the fixed blocks alone and gives the editor only the code, argument and action.
    bool m_StoresKeyTexts = true;
    // Whether the keys 0xFFC2 and 0xFFC3 of sub-kind 3 store the link block and its text; a format
    // without it keeps their sub-kind and station as of any other sub-kind.
    bool m_StoresLinkBlock = true;

    // attributes, as stored
    KeyHeader m_Head;
    KeyOperationBlock m_Operation;
    UsedTagEntry m_FixedRef;
    KeyTargetBlock m_Target;
    KeyTextInfo m_TextInfo;
    KeyLinkBlock m_Link;
    CString m_KeyTextA;
    CString m_KeyTextB;
    CString m_KeyLinkText;

private:
    bool StoresLinkText() const { return HasLinkBlock() && m_Link.m_LinkMode == 1; }
    void TextsFromEditor(KeyFields fields);
    void LinkFromEditor(KeyFields fields);
};
