/*
 * Keeps a project's scripts' uses and device addresses in a scrambled section/key file, one
 * section per script. Writing walks the script list and builds a replacement file, saved in
 * portions and committed at the end. Reading first gathers the sections into plain values and
 * changes the scripts only after the last section has been accepted, so a refused station leaves
 * the list alone. Each address is then registered with the device manager, whose handle goes into
 * the entry. The formatter and parser of device lines must agree on the field order for each line
 * form.
 */
#include "SideFiles/ScriptDataFile.h"

#include <algorithm>

#include "CException.h"
#include "CIniFile.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Devices/DeviceAddress.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SideFiles/DataFileLine.h"
#include "SideFiles/HeldEntryNumbers.h"
#include "SideFiles/SectionFileReplacement.h"
#include "SlotTable.h"

namespace
{
const char kFileName[] = "Script.dat";
// Scripts saved to the file at a time, so that the table in memory stays small.
constexpr int kScriptsPerPortion = 75;
// The kind of device entry that carries the further value.
constexpr uint32_t kKindWithValue = 1;
constexpr uint8_t kLastStation = 15;
// A default no stored value can be: a key the file lacks.
const char kMissing[] = "\x7F";

// The section name comes from the script's place in the list, counted from 1, not from its script
// number. "SID" is written but plays no part in reading, so the list must stand in the same order
// when the file is read as when it was written.
CString SectionOf(int position)
{
    CString section;
    section.Format("S%d", position);
    return section;
}

CString NumberKey(LPCSTR format, int number)
{
    CString key;
    key.Format(format, number);
    return key;
}

} // namespace

ScriptDataFile::ScriptDataFile(const CString* folder, ScriptItemList* scripts, const ScriptDataLayout& layout)
    : m_scripts(scripts), m_layout(layout)
{
    CString base;
    if (folder != nullptr)
        base = *folder;
    else
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&base));
    m_path = base + kFileName;
}

LRESULT ScriptDataFile::Write()
{
    if (m_scripts == nullptr)
        return 0;
    try
    {
        // The replacement lives inside the try block, so when an exception leaves it, its
        // destructor has already removed the unfinished file before the handler shows the error.
        SectionFileReplacement written(m_path, m_layout.m_CountSection);
        if (!written.IsOpen())
            return 0;
        CIniFile& file = written.File();
        file.WriteInt(m_layout.m_CountKey, m_scripts->GetCount(), m_layout.m_CountSection);
        for (int i = 1; i <= m_scripts->GetCount(); ++i)
            WriteScript(written, m_scripts->At(i - 1), i);
        return written.Commit() ? 1 : 0;
    }
    catch (CException* error)
    {
        SectionFileReplacement::ReportWriteError(*error);
        error->Delete();
        return 0;
    }
}

void ScriptDataFile::WriteScript(SectionFileReplacement& written, const ScriptItemRecord& script, int position)
{
    CIniFile& file = written.File();
    const CString section = SectionOf(position);
    file.WriteInt("SID", static_cast<int>(script.m_ScriptNumber), section);
    file.WriteInt("OC", static_cast<int>(script.m_Uses.GetSize()), section);
    // For position 1 the remainder is 0 as well (0 % 75), so without the first test a portion
    // would be saved when there is hardly anything to save.
    if (position > 1 && (position - 1) % kScriptsPerPortion == 0)
        written.SavePortion();
    // The cast is unchecked: m_Uses must hold nothing but IndexedTextRecord objects, which is what
    // Apply puts there.
    for (int j = 1; j <= script.m_Uses.GetSize(); ++j)
        file.WriteString(
            NumberKey("%d", j),
            UsageLine::Format(UsageLine::FieldsOf(*static_cast<IndexedTextRecord*>(script.m_Uses[j - 1]))),
            section);
    file.WriteInt("DC", static_cast<int>(script.m_FirstArray.GetSize()), section);
    // The "DEV" prefix keeps the address keys apart from the use keys "1", "2" and so on, which
    // share the section.
    for (int k = 1; k <= script.m_FirstArray.GetSize(); ++k)
        file.WriteString(NumberKey("DEV%d", k),
                         FormatDeviceEntry(script.m_FirstArray[k - 1], m_layout.m_DeviceLine), section);
}

