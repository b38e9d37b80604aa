// The settings of one data log: sampling and storage words, texts, the logged items, and three
// small blocks of which a copy takes only the words that the copied selectors choose.
#pragma once

#include <array>
#include <cstdint>

#include "CArray.h"
#include "CDWordArray.h"
#include "CString.h"

#pragma pack(push, 1)

// One logged item; a plain value.
struct LogItemSetting
{
    uint32_t m_field1 = 1;
    std::array<uint32_t, 4> m_field2 = {};
    uint32_t m_field3 = 149;
    CString m_field4;
    uint32_t m_field5 = 0;
};

struct TwoWordRecord
{
    uint32_t m_First = 5;
    uint32_t m_Second = 0;
};

class LogSettings
{
public:
    // construction: the label is fetched from the string-resource component when it is loaded
    LogSettings();
    LogSettings(const LogSettings& source);
    LogSettings& operator=(const LogSettings& source) { return LogSettings::CopyFrom(source); }
    // Moving an element inside its array keeps every word, blocks included.
    LogSettings(LogSettings&& source);
    virtual ~LogSettings();

    // operations
    // Copies every member and the item list; of the three blocks only the words that the copied
    // selectors choose.
    virtual LogSettings& CopyFrom(const LogSettings& source);

    // attributes
    uint32_t m_field1 = 0;
    uint32_t m_field2 = 1;
    std::array<uint32_t, 2> m_field3 = {};
    uint32_t m_SelectorA = 0;
    std::array<uint32_t, 4> m_field5 = {};
    CString m_field6;
    std::array<uint32_t, 2> m_field7 = {};
    CString m_field8;
    std::array<uint32_t, 2> m_field9 = {};
    CString m_field10;
    uint32_t m_field11 = 1;
    std::array<uint32_t, 6> m_field12 = {};
    CString m_field13;
    std::array<uint32_t, 2> m_field14 = {};
    CString m_field15;
    std::array<uint32_t, 6> m_field16 = {};
    std::array<CString, 3> m_field17 = {};
    std::array<uint32_t, 2> m_field18 = {};
    std::array<CString, 2> m_field19 = {};
    std::array<uint32_t, 2> m_field20 = {};
    CString m_field21;
    std::array<uint32_t, 2> m_field22 = {};
    CString m_field23;
    std::array<uint32_t, 2> m_field24 = {};
    CString m_field25;
    uint32_t m_SelectorB = 0;
    uint32_t m_field27 = 0;
    std::array<uint32_t, 2> m_field28 = {1, 1};
    uint32_t m_SelectorC = 0;
    std::array<uint32_t, 2> m_field30 = {};
    CString m_field31;
    std::array<uint32_t, 3> m_BlockA = {};
    uint32_t m_ItemCount = 1;
    uint32_t m_field34 = 0;
    CString m_LogLabel;
    uint32_t m_field36 = 0;
    CArray<LogItemSetting, const LogItemSetting&> m_Items;
    TwoWordRecord m_TwoWords;
    std::array<uint32_t, 4> m_BlockC = {1, 0, 1, 0};
    // As a trend-chart channel: whether it is switched off, its addresses (two with an enable
    // flag each, two used whenever set), and its texts: its own and one per text entry.
    uint32_t m_SwitchedOff = 0;
    std::array<uint32_t, 2> m_AddressFlags = {};
    std::array<uint32_t, 2> m_FlaggedAddresses = {};
    std::array<uint32_t, 2> m_Addresses = {};
    uint32_t m_TextOption = 0; // 1: the channel shows texts
    uint32_t m_TextNumber = 0;
    CDWordArray m_EntryTextNumbers;

private:
    void CopyMembersButBlocks(const LogSettings& source);
};

#pragma pack(pop)

static_assert(sizeof(LogItemSetting) == 32, "LogItemSetting layout");
static_assert(sizeof(TwoWordRecord) == 8, "TwoWordRecord layout");
static_assert(sizeof(LogSettings) == 300 + 36 + sizeof(CDWordArray), "LogSettings layout");
