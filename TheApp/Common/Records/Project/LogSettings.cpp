#include "Records/Project/LogSettings.h"

#include "UiText.h"

namespace
{
constexpr UINT kLogLabelText = 147;
} // namespace

LogSettings::LogSettings()
{
    m_LogItems.SetSize(static_cast<int>(m_ItemCount));
    FetchUiText(kLogLabelText, m_TitleText);
}

LogSettings::LogSettings(const LogSettings& source)
{
    CopyFrom(source);
}

LogSettings::LogSettings(LogSettings&& source)
{
    CopyMembersButBlocks(source);
    CopyWholeBlocks(source);
}

LogSettings::~LogSettings() = default;

// Copies the sampling and auxiliary words that the record's modes choose, not both kinds.
LogSettings& LogSettings::CopyFrom(const LogSettings& source)
{
    if (&source == this)
        return *this;
    CopyMembersButBlocks(source);
    if (m_SamplingMethod != 0)
    {
        m_PeriodOption = source.m_PeriodOption;
        m_EventTag = source.m_EventTag;
    }
    else
        m_SamplingPeriod = source.m_SamplingPeriod;
    if (m_AuxValue1Tagged != 0)
        m_AuxValue1Tag = source.m_AuxValue1Tag;
    else
        m_AuxValue1 = source.m_AuxValue1;
    if (m_AuxValuesTagged != 0)
    {
        m_AuxValue2Tag = source.m_AuxValue2Tag;
        m_AuxValue3Tag = source.m_AuxValue3Tag;
    }
    else
    {
        m_AuxValue2 = source.m_AuxValue2;
        m_AuxValue3 = source.m_AuxValue3;
    }
    return *this;
}

void LogSettings::CopyWholeBlocks(const LogSettings& source)
{
    m_SamplingPeriod = source.m_SamplingPeriod;
    m_PeriodOption = source.m_PeriodOption;
    m_EventTag = source.m_EventTag;
    m_AuxValue1 = source.m_AuxValue1;
    m_AuxValue1Tag = source.m_AuxValue1Tag;
    m_AuxValue2 = source.m_AuxValue2;
    m_AuxValue2Tag = source.m_AuxValue2Tag;
    m_AuxValue3 = source.m_AuxValue3;
    m_AuxValue3Tag = source.m_AuxValue3Tag;
}

// The item list takes the items the source holds, whatever its item count says.
void LogSettings::CopyMembersButBlocks(const LogSettings& source)
{
    m_LoggingNumber = source.m_LoggingNumber;
    m_LoggingCode = source.m_LoggingCode;
    m_SourceOption = source.m_SourceOption;
    m_SourceTag = source.m_SourceTag;
    m_SamplingMethod = source.m_SamplingMethod;
    m_Control1Tag = source.m_Control1Tag;
    m_Control1Enabled = source.m_Control1Enabled;
    m_Control3Enabled = source.m_Control3Enabled;
    m_Control3Tag = source.m_Control3Tag;
    m_ExtraAddressText1 = source.m_ExtraAddressText1;
    m_Control2Enabled = source.m_Control2Enabled;
    m_Control2Tag = source.m_Control2Tag;
    m_ExtraAddressText2 = source.m_ExtraAddressText2;
    m_Control4Enabled = source.m_Control4Enabled;
    m_Control4Tag = source.m_Control4Tag;
    m_ExtraAddressText3 = source.m_ExtraAddressText3;
    m_Control3Value = source.m_Control3Value;
    m_Control4Value = source.m_Control4Value;
    m_OutputTag1 = source.m_OutputTag1;
    m_FileName1Enabled = source.m_FileName1Enabled;
    m_FileName2Enabled = source.m_FileName2Enabled;
    m_OutputOption2 = source.m_OutputOption2;
    m_OutputTag2 = source.m_OutputTag2;
    m_ExtraAddressText4 = source.m_ExtraAddressText4;
    m_OutputOption3 = source.m_OutputOption3;
    m_OutputTag3 = source.m_OutputTag3;
    m_ExtraAddressText5 = source.m_ExtraAddressText5;
    m_Signal1Enabled = source.m_Signal1Enabled;
    m_Signal2Enabled = source.m_Signal2Enabled;
    m_OutputOption4 = source.m_OutputOption4;
    m_Signal1Tag = source.m_Signal1Tag;
    m_Signal2Tag = source.m_Signal2Tag;
    m_OutputTag4 = source.m_OutputTag4;
    m_TriggeredInternalWordTag = source.m_TriggeredInternalWordTag;
    m_ContinuousInternalWordTag = source.m_ContinuousInternalWordTag;
    m_ContinuousInternalBitTag = source.m_ContinuousInternalBitTag;
    m_Signal1Width = source.m_Signal1Width;
    m_Signal2Width = source.m_Signal2Width;
    m_FileName1 = source.m_FileName1;
    m_FileName2 = source.m_FileName2;
    m_GroupBitEnabled = source.m_GroupBitEnabled;
    m_GroupBitTag = source.m_GroupBitTag;
    m_ExtraAddressText9 = source.m_ExtraAddressText9;
    m_AuxEnabled = source.m_AuxEnabled;
    m_AuxTag = source.m_AuxTag;
    m_ExtraAddressText10 = source.m_ExtraAddressText10;
    m_AuxMode = source.m_AuxMode;
    m_AuxModeTag = source.m_AuxModeTag;
    m_ExtraAddressText11 = source.m_ExtraAddressText11;
    m_AuxValue1Tagged = source.m_AuxValue1Tagged;
    m_AuxOff = source.m_AuxOff;
    m_AuxFlag1 = source.m_AuxFlag1;
    m_AuxFlag2 = source.m_AuxFlag2;
    m_AuxValuesTagged = source.m_AuxValuesTagged;
    m_AuxLimitEnabled = source.m_AuxLimitEnabled;
    m_AuxLimitTag = source.m_AuxLimitTag;
    m_ExtraAddressText12 = source.m_ExtraAddressText12;
    m_ItemCount = source.m_ItemCount;
    m_NumericColumnNames = source.m_NumericColumnNames;
    m_TitleText = source.m_TitleText;
    m_TitleNumber = source.m_TitleNumber;
    m_LogItems.Copy(source.m_LogItems);
}
