#include "Records/Project/LogSettings.h"

#include "UiText.h"

namespace
{
constexpr UINT kLogLabelText = 147;
} // namespace

LogSettings::LogSettings()
{
    m_Items.SetSize(static_cast<int>(m_ItemCount));
    FetchUiText(kLogLabelText, m_LogLabel);
}

LogSettings::LogSettings(const LogSettings& source)
{
    CopyFrom(source);
}

LogSettings::LogSettings(LogSettings&& source)
{
    CopyMembersButBlocks(source);
    m_BlockA = source.m_BlockA;
    m_TwoWords = source.m_TwoWords;
    m_BlockC = source.m_BlockC;
}

LogSettings::~LogSettings() = default;

LogSettings& LogSettings::CopyFrom(const LogSettings& source)
{
    if (&source == this)
        return *this;
    CopyMembersButBlocks(source);
    if (m_SelectorA != 0)
    {
        m_BlockA[1] = source.m_BlockA[1];
        m_BlockA[2] = source.m_BlockA[2];
    }
    else
        m_BlockA[0] = source.m_BlockA[0];
    if (m_SelectorB != 0)
        m_TwoWords.m_Second = source.m_TwoWords.m_Second;
    else
        m_TwoWords.m_First = source.m_TwoWords.m_First;
    if (m_SelectorC != 0)
    {
        m_BlockC[1] = source.m_BlockC[1];
        m_BlockC[3] = source.m_BlockC[3];
    }
    else
    {
        m_BlockC[0] = source.m_BlockC[0];
        m_BlockC[2] = source.m_BlockC[2];
    }
    return *this;
}

// The item list takes the items the source holds, whatever its item count says.
void LogSettings::CopyMembersButBlocks(const LogSettings& source)
{
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_SelectorA = source.m_SelectorA;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    m_field11 = source.m_field11;
    m_field12 = source.m_field12;
    m_field13 = source.m_field13;
    m_field14 = source.m_field14;
    m_field15 = source.m_field15;
    m_field16 = source.m_field16;
    m_field17 = source.m_field17;
    m_field18 = source.m_field18;
    m_field19 = source.m_field19;
    m_field20 = source.m_field20;
    m_field21 = source.m_field21;
    m_field22 = source.m_field22;
    m_field23 = source.m_field23;
    m_field24 = source.m_field24;
    m_field25 = source.m_field25;
    m_SelectorB = source.m_SelectorB;
    m_field27 = source.m_field27;
    m_field28 = source.m_field28;
    m_SelectorC = source.m_SelectorC;
    m_field30 = source.m_field30;
    m_field31 = source.m_field31;
    m_ItemCount = source.m_ItemCount;
    m_field34 = source.m_field34;
    m_LogLabel = source.m_LogLabel;
    m_field36 = source.m_field36;
    m_Items.Copy(source.m_Items);
    m_SwitchedOff = source.m_SwitchedOff;
    m_AddressFlags = source.m_AddressFlags;
    m_FlaggedAddresses = source.m_FlaggedAddresses;
    m_Addresses = source.m_Addresses;
    m_TextOption = source.m_TextOption;
    m_TextNumber = source.m_TextNumber;
    m_EntryTextNumbers = source.m_EntryTextNumbers;
}
