// The character input's CSV row (name and kind and, for an input that takes an address, the input
// address, the display condition, the second and the third address) and what it hands the project
// check.
#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "FormatProfile.h"
#include "Format470/CsvTextIds.h"
#include "Records/InputsAndDisplays/CChrInputFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"

using namespace ChrInputFields;

namespace
{
constexpr int kInputAddressKind = 2;
constexpr int kFurtherAddressKind = 6;
constexpr uint8_t kNoAddressBit = 0x04, kThirdAddressBit = 0x08;
} // namespace

BOOL CChrInputFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    auto& input = static_cast<ChrInputRecord&>(*editorRecord);
    BOOL written = WriteCsvRowNumber(csv, row) && WriteCsvBlock1(input, csv);
    if (written && NoAddress(input) == 0)
    {
        written = WriteCsvBlock7(csv, InputAddressHandle(input)) && WriteCsvBlock8(input, csv);
        if (written && UseSecondAddress(input) == 1)
            written = WriteCsvBlock11(csv, SecondAddressHandle(input));
        if (written && UseThirdAddress(input) == 1)
            written = WriteCsvBlock13(csv, ThirdAddressHandle(input));
    }
    return written && EndCsvRow(csv);
}

BOOL CChrInputFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    auto& input = static_cast<ChrInputRecord&>(*editorRecord);
    // The optional blocks follow the record as it stands before the row is read.
    const bool addressed = NoAddress(input) == 0;
    const bool secondAddress = UseSecondAddress(input) == 1;
    const bool thirdAddress = UseThirdAddress(input) == 1;
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(input, ++column, csv))
        return FALSE;
    if (addressed)
    {
        if (!ReadCsvBlock7(InputAddressHandle(input), csv, ++column, kInputAddressKind) ||
            !ReadCsvBlock8(input, ++column, csv))
            return FALSE;
        if (secondAddress && !ReadCsvBlock11(SecondAddressHandle(input), csv, ++column, kFurtherAddressKind))
            return FALSE;
        if (thirdAddress && !ReadCsvBlock13(ThirdAddressHandle(input), csv, ++column, kFurtherAddressKind))
            return FALSE;
    }
    return EndCsvRowCheck(csv, column + 1, TRUE);
}

BOOL CChrInputFileRecord::WriteCsvBlock11(CCsvFile& csv, uint32_t addressHandle)
{
    return WriteCsvBlock6(csv, addressHandle, TXT_UI_SER_LABEL_INPUT_SECOND_ADDRESS);
}

BOOL CChrInputFileRecord::ReadCsvBlock11(uint32_t& addressHandle, CCsvFile& csv, int& column, int addressKind)
{
    return ReadCsvBlock6(addressHandle, csv, column, addressKind, TXT_UI_SER_LABEL_INPUT_SECOND_ADDRESS);
}

BOOL CChrInputFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    CheckTagRefLimits({m_Anchor[0] + m_Body.m_Width, m_Anchor[1] + m_Body.m_Height}, summary);
    if (!(m_Addresses.m_OptionBits & kNoAddressBit))
        AddAddressCrossRefs(registry);
    if (!Profile().recordFields.securityLevels)
        return TRUE;
    for (uint8_t level : {uint8_t(m_Colours.m_Levels & 0x0F), uint8_t(m_Colours.m_Levels >> 4)})
        if (level != 0)
            registry.ForwardSecurityReference({static_cast<int16_t>(level), CString(), m_ObjectName});
    return TRUE;
}

void CChrInputFileRecord::AddAddressCrossRefs(CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    const bool secondAddress = m_Addresses.m_UseSecondAddress == 1;
    const bool thirdAddress = (m_Addresses.m_OptionBits & kThirdAddressBit) != 0;
    ForwardAddress(registry, m_InputAddress);
    if (secondAddress)
        ForwardAddress(registry, m_Addresses.m_SecondAddress);
    if (thirdAddress)
        ForwardAddress(registry, m_Addresses.m_ThirdAddress);
    // The inputs the project check counts against the panel's input limit, as the editor counts them.
    if (m_Addresses.m_FlagC == 1)
        ++summary.CountedChrInputCount();
    const int words = m_Body.m_DataCharacters / 2 + 1;
    if (m_InputAddress.m_DeviceNumber == 0)
        CountMissingAddress(registry);
    else
    {
        CollectTagRefRange(m_InputAddress, 1, registry, words);
        CollectTagRefRange(m_InputAddress, 2, registry, words);
    }
    if (m_Head.m_CodeWord == 1)
        for (const auto& [used, address] : {std::pair{secondAddress, &m_Addresses.m_SecondAddress},
                                            std::pair{thirdAddress, &m_Addresses.m_ThirdAddress}})
        {
            if (!used)
                continue;
            if (address->m_DeviceNumber != 0)
                ++summary.ExtraAddressCount();
            CollectAddressRange(*address, 1, registry, 1);
        }
    AddDisplayConditionCrossRefs(registry);
    AddOperationConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    AddOperationConditionReference(registry);
}

BOOL CChrInputFileRecord::IsSupportedType(int32_t editorConditionType) const
{
    return IsButtonConditionType(editorConditionType);
}
