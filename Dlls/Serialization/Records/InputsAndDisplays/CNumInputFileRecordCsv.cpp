// The numeric input's CSV row (name and kind and, for an input that writes an address, the input
// address, the display condition, the second address, the limits and the third address) and what it
// hands the project check.
#include <algorithm>

#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"

using namespace NumericEditorFields;
using namespace NumInputFields;

namespace
{
constexpr int kInputAddressKind = 2;
constexpr int kLimitAddressKind = 6;
constexpr int kThirdAddressKind = 4;
// The value 0x04 occurs three times in these masks, each for a different byte: the second address
// in the format flags, no address in the option bits and limits from addresses in the limit bits.
constexpr uint8_t kSecondAddressBit = 0x04, kNoAddressBit = 0x04;
constexpr uint8_t kLowerLimitBit = 0x01, kUpperLimitBit = 0x02, kLimitsFromAddressesBit = 0x04;
constexpr uint8_t kThirdAddressBit = 0x08, kExpression2Bit = 0x40, kExpression1Bit = 0x80;
} // namespace

// Every step runs only if the one before it succeeded, and the row is closed only when all of them
// did. An input that writes no address ends its row after the first block. ImportCsvGeneral has to
// read the blocks in this same order.
BOOL CNumInputFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    auto& input = static_cast<NumInputRecord&>(*editorRecord);
    BOOL written = WriteCsvRowNumber(csv, row) && WriteCsvBlock1(input, csv);
    if (written && WritesAddress(input))
    {
        written = WriteCsvBlock7(csv, InputAddressHandle(input)) && WriteCsvBlock8(input, csv);
        if (written && NumInputFields::UseSecondAddress(input) == 1)
            written = WriteCsvBlock11(csv, NumInputFields::SecondAddressHandle(input));
        written = written && WriteCsvBlock14(LimitFields(input), csv);
        if (written && StoresLaterBlocks() && NumInputFields::UseThirdAddress(input) == 1)
            written = WriteCsvBlock12(csv, NumInputFields::ThirdAddressHandle(input));
    }
    return written && EndCsvRow(csv);
}

BOOL CNumInputFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    auto& input = static_cast<NumInputRecord&>(*editorRecord);
    // The optional blocks follow the record as it stands before the row is read.
    const bool addressed = WritesAddress(input);
    const bool secondAddress = NumInputFields::UseSecondAddress(input) == 1;
    const bool thirdAddress = StoresLaterBlocks() && NumInputFields::UseThirdAddress(input) == 1;
    // Column 0 is the row number. Each block is read from the next column, and a reader that takes
    // the column by reference can move it on over the rest of its block, so column + 1 at the end
    // is the first one past the row. A failed read returns at once, and values read before it stay
    // in the editor record.
    int column = 0;
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(input, ++column, csv))
        return FALSE;
    if (addressed)
    {
        if (!ReadCsvBlock7(InputAddressHandle(input), csv, ++column, kInputAddressKind) ||
            !ReadCsvBlock8(input, ++column, csv))
            return FALSE;
        if (secondAddress &&
            !ReadCsvBlock11(NumInputFields::SecondAddressHandle(input), csv, ++column, kLimitAddressKind))
            return FALSE;
        if (!ReadCsvLimits(input, ++column, csv))
            return FALSE;
        if (thirdAddress &&
            !ReadCsvBlock12(NumInputFields::ThirdAddressHandle(input), csv, ++column, kThirdAddressKind))
            return FALSE;
    }
    return EndCsvRowCheck(csv, column + 1, TRUE);
}

// The older form knows no input mode: its input flag tells an input that writes no address.
bool CNumInputFileRecord::WritesAddress(NumInputRecord& input) const
{
    if (Profile().recordFields.olderNumericInputs)
        return NoAddress(input) == 0;
    return AddressMode(input) == 0;
}

BOOL CNumInputFileRecord::ReadCsvLimits(NumInputRecord& input, int& column, CCsvFile& csv)
{
    NumericPartSteps::EditorLimits limits = LimitFields(input);
    const BOOL read = ReadCsvBlock14(limits, column, csv, kLimitAddressKind);
    // The two limit values go back through their setters, even after a failed read; changing the
    // local limits alone would not carry them into the record.
    NumInputFields::SetLowerLimit(input, limits.lower);
    NumInputFields::SetUpperLimit(input, limits.upper);
    return read;
}

