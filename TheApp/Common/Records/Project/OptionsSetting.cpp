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
    std::vector<uint32_t*> words = {&m_field4[0], &m_field4[1]};
    constexpr int kFirstAddressWord = 3; // after the option flag and the two sub-flags
    for (int group = 0; group < kPotentiometerGroups; ++group)
        for (int word = kFirstAddressWord; word < kGroupWords; ++word)
            words.push_back(&m_field4[static_cast<size_t>(2 + group * kGroupWords + word)]);
    return words;
}