LRESULT ScriptDataFile::Read()
{
    // A null list is answered with 1 here, whereas Write answers it with 0.
    if (m_scripts == nullptr || ::GetFileAttributesA(m_path) == INVALID_FILE_ATTRIBUTES)
        return 1;
    CIniFile file(m_path, m_layout.m_CountSection, 1);
    file.SetWholeFileMode(TRUE);
    if (!file.LoadWholeFile(FALSE))
        return 1;
    // Sections past the list's last script have no script to go to: the reading ends there.
    const int count = std::min({file.GetInt(m_layout.m_CountKey, 0, m_layout.m_CountSection),
                                HeldEntryNumbers::HighestSection(file, "S"), m_scripts->GetCount()});
    // A negative stored count would turn into a huge size in the cast, so it is raised to 0 here;
    // the loops below then do not run.
    std::vector<ReadScript> read(static_cast<size_t>(std::max(count, 0)));
    for (int i = 1; i <= count; ++i)
        if (!ReadScriptSection(file, i, read[static_cast<size_t>(i - 1)]))
            return 0;
    for (int i = 0; i < count; ++i)
        Apply(read[static_cast<size_t>(i)], m_scripts->At(i));
    return 1;
}

// A section the file lacks reads as one without uses or addresses, so that the sections after it keep
// their scripts. One address entry serves all lines of a section, so a field a line lacks, or a line
// lost whole, keeps the line before's value.
bool ScriptDataFile::ReadScriptSection(CIniFile& file, int position, ReadScript& read)
{
    const CString section = SectionOf(position);
    const int uses = std::min(file.GetInt("OC", 0, section), HeldEntryNumbers::HighestKey(file, section));
    for (int j = 1; j <= uses; ++j)
    {
        // The fields are made anew for each line, so nothing of one use carries over into the
        // next, unlike the address entry below.
        UsageFields usage;
        UsageLine::Parse(file.GetString(NumberKey("%d", j), "", section), usage);
        read.m_Uses.push_back(usage);
    }
    const int devices = std::min(file.GetInt("DC", 0, section), HeldEntryNumbers::HighestKey(file, section, "DEV"));
    NamedArrayRecord entry;
    for (int k = 1; k <= devices; ++k)
    {
        // The default tells an absent key from an empty one: an absent line skips the parser and
        // repeats the entry before it, while an empty value is still parsed.
        const CString text = file.GetString(NumberKey("DEV%d", k), kMissing, section);
        if (text != kMissing)
            ParseDeviceEntry(text, entry, m_layout.m_DeviceLine);
        if (entry.m_Address.m_Station > kLastStation)
            return false;
        read.m_Devices.push_back(entry);
    }
    return true;
}

// Uses are added after those the script already holds, while its address list is emptied first and
// rebuilt from the file.
void ScriptDataFile::Apply(const ReadScript& read, ScriptItemRecord& script)
{
    for (const UsageFields& usage : read.m_Uses)
    {
        auto* use = new IndexedTextRecord;
        UsageLine::Fill(usage, *use);
        script.m_Uses.Add(TakeOwnership(use));
    }
    script.m_FirstArray.RemoveAll();
    // The entry is a copy because registering writes the handle into it and the gathered values
    // are const. Registering comes before Add so that the entry goes in with its handle.
    for (NamedArrayRecord entry : read.m_Devices)
    {
        RegisterAddress(entry);
        script.m_FirstArray.Add(entry);
    }
}