// Writes under the same label that ReadCsvBlock11 passes to its reader, so a change of label has
// to be made in both.
BOOL CNumInputFileRecord::WriteCsvBlock11(CCsvFile& csv, uint32_t addressHandle)
{
    return WriteCsvBlock6(csv, addressHandle, TXT_UI_SER_LABEL_INPUT_SECOND_ADDRESS);
}

BOOL CNumInputFileRecord::ReadCsvBlock11(uint32_t& addressHandle, CCsvFile& csv, int& column, int addressKind)
{
    return ReadCsvBlock6(addressHandle, csv, column, addressKind, TXT_UI_SER_LABEL_INPUT_SECOND_ADDRESS);
}

BOOL CNumInputFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    // The anchor plus the size gives the far corner: an anchor of 100, 50 with a width of 80 and a
    // height of 20 checks the point 180, 70.
    CheckTagRefLimits({m_Anchor[0] + m_Body.m_Width, m_Anchor[1] + m_Body.m_Height}, summary);
    // The limits, both conditions and the third address are registered inside this call as well,
    // so an input with the no-address bit hands over only its expressions and levels.
    if (!(m_Options.m_OptionBits & kNoAddressBit))
        AddAddressCrossRefs(registry);
    const uint8_t limits = m_Options.m_LimitBits;
    if (limits & kExpression1Bit)
        AddExpressionCrossRefs(m_Expression1, registry);
    if (limits & kExpression2Bit)
        AddExpressionCrossRefs(m_Expression2, registry);
    if (!Profile().recordFields.securityLevels)
        return TRUE;
    // Level B comes from the low nibble and is forwarded first, then level A. 0x35 forwards 5 and
    // 3, 0x30 only 3, and 0x33 forwards 3 twice, since equal levels are not merged here.
    for (uint8_t level : {uint8_t(m_Body.m_Levels & 0x0F), uint8_t(m_Body.m_Levels >> 4)})
        if (level != 0)
            registry.ForwardSecurityReference({static_cast<int16_t>(level), CString(), m_ObjectName});
    return TRUE;
}

void CNumInputFileRecord::AddAddressCrossRefs(CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    const bool secondAddress = (m_Body.m_FormatFlags & kSecondAddressBit) != 0;
    ForwardAddress(registry, m_InputAddress);
    if (secondAddress)
        ForwardAddress(registry, m_SecondAddress);
    // The inputs the project check counts against the panel's input limit, as the editor counts them.
    if (m_Options.m_OptionF == 1)
        ++summary.CountedInputCount();
    // Codes outside the table count one word here, where the used tags count two.
    const int words = std::max(1, SubKindAddressCount(BitsToSubKind(m_Body.m_TypeByte & 0x0F)));
    // Device number 0 marks an address that is not set: it is counted as missing and no range is
    // collected. A set address is collected twice, once under each of the codes 1 and 2, over as
    // many words as the data type needs.
    if (m_InputAddress.m_DeviceNumber == 0)
        CountMissingAddress(registry);
    else
    {
        CollectTagRefRange(m_InputAddress, 1, registry, words);
        CollectTagRefRange(m_InputAddress, 2, registry, words);
    }
    // Forwarding the second address above needs only its format bit, but collecting its range also
    // needs the head flag. The count rises only for an address with a device, while the range call
    // is made either way.
    if (m_Head.m_HeadFlag == 1 && secondAddress)
    {
        if (m_SecondAddress.m_DeviceNumber != 0)
            ++summary.InputCommonAddressCount();
        CollectAddressRange(m_SecondAddress, 1, registry, 1);
    }
    const uint8_t limits = m_Options.m_LimitBits;
    // The upper limit is handled before the lower one. A limit that is off, or that holds a plain
    // value, is skipped before its bytes are read as an address.
    for (const auto& [bit, limit] :
         {std::pair{kUpperLimitBit, &m_UpperLimit}, std::pair{kLowerLimitBit, &m_LowerLimit}})
    {
        if (!(limits & bit) || !(limits & kLimitsFromAddressesBit))
            continue;
        const UsedTagEntry address = FixedBlockExchange::AsAddress(*limit);
        CollectAddressRange(address, 1, registry, 1);
        // Unlike the input address, which is forwarded before its device number is looked at, a
        // limit address without a device is not forwarded.
        if (address.m_DeviceNumber != 0)
            ForwardAddress(registry, address);
    }
    AddDisplayConditionCrossRefs(registry);
    AddOperationConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    AddOperationConditionReference(registry);
    if (limits & kThirdAddressBit)
    {
        CollectAddressRange(m_ThirdAddress, 2, registry, words);
        ForwardAddress(registry, m_ThirdAddress);
    }
}
