// The fixed blocks the logging-settings file is assembled from, each stored as its memory image, and
// the two that carry texts (a file-name pair and a header text item), which store their texts padded.
// Defaults are those of a fresh file; the conversions set what the project's settings give.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "CArchive.h"
#include "CString.h"
#include "Records/Devices/UsedTagEntry.h"

#pragma pack(push, 1)

struct FlagQuad
{
    uint8_t m_Code = 0;
    uint8_t m_Bits = 0; // bits 0-2
    uint8_t m_SecondCode = 1;
    uint8_t m_SecondBits = 1; // bits 0-2
};

// The head of a logging entry and of the operation-log section; an all-zero head marks an entry out
// of use, and nothing else of it is stored.
struct LogSectionHead
{
    uint8_t m_Kind = 0;
    uint8_t m_Reserved = 0;
    uint16_t m_LastItem = 2; // the text items after the section, less one
    bool IsInUse() const { return m_Kind != 0 || m_Reserved != 0 || m_LastItem != 0; }
};

struct LogModeBlock
{
    uint16_t m_OptionBits = 0;
    uint16_t m_Reserved = 0;
    uint16_t m_Value1 = 0;
    uint16_t m_Value2 = 0;
    uint32_t m_Word = 0; // 127 in a used entry
    uint32_t m_ModeBits = 0;
};

// An output record: 68 and the stored sizes of the texts of its file-name pair, and its flags.
struct LogTextHead
{
    uint32_t m_Size = 36;
    uint8_t m_TextBits = 0;   // bit 0 the first text, bit 1 the second
    uint8_t m_OptionBits = 0; // bits 3-5
    uint16_t m_Reserved = 0;
};

// The alarm log's output record: the same size, its four flag bytes apart.
struct AlarmLogTextHead
{
    uint32_t m_Size = 36;
    uint8_t m_Byte4 = 0; // bits 0-1
    uint8_t m_Byte5 = 0; // bits 0-5
    uint8_t m_Byte6 = 59; // a conversion sets or clears bit 2 only
    uint8_t m_Byte7 = 0; // bit 0
};

struct AddressFlags
{
    uint8_t m_Bits = 0; // bit 1 always, bit 3 the address's option
    std::array<uint8_t, 3> m_Reserved = {};
};

struct LogHeadOptions
{
    uint8_t m_Flag = 0;
    uint8_t m_Bits = 0; // bit 0 always, bits 1-3
    uint16_t m_SecondFlag = 0;
};

struct EntryBitSet
{
    uint32_t m_Bits = 0; // bit n: entry n uses its last address slot
    std::array<uint8_t, 12> m_Reserved = {};
};

// One group of 16 alarm items.
struct AlarmGroupHead
{
    uint16_t m_FirstFlagsOff = 0xFFFF;
    uint16_t m_SecondFlagsOn = 0;
    uint8_t m_Code = 0;
    uint8_t m_Reserved = 0;
    uint16_t m_ThirdFlagsOff = 0;
};

struct AlarmItemWords
{
    uint16_t m_Value1 = 0;
    uint16_t m_Value2 = 0;
};

struct AlarmLogHead
{
    static constexpr uint8_t kSixteenAddressesBit = 0x40;
    static constexpr uint8_t kMaxGroups = 128;

    uint8_t m_GroupCount = 0;
    uint8_t m_Bits = 2; // bits 0-3 and 5-7; bit 6: every group stores 16 item addresses
    uint16_t m_Value1 = 1;
    uint16_t m_Value2 = 0;
    uint16_t m_Value3 = 0;
    uint8_t m_Reserved1 = 0;
    uint8_t m_Reserved2 = 1;
    uint16_t m_Value4 = 20;
    int AddressesPerGroup() const { return (m_Bits & kSixteenAddressesBit) != 0 ? 16 : 1; }
};

struct AlarmLogFlags
{
    uint8_t m_Bits = 1;  // bits 0-3
    uint8_t m_Bits2 = 0; // bit 0
    uint8_t m_Code = 0;
    uint8_t m_Flag = 0;
};

struct LogValueBlock
{
    std::array<uint16_t, 6> m_Values = {1024, 1024, 1024, 8944, 1024, 0};
};

struct ListCountHead
{
    uint16_t m_Count = 0;
    uint8_t m_Byte2 = 0;
    uint8_t m_Byte3 = 1;
};

// One condition of the trailing list: its flags and code, four addresses and three slots that hold
// addresses or 32-bit constants.
struct AddressSetBlock
{
    uint8_t m_Flag = 0;
    uint8_t m_Bits = 0; // bits 0-1
    uint8_t m_Code = 1;
    uint8_t m_Bits2 = 1; // bits 0-2
    std::array<UsedTagEntry, 7> m_Slots;
};

// An address with its enable flag and the width mask of its code.
struct TaggedAddress
{
    uint8_t m_Flag = 0;
    uint8_t m_WidthMask = 0;
    uint16_t m_Reserved = 0;
    UsedTagEntry m_Address;
};

#pragma pack(pop)

static_assert(sizeof(FlagQuad) == 4, "FlagQuad layout");
static_assert(sizeof(LogSectionHead) == 4, "LogSectionHead layout");
static_assert(sizeof(LogModeBlock) == 16, "LogModeBlock layout");
static_assert(sizeof(LogTextHead) == 8, "LogTextHead layout");
static_assert(sizeof(AlarmLogTextHead) == 8, "AlarmLogTextHead layout");
static_assert(sizeof(AddressFlags) == 4, "AddressFlags layout");
static_assert(sizeof(LogHeadOptions) == 4, "LogHeadOptions layout");
static_assert(sizeof(EntryBitSet) == 16, "EntryBitSet layout");
static_assert(sizeof(AlarmGroupHead) == 8, "AlarmGroupHead layout");
static_assert(sizeof(AlarmItemWords) == 4, "AlarmItemWords layout");
static_assert(sizeof(AlarmLogHead) == 12, "AlarmLogHead layout");
static_assert(sizeof(AlarmLogFlags) == 4, "AlarmLogFlags layout");
static_assert(sizeof(LogValueBlock) == 12, "LogValueBlock layout");
static_assert(sizeof(ListCountHead) == 4, "ListCountHead layout");
static_assert(sizeof(AddressSetBlock) == 60, "AddressSetBlock layout");
static_assert(sizeof(TaggedAddress) == 12, "TaggedAddress layout");

// The two file names of an entry: their stored sizes (0: no text), then each present text padded.
struct TextPair
{
    uint16_t m_FirstSize = 0;
    uint16_t m_SecondSize = 0;
    CString m_First;
    CString m_Second;

    // Takes both texts, an empty one as absent.
    void SetTexts(const CString& first, const CString& second);
    void Serialize(CArchive& ar);
    uint32_t StoredSize() const { return 4u + m_FirstSize + m_SecondSize; }
};

// One header text item: a title text or a message number (then with an empty text).
struct LogTextItem
{
    uint8_t m_Size = 4; // the stored size of the padded text
    uint8_t m_Format = 0;
    uint16_t m_Number = 0;
    CString m_Text;

    void SetText(const CString& text);
    void Serialize(CArchive& ar);
    uint32_t StoredSize() const;
};

using LogTextItemList = std::vector<LogTextItem>;
