/*
 * Keeps the calendar in memory in the wide display block of the later formats and narrows it only
 * at the archive. Storing takes one byte a component and loading widens it again, while the editor
 * conversions fill and read the wide block. One question to the profile decides whether the levels
 * are exchanged, counted in the size and passed to or from the editor, so these steps agree with
 * each other.
 */
#include "Format270/Records/CCalendarFileRecord.h"

#include <cstring>

#include "CCrossRefRegistry.h"
#include "Format270/Records/CalendarDisplayBlock270.h"
#include "Format410/Records/TextPartSteps.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/CalendarComponents.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/CalendarRecord.h"

namespace ser270
{
namespace
{
constexpr uint8_t kLaterOptionBit = 0x08; // the seconds flag of the later formats
constexpr uint8_t kNoDesignMode = 2;
constexpr int kSecondItem = 6;
constexpr uint32_t kHighestPacked = 99;
constexpr int kWrittenAddress = 2;

// Tens go in the high four bits and units in the low four: 25 gives 2 << 4 | 5, which is 0x25. A
// value of 0, or of 100 and above, gives 0.
uint8_t PackedByte(uint32_t value)
{
    return value >= 1 && value <= kHighestPacked ? static_cast<uint8_t>(value / 10 << 4 | value % 10) : 0;
}
} // namespace

void CCalendarFileRecord::SerializeHead(CArchive& ar)
{
    ser410::TextPartSteps::ExchangeExtendedHead(ar, m_PartHeader);
}

// Storing takes each component's first byte; loading gives it back as the 4.10 block holds a constant.
void CCalendarFileRecord::ExchangeDisplay(CArchive& ar)
{
    CalendarDisplayBlock270 block;
    if (ar.IsStoring())
    {
        // The raw copy works because the head array ends exactly where m_FromAddresses begins, so
        // the leading fields share one layout in both blocks.
        memcpy(block.m_Head.data(), &m_Display, block.m_Head.size());
        for (size_t i = 0; i < block.m_Components.size(); ++i)
            block.m_Components[i] = m_Display.m_First[i][0];
    }
    FixedBlockExchange::Exchange(ar, &block, sizeof block);
    if (ar.IsStoring())
        return;
    // Only these leading bytes and the first values below are replaced; the rest of the wide block
    // keeps what it held before the load.
    memcpy(static_cast<void*>(&m_Display), block.m_Head.data(), block.m_Head.size());
    for (size_t i = 0; i < block.m_Components.size(); ++i)
        m_Display.m_First[i] = {block.m_Components[i]};
}

bool CCalendarFileRecord::StoresLevels() const
{
    return Profile().recordFields.securityLevels;
}

void CCalendarFileRecord::ExchangeLevels(CArchive& ar)
{
    if (StoresLevels())
        ::CCalendarFileRecord::ExchangeLevels(ar);
}

void CCalendarFileRecord::SetLevelPair(int32_t unused, int32_t level)
{
    if (StoresLevels())
        ::CCalendarFileRecord::SetLevelPair(unused, level);
}

void CCalendarFileRecord::GetLevelPair(ScreenObjectRecord& editorRecord) const
{
    if (StoresLevels())
        ::CCalendarFileRecord::GetLevelPair(editorRecord);
}

uint32_t CCalendarFileRecord::GetRecordSize() const
{
    // The library level counts only together with the security block, and only if library group
    // numbers are kept.
    const uint32_t levels =
        StoresLevels() ? sizeof m_Security + (KeepsLibraryGroupNumbers() ? sizeof m_LibraryLevel : 0) : 0;
    // The sum has to match what is written: the display counts its 28 stored bytes, not the wide
    // block in memory, and each unit of the two design counts adds 4 bytes, so counts of 3 and 2
    // add 20.
    return sizeof(PartFamilyHeader) + ser410::TextPartSteps::kExtendedHeadTail + sizeof m_Head +
           TextAreaSize(m_ObjectName, m_LeadText) + PaddedSize(m_ObjectComment) + sizeof(CalendarDisplayBlock270) +
           sizeof m_ClockAddress + sizeof m_Design + 4u * (m_Design.m_CountB + m_Design.m_CountA) + levels;
}

void CCalendarFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, kKindTag, m_Head.m_Head.m_Number,
                       ser410::TextPartSteps::kExtendedHeadTail);
}

void CCalendarFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    auto& calendar = const_cast<CalendarRecord&>(static_cast<const CalendarRecord&>(editorRecord));
    ser330::CCalendarFileRecord::FromEditorObject(editorRecord);
    // These settings have no place in the short block and are cleared after the inherited
    // conversion, which may have set them.
    m_Display.m_FormatFlags = static_cast<uint8_t>(m_Display.m_FormatFlags & ~kLaterOptionBit);
    m_Display.m_FromAddresses = 0;
    m_Display.m_SecondSet = 0;
    ComponentsFromEditor(calendar);
}

// Each component switched on stores its value as a two-digit packed decimal, the weekday its number.
void CCalendarFileRecord::ComponentsFromEditor(CalendarRecord& calendar)
{
    // Cleared first, so that a component switched off leaves neither a use bit nor a value behind.
    m_Display.m_UseBits = 0;
    m_Display.m_First = {};
    m_Display.m_Second = {};
    for (const CalendarComponentRow& row : kCalendarComponents)
    {
        // The second is passed over even when it is switched on; for the others only a flag of
        // exactly 1 counts as on.
        if (row.editorItem == kSecondItem || calendar.ItemUseFlag(row.editorItem) != 1)
            continue;
        m_Display.m_UseBits = static_cast<uint8_t>(m_Display.m_UseBits | row.useBit);
        const uint32_t value = calendar.FirstSetValue(row.editorItem);
        // A month of 12 becomes 0x12, while an out-of-range value becomes 0 with its use bit still
        // set.
        m_Display.m_First[row.slot][0] =
            row.editorItem == kCalendarWeekdayItem ? static_cast<uint8_t>(value) : PackedByte(value);
    }
}

void CCalendarFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& calendar = static_cast<CalendarRecord&>(editorRecord);
    // The copy must be taken before the inherited conversion, since the fields put back below may
    // be overwritten by it.
    CalendarRecord held(calendar);
    ser330::CCalendarFileRecord::ToEditorObject(editorRecord);
    calendar.SecondsFlag() = held.SecondsFlag();
    calendar.FieldAddressFlag() = held.FieldAddressFlag();
    calendar.SecondSetFlag() = held.SecondSetFlag();
    calendar.SetItem(kSecondItem, held.ItemUseFlag(kSecondItem), held.FirstSetValue(kSecondItem),
                     held.SecondSetValue(kSecondItem));
}

// The address is used only by a calendar without a design; the corner is tested in every case; a stored
// security byte is a use of its group.
BOOL CCalendarFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    // The address is forwarded in every display mode; only the range collected below depends on
    // the mode.
    ForwardAddress(registry, m_ClockAddress);
    // The corner is the last point covered, hence the minus 1: an anchor of 10 and a width of 100
    // reach 109.
    CheckTagRefLimits({m_Anchor[0] + m_Design.m_Width - 1, m_Anchor[1] + m_Design.m_Height - 1},
                      registry.m_ScreenSummary);
    if (m_Display.m_DisplayMode == kNoDesignMode)
        CollectAddressRange(m_ClockAddress, kWrittenAddress, registry, 1);
    if (StoresLevels() && m_Security.m_Level != 0)
        registry.ForwardSecurityReference({static_cast<int16_t>(m_Security.m_Level), CString(), m_ObjectName});
    return TRUE;
}
} // namespace ser270
