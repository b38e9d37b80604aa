#include "Records/Project/OptionsSetting.h"

#include "Records/RecordListCopy.h"

OptionsSetting::~OptionsSetting() = default;

OptionsSetting& OptionsSetting::CopyFrom(const OptionsSetting& source)
{
    return *this = source;
}

RecordArraySetting::~RecordArraySetting() = default;

RecordArraySetting& RecordArraySetting::CopyFrom(const RecordArraySetting& source)
{
    return *this = source;
}

// The tags of a half in its word order: 1, then 5 to 7 after the constants and flags, then 2 to 4.
uint32_t& OptionsSetting::CondTag(int half, int number)
{
    static constexpr int kWordOfTag[8] = {0, 1, 13, 14, 15, 10, 11, 12};
    return HalfWord(half, kWordOfTag[number]);
}

std::vector<uint32_t*> OptionsSetting::PotentiometerAddresses()
{
    std::vector<uint32_t*> words = {&m_FirstAddress};
    for (int group = 0; group < kPotentiometerGroups; ++group)
        words.push_back(&LinkChannelAddress(group));
    for (int group = 0; group < kPotentiometerGroups; ++group)
        for (int number = 1; number <= 3; ++number)
        {
            words.push_back(&LinkValueAddress(group, number));
            words.push_back(&LinkFurtherAddress(group, number));
        }
    return words;
}
