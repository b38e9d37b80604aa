/*
 * Reads, defaults and formats a host station's four values by joining the flags, kinds and bases
 * held in the project record with lists asked of the project database through slot messages.
 * ReadDescriptors fills the kinds and bases that CellText later uses. LoadPageChoices or
 * LoadDialogChoices fills the name and value lists, which FindName, NameOf and BoundsFromNames
 * only read, so one of the two must run before them. Several buffers passed to the database work
 * both ways: they go out holding the question and are read back as the answer.
 */
#include "ProjectSettings/HostStationValues.h"

#include <cstdlib>

#include "Frame/DialogLibraryState.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "ProjectSettings/RadixNumber.h"
#include "Records/Project/ProjectSettings.h"
#include "SlotTable.h"

namespace
{
const char* const kValueNumbers[HostStationValues::kValueCount] = {"1", "2", "3", "4"};

// Takes the text only if strtol consumes all of it, so "12" reads as 12, while "12a" and an empty
// text fail and leave value untouched.
bool ReadDecimal(const CString& text, int& value)
{
    if (text.IsEmpty())
        return false;
    char* end = nullptr;
    const long number = std::strtol(text, &end, 10);
    if (end == nullptr || *end != '\0')
        return false;
    value = static_cast<int>(number);
    return true;
}
} // namespace

void HostStationValues::ReadDescriptors()
{
    CString hostType = m_record->m_ProtocolName;
    CDWordArray kinds;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_KINDS, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(&kinds));
    // Four kinds are needed, one for each value; a shorter reply leaves the record's kinds and
    // bases as they were.
    if (kinds.GetSize() <= 3)
        return;
    for (int n = 1; n <= kValueCount; ++n)
    {
        if (m_record->m_HostValueShown[Index(n)] != 1)
            continue;
        m_record->m_HostValueKind[Index(n)] = static_cast<int32_t>(kinds[n - 1]);
        // radix goes out as the value's number and comes back with the base in its low byte; a
        // zero reply keeps the base already in the record.
        uint32_t radix = static_cast<uint32_t>(n);
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_RADIX, reinterpret_cast<WPARAM>(&hostType),
                       reinterpret_cast<LPARAM>(&radix)) != 0)
            m_record->m_HostValueRadix[Index(n)] = static_cast<int32_t>(radix & 0xFF);
    }
}

// Each list arrives at the database naming the host type, each value list naming its value.
void HostStationValues::LoadNamesAndValues(int n)
{
    CStringArray& names = m_names[Index(n)];
    CDWordArray& values = m_values[Index(n)];
    names.RemoveAll();
    values.RemoveAll();
    names.Add(m_record->m_ProtocolName);
    values.Add(static_cast<DWORD>(n));
    CString hostType = m_record->m_ProtocolName;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_NAMES, reinterpret_cast<WPARAM>(&names),
               reinterpret_cast<LPARAM>(kValueNumbers[Index(n)]));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_CHOICES, reinterpret_cast<WPARAM>(&hostType),
               reinterpret_cast<LPARAM>(&values));
}

// Only the names list is sent here: its entries 0 and 1 are what BoundsFromNames then reads as
// lowest and highest.
void HostStationValues::LoadBounds(int n)
{
    CStringArray& names = m_names[Index(n)];
    names.RemoveAll();
    m_values[Index(n)].RemoveAll();
    names.Add(m_record->m_ProtocolName);
    m_values[Index(n)].Add(static_cast<DWORD>(n));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_BOUNDS, reinterpret_cast<WPARAM>(&names),
               reinterpret_cast<LPARAM>(kValueNumbers[Index(n)]));
}

void HostStationValues::LoadPageChoices()
{
    const uint32_t kind = TagProtocolKind(*m_record);
    for (int n = 1; n <= kValueCount; ++n)
    {
        // For kind 3, values 1 and 2 load bounds and values 3 and 4 load choices; for kind 2 only
        // value 1 loads bounds; for any other kind all four load choices.
        const bool bounds = (n == 1 && (kind == kLogixTags || kind == kRocTags)) || (n == 2 && kind == kRocTags);
        if (bounds)
            LoadBounds(n);
        else
            LoadNamesAndValues(n);
    }
}

