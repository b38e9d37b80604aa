// The numeric display's CSV row (name and kind, the shown address, the display condition, the second
// address, the limits and the third address) and what it hands the project check.
#include <algorithm>

#include "CCrossRefRegistry.h"
#include "CCsvFile.h"
#include "Format470/CsvTextIds.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"

using namespace NumericEditorFields;

namespace
{
// This kind is also passed for the second address and the limits; only the third address uses the
// other one.
constexpr int kValueAddressKind = 6;
constexpr int kThirdAddressKind = 4;
// Tested in m_FormatFlags, whereas kLimitsFromAddressesBit below has the same value 0x04 but
// belongs to m_LimitBits. The two must not be swapped.
constexpr uint8_t kSecondAddressBit = 0x04;
constexpr uint8_t kLowerLimitBit = 0x01, kUpperLimitBit = 0x02, kLimitsFromAddressesBit = 0x04;
constexpr uint8_t kThirdAddressBit = 0x08, kExpressionBit = 0x40;
} // namespace

BOOL CNumDisplayFileRecord::ExportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    auto& display = static_cast<NumDisplayRecord&>(*editorRecord);
    // Each step runs only if the ones before it succeeded, so a failed write stops the row. The
    // order of blocks here is the order ImportCsvGeneral expects.
    BOOL written = WriteCsvRowNumber(csv, row) && WriteCsvBlock1(display, csv) &&
                   WriteCsvBlock6(csv, ValueAddressHandle(display), TXT_UI_SER_LABEL_SHOWN_ADDRESS) &&
                   WriteCsvBlock8(display, csv);
    if (written && UseSecondAddress(display) == 1)
        written = WriteCsvBlock11(csv, SecondAddressHandle(display));
    written = written && WriteCsvBlock14(display, csv);
    if (written && UseThirdAddress(display) == 1)
        written = WriteCsvBlock12(csv, ThirdAddressHandle(display));
    return written && EndCsvRow(csv);
}

BOOL CNumDisplayFileRecord::ImportCsvGeneral(ScreenObjectRecord* editorRecord, int, CCsvFile& csv, int row)
{
    auto& display = static_cast<NumDisplayRecord&>(*editorRecord);
    // The optional blocks follow the record as it stands before the row is read.
    const bool secondAddress = UseSecondAddress(display) == 1;
    // Both flags are taken before any reader can change the display. A row therefore needs the
    // same optional columns as the record had, or the blocks after a missing one are read from the
    // wrong column.
    const bool thirdAddress = UseThirdAddress(display) == 1;
    int column = 0;
    // The column is raised before each block, and the prefix form matters: it yields the variable
    // itself, which a reader taking a reference can advance further. The || chain keeps the reads
    // in column order and stops at the first failure, by which time earlier blocks may already
    // have changed the display.
    if (!CheckCsvRowNumber(csv, row) || !ReadCsvBlock1(display, ++column, csv) ||
        !ReadCsvBlock6(ValueAddressHandle(display), csv, ++column, kValueAddressKind,
                       TXT_UI_SER_LABEL_SHOWN_ADDRESS) ||
        !ReadCsvBlock8(display, ++column, csv))
        return FALSE;
    if (secondAddress && !ReadCsvBlock11(SecondAddressHandle(display), csv, ++column, kValueAddressKind))
        return FALSE;
    if (!ReadCsvBlock14(display, ++column, csv, kValueAddressKind))
        return FALSE;
    if (thirdAddress && !ReadCsvBlock12(ThirdAddressHandle(display), csv, ++column, kThirdAddressKind))
        return FALSE;
    return EndCsvRowCheck(csv, column + 1, TRUE);
}

BOOL CNumDisplayFileRecord::WriteCsvBlock11(CCsvFile& csv, uint32_t addressHandle)
{
    return WriteCsvBlock6(csv, addressHandle, TXT_UI_SER_LABEL_DISPLAY_SECOND_ADDRESS);
}

BOOL CNumDisplayFileRecord::ReadCsvBlock11(uint32_t& addressHandle, CCsvFile& csv, int& column, int addressKind)
{
    return ReadCsvBlock6(addressHandle, csv, column, addressKind, TXT_UI_SER_LABEL_DISPLAY_SECOND_ADDRESS);
}

// Codes outside the table count one word here, where the used tags count two.
int CNumDisplayFileRecord::ValueAddressWords() const
{
    // Only the low four bits hold the data type. The lower bound of 1 turns a zero or negative
    // count into one word.
    return std::max(1, SubKindAddressCount(BitsToSubKind(m_Body.m_TypeByte & 0x0F)));
}

BOOL CNumDisplayFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    ForwardAddress(registry, m_ValueAddress);
    ForwardAddress(registry, m_ThirdAddress);
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    ++summary.NumDisplayCount();
    // The far corner is inclusive: an anchor at 100 with a width of 50 ends at 149.
    CheckTagRefLimits({m_Anchor[0] + m_Field.m_Width - 1, m_Anchor[1] + m_Field.m_Height - 1}, summary);
    CollectAddressRange(m_ValueAddress, 1, registry, ValueAddressWords());
    const bool secondAddress = (m_Body.m_FormatFlags & kSecondAddressBit) != 0;
    if (secondAddress)
    {
        ++summary.DisplaySecondAddressCount();
        CollectAddressRange(m_SecondAddress, 1, registry, 1);
    }
    const uint8_t limits = m_Body.m_LimitBits;
    if (limits & kThirdAddressBit)
        CollectAddressRange(m_ThirdAddress, 2, registry, 1);
    // The upper limit is handled before the lower one. Each needs its own bit as well as the
    // shared address bit; constant limits are skipped because their bytes are no address.
    for (const auto& [bit, limit] : {std::pair{kUpperLimitBit, &m_UpperLimit}, std::pair{kLowerLimitBit, &m_LowerLimit}})
    {
        if (!(limits & bit) || !(limits & kLimitsFromAddressesBit))
            continue;
        const UsedTagEntry address = FixedBlockExchange::AsAddress(*limit);
        CollectAddressRange(address, 1, registry, 1);
        // The range is collected either way, but the address is forwarded only with a nonzero
        // device number.
        if (address.m_DeviceNumber != 0)
            ForwardAddress(registry, address);
    }
    // The second address is forwarded here, after the limits, although its range was collected
    // before them.
    if (secondAddress)
        ForwardAddress(registry, m_SecondAddress);
    AddDisplayConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    if (m_Body.m_LimitBits & kExpressionBit)
        AddExpressionCrossRefs(m_Expression, registry);
    // Level 0 makes no security reference, and neither does a format without security levels.
    if (Profile().recordFields.securityLevels && m_Body.m_Level != 0)
        registry.ForwardSecurityReference({static_cast<int16_t>(m_Body.m_Level), CString(), m_ObjectName});
    return TRUE;
}
