// The sections of the logging-settings file as its image holds them: a logging group or the operation
// log (one layout, the operation log with one address fewer and a longer zero block), the alarm log
// with its channels, and the entries of the trailing condition list. Each stores its blocks in file
// order; a load reads what the counts of the file name and stops at the end of the file.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "CArchive.h"
#include "Records/Settings/LoggingSettingsBlocks.h"

struct LogSectionImage
{
    static constexpr int kOperationLogItems = 8;

    // operationLog: six trailing addresses and 32 zero bytes instead of seven and 24, and always
    // eight text items. 0 when the items to be stored are not as many as the head says.
    int Serialize(CArchive& ar, bool operationLog);

    LogSectionHead m_Head;
    std::array<uint32_t, 2> m_ItemOffsets = {};
    LogModeBlock m_Mode;
    UsedTagEntry m_Address1;
    AddressFlags m_Flags1;
    UsedTagEntry m_Address2;
    AddressFlags m_Flags2;
    std::array<UsedTagEntry, 5> m_Sources;
    LogTextHead m_Output;
    std::array<UsedTagEntry, 4> m_OutputAddresses;
    std::array<TaggedAddress, 2> m_Signals;
    TextPair m_FileNames;
    FlagQuad m_Auxiliary;
    std::array<UsedTagEntry, 7> m_AuxiliaryAddresses;
    std::array<uint8_t, 32> m_Reserved = {};
    LogTextItemList m_Items;
};

struct AlarmLogImage
{
    static constexpr int kItemsPerGroup = 16;
    static constexpr int kTextItems = 12;

    // 0 when the channel count stands above the file's limit, or the tables to be stored disagree
    // with it.
    int Serialize(CArchive& ar);

    std::array<uint32_t, 2> m_ItemOffsets = {};
    AlarmLogHead m_Head;
    std::array<UsedTagEntry, 4> m_Addresses;
    AlarmLogFlags m_Flags;
    AlarmLogTextHead m_Output1;
    std::array<UsedTagEntry, 4> m_OutputAddresses1;
    std::array<TaggedAddress, 2> m_Signals1;
    TextPair m_FileNames1;
    AlarmLogTextHead m_Output2;
    std::array<UsedTagEntry, 4> m_OutputAddresses2;
    std::array<TaggedAddress, 2> m_Signals2;
    TextPair m_FileNames2;
    std::vector<AlarmGroupHead> m_Groups;
    std::vector<UsedTagEntry> m_GroupAddresses; // AddressesPerGroup() for each group
    std::vector<AlarmItemWords> m_ItemWords;    // 16 for each group
    LogTextItemList m_Texts;
};

#pragma pack(push, 1)
struct ConditionListEntry
{
    UsedTagEntry m_Address;
    std::array<AddressSetBlock, 2> m_Conditions;
};
#pragma pack(pop)
static_assert(sizeof(ConditionListEntry) == 128, "ConditionListEntry layout");
