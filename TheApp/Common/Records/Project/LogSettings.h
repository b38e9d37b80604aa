// The settings of one data log: sampling and storage words, texts, the logged items, and three
// small blocks (sampling, first and further auxiliary values) of which a copy takes only the words
// that the copied method and tagged flags choose.
#pragma once

#include <cstdint>

#include "CArray.h"
#include "CString.h"

#pragma pack(push, 1)

// One logged item; a plain value.
struct LogItemSetting
{
    uint32_t m_ItemPosition = 1; // the item's number in the list: its row + 1
    uint32_t m_ItemDisplayFlag = 0;
    uint32_t m_ItemDataType = 0; // 0 to 6
    uint32_t m_NumberedFlag = 0;
    uint32_t m_ItemNumber = 0; // 16 bits used
    uint32_t m_Mode = 149;
    CString m_ItemName;
    uint32_t m_SourceOptionCopy = 0;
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
    // method and tagged flags choose.
    virtual LogSettings& CopyFrom(const LogSettings& source);

    // attributes; flags count as on only when 1, tags are device-manager handles (0: none). As a
    // trend-chart channel the entry is on while m_LoggingCode is 0, and its addresses and texts are
    // these members, the ones the logging-settings file keeps.
    uint32_t m_LoggingNumber = 0; // 0: the group's own number
    uint32_t m_LoggingCode = 1;   // 0: in use
    uint32_t m_SourceOption = 0;
    uint32_t m_SourceTag = 0;
    uint32_t m_SamplingMethod = 0; // 0 fixed period, 1 event bit, 2 event word
    uint32_t m_Control1Tag = 0;
    uint32_t m_Control1Enabled = 0;
    uint32_t m_Control3Enabled = 0;
    uint32_t m_Control3Tag = 0;
    CString m_ExtraAddressText1;
    uint32_t m_Control2Enabled = 0;
    uint32_t m_Control2Tag = 0;
    CString m_ExtraAddressText2;
    uint32_t m_Control4Enabled = 0;
    uint32_t m_Control4Tag = 0;
    CString m_ExtraAddressText3;
    uint32_t m_Control3Value = 1;
    uint32_t m_Control4Value = 0;
    uint32_t m_OutputTag1 = 0;
    uint32_t m_FileName1Enabled = 0;
    uint32_t m_FileName2Enabled = 0;
    uint32_t m_OutputOption2 = 0;
    uint32_t m_OutputTag2 = 0;
    CString m_ExtraAddressText4;
    uint32_t m_OutputOption3 = 0;
    uint32_t m_OutputTag3 = 0;
    CString m_ExtraAddressText5;
    uint32_t m_Signal1Enabled = 0;
    uint32_t m_Signal2Enabled = 0;
    uint32_t m_OutputOption4 = 0;
    uint32_t m_Signal1Tag = 0;
    uint32_t m_Signal2Tag = 0;
    uint32_t m_OutputTag4 = 0;
    // The texts of the three internal word and bit addresses before them.
    CString m_TriggeredInternalWordTag;
    CString m_ContinuousInternalWordTag;
    CString m_ContinuousInternalBitTag;
    uint32_t m_Signal1Width = 0; // 1 to 6
    uint32_t m_Signal2Width = 0;
    CString m_FileName1;
    CString m_FileName2;
    uint32_t m_GroupBitEnabled = 0;
    uint32_t m_GroupBitTag = 0;
    CString m_ExtraAddressText9;
    uint32_t m_AuxEnabled = 0;
    uint32_t m_AuxTag = 0;
    CString m_ExtraAddressText10;
    uint32_t m_AuxMode = 0;
    uint32_t m_AuxModeTag = 0;
    CString m_ExtraAddressText11;
    uint32_t m_AuxValue1Tagged = 0; // chooses the copied word of the first auxiliary value
    uint32_t m_AuxOff = 0;
    uint32_t m_AuxFlag1 = 1;
    uint32_t m_AuxFlag2 = 1;
    uint32_t m_AuxValuesTagged = 0; // chooses the copied words of the second and third values
    uint32_t m_AuxLimitEnabled = 0;
    uint32_t m_AuxLimitTag = 0;
    CString m_ExtraAddressText12;
    // the sampling words, of which a copy takes those of the copied method
    uint32_t m_SamplingPeriod = 0; // 16 bits used
    uint32_t m_PeriodOption = 0;
    uint32_t m_EventTag = 0;
    uint32_t m_ItemCount = 1;
    uint32_t m_NumericColumnNames = 0;
    CString m_TitleText;
    uint32_t m_TitleNumber = 0;
    CArray<LogItemSetting, const LogItemSetting&> m_LogItems;
    uint32_t m_AuxValue1 = 5;
    uint32_t m_AuxValue1Tag = 0;
    uint32_t m_AuxValue2 = 1;
    uint32_t m_AuxValue2Tag = 0;
    uint32_t m_AuxValue3 = 1;
    uint32_t m_AuxValue3Tag = 0;

private:
    void CopyMembersButBlocks(const LogSettings& source);
    void CopyWholeBlocks(const LogSettings& source);
};

#pragma pack(pop)

static_assert(sizeof(LogItemSetting) == 32, "LogItemSetting layout");
static_assert(sizeof(LogSettings) == 300, "LogSettings layout");