void ScriptDataFile::RegisterAddress(NamedArrayRecord& entry)
{
    DeviceAddress address;
    address.m_DeviceNumber = entry.m_Address.m_Device;
    address.m_StationNumber = entry.m_Address.m_Station;
    address.m_BitNumber = entry.m_Address.m_Bit;
    address.m_AddressNumber = entry.m_Address.m_Address;
    int32_t kind = address.m_AddressKind;
    // The kind must be known before the address is registered, since it is part of what is handed
    // over. It starts from the value of a new DeviceAddress, which stands if the device manager
    // writes nothing.
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_GET_DEVICE_KIND, entry.m_Address.m_Device,
               reinterpret_cast<LPARAM>(&kind));
    address.m_AddressKind = kind;
    SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_REGISTER_ADDRESS, reinterpret_cast<WPARAM>(&address),
               reinterpret_cast<LPARAM>(&entry.m_AddressHandle));
}

// Device 1, address 100, bit 0 at station 0, with name "Valve", kind 1 and word count 4, gives
// "0,1,100,0,4,Valve,1" in the 4.70 form and "1,100,0,Valve" in the 2.60 form.
CString ScriptDataFile::FormatDeviceEntry(const NamedArrayRecord& entry, const DeviceLineForm& form)
{
    CString text;
    if (form.m_Station)
        text.Format("%d,", entry.m_Address.m_Station);
    CString numbers;
    numbers.Format("%d,%d,%d,", entry.m_Address.m_Device, static_cast<int32_t>(entry.m_Address.m_Address),
                   entry.m_Address.m_Bit);
    text += numbers;
    if (form.m_Value)
    {
        CString further;
        further.Format("%d,", static_cast<int32_t>(entry.m_Kind == kKindWithValue ? entry.m_WordCount : 0));
        text += further;
    }
    text += entry.m_Name;
    if (form.m_TrailingKind)
    {
        CString kind;
        kind.Format(",%d", static_cast<int32_t>(entry.m_Kind));
        text += kind;
    }
    return text;
}

void ScriptDataFile::ParseDeviceEntry(const CString& text, NamedArrayRecord& entry,
                                      const DeviceLineForm& form)
{
    using Setter = void (*)(const CString& field, NamedArrayRecord& entry);
    // The number is capped before it is narrowed to a byte. Without the cap 260 would wrap to 4
    // and pass as a valid station; capped to 255, it is refused by ReadScriptSection.
    const Setter station = [](const CString& field, NamedArrayRecord& e)
    { e.m_Address.m_Station = static_cast<uint8_t>(std::min<uint32_t>(DataFileLine::Number(field), 255)); };
    const Setter device = [](const CString& field, NamedArrayRecord& e)
    { e.m_Address.m_Device = static_cast<uint8_t>(DataFileLine::Number(field)); };
    const Setter address = [](const CString& field, NamedArrayRecord& e)
    { e.m_Address.m_Address = DataFileLine::Number(field); };
    const Setter bit = [](const CString& field, NamedArrayRecord& e)
    { e.m_Address.m_Bit = static_cast<uint8_t>(DataFileLine::Number(field)); };
    const Setter further = [](const CString& field, NamedArrayRecord& e)
    { e.m_WordCount = DataFileLine::Number(field); };
    const Setter name = [](const CString& field, NamedArrayRecord& e) { e.m_Name = field; };
    const Setter kind = [](const CString& field, NamedArrayRecord& e)
    { e.m_Kind = DataFileLine::Number(field); };

    // The setters are lined up in the order FormatDeviceEntry writes the fields, so a change to
    // the form must be made in both methods.
    std::vector<Setter> order;
    if (form.m_Station)
        order.push_back(station);
    order.insert(order.end(), {device, address, bit});
    if (form.m_Value)
        order.push_back(further);
    // Must be taken before the name is added, as it counts the fields in front of the text: 5 for
    // the 4.70 and 2.90 forms, 4 for 2.70 and 3 for 2.60. With 5 before and 1 after,
    // "0,1,100,0,4,Pump, left,1" gives the text "Pump, left".
    const int leading = static_cast<int>(order.size());
    order.push_back(name);
    if (form.m_TrailingKind)
        order.push_back(kind);
    const std::vector<CString> fields =
        DataFileLine::FieldsAroundText(text, leading, form.m_TrailingKind ? 1 : 0);
    for (size_t i = 0; i < fields.size() && i < order.size(); ++i)
        order[i](fields[i], entry);
}