void HostStationValues::LoadDialogChoices()
{
    for (int n = 1; n <= kValueCount; ++n)
    {
        if (n == 1 && TagProtocolKind(*m_record) == kLogixTags)
            LoadBounds(n);
        else
            LoadNamesAndValues(n);
    }
}

// A number outside 1 to 4 answers for value 1, because Index maps it to slot 0; the same holds for
// Kind, Radix, Names and Values.
bool HostStationValues::IsShown(int n) const
{
    return m_record->m_HostValueShown[Index(n)] == 1;
}

int32_t HostStationValues::Kind(int n) const
{
    return m_record->m_HostValueKind[Index(n)];
}

int HostStationValues::Radix(int n) const
{
    return m_record->m_HostValueRadix[Index(n)];
}

bool HostStationValues::BoundsFromNames(int n, int& lowest, int& highest) const
{
    const CStringArray& names = Names(n);
    int first = 0;
    int second = 0;
    if (names.GetSize() < 2 || !ReadDecimal(names[0], first) || !ReadDecimal(names[1], second))
        return false;
    // Both texts have been read by now, so a failed second one does not leave the caller with half
    // a range.
    lowest = first;
    highest = second;
    return true;
}

int HostStationValues::FindName(int n, const CString& name, bool lastMatch) const
{
    const CStringArray& names = Names(n);
    int found = -1;
    for (int i = 0; i < names.GetSize(); ++i)
        if (names[i] == name)
        {
            found = i;
            if (!lastMatch)
                break;
        }
    return found;
}

CString HostStationValues::NameOf(int n, uint32_t value) const
{
    const CStringArray& names = Names(n);
    const CDWordArray& values = Values(n);
    for (int i = 0; i < values.GetSize() && i < names.GetSize(); ++i)
        if (values[i] == value)
            return names[i];
    return CString();
}

bool HostStationValues::DefaultText(int n, CString& text, int& radix) const
{
    CString hostType = m_record->m_ProtocolName;
    uint32_t base = static_cast<uint32_t>(n);
    radix = 10;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_RADIX, reinterpret_cast<WPARAM>(&hostType),
                   reinterpret_cast<LPARAM>(&base)) != 0)
        radix = static_cast<int>(base & 0xFF);
    // text carries the value's number to the database and is read back as the default.
    text.Format("%d", n);
    return SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_HOST_VALUE_TEXT, reinterpret_cast<WPARAM>(&hostType),
                      reinterpret_cast<LPARAM>(&text)) == 1 &&
           !text.IsEmpty();
}

void HostStationValues::SetDefaults(int station)
{
    // Collected apart and stored as one set, so a value without a readable default becomes 0
    // instead of keeping its old content. The cast below keeps 16 bits: 65536 would become 0.
    std::array<uint16_t, 4> values = {};
    for (int n = 1; n <= kValueCount; ++n)
    {
        CString text;
        int radix = 10;
        int value = 0;
        if (DefaultText(n, text, radix) && RadixNumber::Read(text, radix, value))
            values[Index(n)] = static_cast<uint16_t>(value);
    }
    StationValues(station) = values;
}

std::array<uint16_t, 4>& HostStationValues::StationValues(int station)
{
    if (station < 0 || station >= kStationCount)
    {
        // Cleared on each bad index, so nothing written through an earlier reference shows up
        // again.
        m_spare = {};
        return m_spare;
    }
    return m_record->m_HostValues[static_cast<size_t>(station)];
}

CString HostStationValues::CellText(int n, uint16_t value) const
{
    const int32_t kind = Kind(n);
    if (kind == kKindNumber)
        return RadixNumber::Format(value, Radix(n));
    if (kind == kKindChoice)
        return NameOf(n, value);
    return value != 0 ? "ON" : "OFF";
}

uint32_t HostStationValues::TagProtocolKind(const ProjectSettings& record)
{
    return DialogLibraryState::Series().addressTags ? record.m_TagProtocolKind : 0;
}

