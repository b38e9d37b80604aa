// An option block of 32 words with a text, and the value array of such blocks that the project
// manager hands back with the project settings (RecordArraySetting).
#pragma once

#include <array>
#include <vector>
#include <cstdint>

#include "CArray.h"
#include "CString.h"

#pragma pack(push, 1)

class OptionsSetting
{
public:
    // construction
    OptionsSetting() = default;
    OptionsSetting(const OptionsSetting& source) = default;
    OptionsSetting& operator=(const OptionsSetting& source) = default;
    virtual ~OptionsSetting();

    // operations
    virtual OptionsSetting& CopyFrom(const OptionsSetting& source);

    // As a potentiometer entry, whose uses the project manager counts: the link entry's words (below),
    // which the entry table and the entry dialog write. Its leading addresses are the entry's own bit
    // address and each group's address; per group the option flag is the value source (1: the level
    // values are read from addresses), the two sub-flags tell levels 2 and 3 used, the option
    // addresses are the value addresses and the main addresses the level addresses, the second and
    // third of each in play only with their sub-flag.
    static constexpr int kPotentiometerGroups = 2;
    static constexpr int kPotentiometerLeads = 3;
    uint32_t LeadingAddress(int index) const { return index == 0 ? m_FirstAddress : Half(index - 1, 1); }
    uint32_t GroupOptionFlag(int group) const { return Half(group, 4); }
    uint32_t GroupSubFlag(int group, int sub) const { return Half(group, 8 + sub); }
    uint32_t GroupOptionAddress(int group) const { return Half(group, 10); }
    uint32_t GroupExtraOptionAddress(int group, int sub) const { return Half(group, 11 + sub); }
    uint32_t GroupMainAddress(int group) const { return Half(group, 13); }
    uint32_t GroupExtraMainAddress(int group, int sub) const { return Half(group, 14 + sub); }
    // Every address word of a potentiometer entry (the leading ones, then each group's six), without
    // the flags between them.
    std::vector<uint32_t*> PotentiometerAddresses();

    // As an entry of the condition list: its tag, then two halves of one layout in the word block,
    // each with an enable flag, seven tags, a data type, four flags and three 32-bit constants.
    static constexpr int kConditionHalves = 2;
    uint32_t& EntryTag() { return m_FirstAddress; }
    uint32_t& CondEnabled(int half) { return HalfWord(half, 0); }
    uint32_t& CondTag(int half, int number); // CondTag1 to CondTag7
    uint32_t& CondDataType(int half) { return HalfWord(half, 2); }
    uint32_t& CondFlag0(int half) { return HalfWord(half, 3); }
    uint32_t& CondTagged(int half) { return HalfWord(half, 4); }
    uint32_t& CondValue(int half, int number) { return HalfWord(half, number); } // CondValue5 to 7
    uint32_t& CondFlag1(int half) { return HalfWord(half, 8); }
    uint32_t& CondFlag2(int half) { return HalfWord(half, 9); }

    // As a link entry: two channel blocks of 16 words (0 the first channel, 1 the second).
    static constexpr int kLinkChannels = 2;
    uint32_t& LinkChannelAddress(int channel) { return HalfWord(channel, 1); }
    uint32_t& LinkDataType(int channel) { return HalfWord(channel, 2); } // 0 Bin16(+), 2 Bin32(+)
    uint32_t& LinkValueSource(int channel) { return HalfWord(channel, 4); } // 0 constants, 1 addresses
    uint32_t& LinkConstant(int channel, int number) { return HalfWord(channel, 4 + number); } // 1 to 3
    uint32_t& LinkValueUsed(int channel, int number) { return HalfWord(channel, 6 + number); } // 2 or 3
    uint32_t& LinkValueAddress(int channel, int number) { return HalfWord(channel, 9 + number); } // 1 to 3
    uint32_t& LinkFurtherAddress(int channel, int number) { return HalfWord(channel, 12 + number); } // 1 to 3

    // As a device-log entry: the same two blocks of 16 words, one per group of the entry dialog's group
    // pages (group 0 the first), each word by its number 1 to 16 within the group.
    static constexpr int kLogGroups = 2;
    static constexpr int kLogGroupWords = 16;
    uint32_t& LogGroupWord(int group, int word) { return HalfWord(group, word - 1); }

    // attributes
    uint32_t m_Number = 1;
    uint32_t m_FirstAddress = 0;
    CString m_TagName;
    std::array<uint32_t, 32> m_field4 = {};

private:
    static constexpr int kHalfWords = 16;
    uint32_t& HalfWord(int half, int word) { return m_field4[half * kHalfWords + word]; }
    uint32_t Half(int half, int word) const { return m_field4[static_cast<size_t>(half * kHalfWords + word)]; }
};

class RecordArraySetting
{
public:
    // construction
    RecordArraySetting() = default;
    RecordArraySetting(const RecordArraySetting& source) = default;
    RecordArraySetting& operator=(const RecordArraySetting& source) = default;
    virtual ~RecordArraySetting();

    // operations
    virtual RecordArraySetting& CopyFrom(const RecordArraySetting& source);

    // As the link entry table: the row handed to the entry detail dialog and the table mode (0 the
    // first channel, 1 the second, 2 both), before the entries.
    uint32_t& SelectedEntryIndex() { return m_field1[0]; }
    uint32_t& TableMode() { return m_field1[1]; }

    // attributes
    std::array<uint32_t, 2> m_field1 = {};
    CArray<OptionsSetting, const OptionsSetting&> m_Options;
};

#pragma pack(pop)

static_assert(sizeof(OptionsSetting) == 144, "OptionsSetting layout");
static_assert(sizeof(RecordArraySetting) == 28, "RecordArraySetting layout");
