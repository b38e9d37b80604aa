#include "ConvertedRecipesAndScripts.h"

#include <windows.h>

#include <cstdio>
#include <cstring>

#include "CIniFile.h"
#include "Contracts/ScriptManager/ScriptManagerMessages.h"
#include "FileBytes.h"
#include "Records/Monitor/DataBlockRecord.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SideFiles/ScriptDataFile.h"
#include "SlotTable.h"

namespace
{
constexpr size_t kHeadSize = 8;
constexpr size_t kEntries = 16;
constexpr size_t kEntryOffsets = 24;     // the entry offsets' place in a recipe record
constexpr size_t kAddressSize = 8;       // device, station, bit, a reserved byte, the address number
constexpr uint32_t kDataFileStride = 16; // the data files of a record, numbered by the settings' stride

bool Exists(const std::string& path)
{
    return ::GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

template <typename T> bool ValueAt(const std::string& bytes, size_t at, T& value)
{
    if (at > bytes.size() || bytes.size() - at < sizeof value)
        return false;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return true;
}

// The recipe settings file's records: where each starts.
std::vector<size_t> RecordStarts(const std::string& recipes)
{
    std::vector<size_t> starts;
    uint8_t count = 0;
    ValueAt(recipes, 4, count);
    for (size_t i = 0; i < count; ++i)
    {
        uint32_t start = 0;
        if (ValueAt(recipes, kHeadSize + 4 * i, start))
            starts.push_back(start);
    }
    return starts;
}

// The places of a record's addresses: its two block addresses and each entry's.
std::vector<size_t> AddressPlaces(const std::string& recipes, size_t record)
{
    std::vector<size_t> places = {record + 8, record + 16};
    for (size_t entry = 0; entry < kEntries; ++entry)
    {
        uint32_t offset = 0;
        if (ValueAt(recipes, record + kEntryOffsets + 4 * entry, offset))
            places.push_back(record + offset);
    }
    return places;
}

// The older recipe settings file as the converted project writes it again: the bit number of an
// address of a device that counts in bits is 0.
std::string WithBitRule(std::string recipes, const std::set<uint8_t>& bitDevices)
{
    for (size_t record : RecordStarts(recipes))
        for (size_t place : AddressPlaces(recipes, record))
            if (place + kAddressSize <= recipes.size() &&
                bitDevices.count(static_cast<uint8_t>(recipes[place])) != 0)
                recipes[place + 2] = 0;
    return recipes;
}

// The device manager's text of the stored address at the place, which names it as the project does (a
// project without stations names no station); empty for a cleared address.
std::string AddressTextAt(const ConvertedRecipesAndScripts::Files& files, const std::string& bytes, size_t place)
{
    uint8_t device = 0, station = 0, bit = 0;
    uint32_t number = 0;
    if (!ValueAt(bytes, place, device) || !ValueAt(bytes, place + 1, station) || !ValueAt(bytes, place + 2, bit) ||
        !ValueAt(bytes, place + 4, number))
        return "(cut short)";
    return device == 0 ? std::string() : files.addressName(device, station, number, bit);
}

// Each address of the older file's records that the converted file's records do not name at their own
// places (the entry offsets of either file's layout).
std::vector<std::string> AddressDifferences(const ConvertedRecipesAndScripts::Files& files,
                                            const std::string& older, const std::string& converted)
{
    std::vector<std::string> found;
    const std::vector<size_t> olderRecords = RecordStarts(older), convertedRecords = RecordStarts(converted);
    if (olderRecords.size() != convertedRecords.size())
        return {"another count of recipe records"};
    for (size_t i = 0; i < olderRecords.size(); ++i)
    {
        const std::vector<size_t> was = AddressPlaces(older, olderRecords[i]);
        const std::vector<size_t> is = AddressPlaces(converted, convertedRecords[i]);
        for (size_t k = 0; k < was.size() && k < is.size(); ++k)
        {
            const std::string wasText = AddressTextAt(files, older, was[k]);
            const std::string isText = AddressTextAt(files, converted, is[k]);
            if (wasText != isText)
                found.push_back("record " + std::to_string(i) +
                                (k < 2 ? " block address " + std::to_string(k + 1) : " entry " + std::to_string(k - 2)) +
                                ": \"" + wasText + "\" / \"" + isText + "\"");
        }
    }
    return found;
}

// The data file names of the entries in use (bit i of a record's use mask), numbered from 1 by record
// and entry.
std::set<std::string> DataFilesInUse(const ConvertedRecipesAndScripts::Files& files,
                                     const std::string& recipes)
{
    std::set<std::string> names;
    const std::vector<size_t> records = RecordStarts(recipes);
    for (size_t i = 0; i < records.size(); ++i)
    {
        uint16_t mask = 0;
        ValueAt(recipes, records[i] + 6, mask);
        for (uint32_t entry = 0; entry < kEntries; ++entry)
            if ((mask & (1u << entry)) != 0)
            {
                char number[16];
                snprintf(number, sizeof number, "%.4u",
                         static_cast<unsigned>(i * kDataFileStride + entry + 1));
                names.insert(files.dataFilePrefix + number + "." + files.dataFileExtension);
            }
    }
    return names;
}

// The recipe data files of a folder, by the database's naming.
std::set<std::string> DataFilesIn(const ConvertedRecipesAndScripts::Files& files, const std::string& folder)
{
    std::set<std::string> names;
    WIN32_FIND_DATAA found;
    HANDLE search =
        ::FindFirstFileA((folder + files.dataFilePrefix + "????." + files.dataFileExtension).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
        names.insert(found.cFileName);
    while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}
// The script count of a "Script.dat" in the keys of its format.
int ScriptCount(CIniFile& file, const ScriptDataLayout& layout)
{
    return file.GetInt(layout.m_CountKey, 0, layout.m_CountSection);
}

// The keys of a script's section in "Script.dat" that the conversion carries as they stand: the script's
// number and its device lines (count and lines); the uses the section lists are the screens' parts'.
std::vector<std::string> ScriptSectionDifferences(CIniFile& older, CIniFile& converted, int position)
{
    const std::string section = "S" + std::to_string(position);
    std::vector<std::string> keys = {"SID", "DC"};
    const int devices = older.GetInt("DC", 0, section.c_str());
    for (int k = 1; k <= devices; ++k)
        keys.push_back("DEV" + std::to_string(k));
    std::vector<std::string> found;
    for (const std::string& key : keys)
    {
        const CString was = older.GetString(key.c_str(), "(none)", section.c_str());
        const CString is = converted.GetString(key.c_str(), "(none)", section.c_str());
        if (was != is)
            found.push_back("Script.dat " + section + " " + key + ": " + static_cast<LPCSTR>(was) + " / " +
                            static_cast<LPCSTR>(is));
    }
    return found;
}

// "Script.dat" of the older folder, where it has one, against the converted one's, script by script.
std::vector<std::string> ScriptDataDifferences(const std::string& olderFolder, const ScriptDataLayout& olderLayout,
                                               const std::string& convertedFolder)
{
    const std::string name = "Script.dat";
    if (!Exists(olderFolder + name))
        return {};
    if (!Exists(convertedFolder + name))
        return {name + ": not in the converted project"};
    CIniFile older((olderFolder + name).c_str(), "SSG", 1), converted((convertedFolder + name).c_str(), "SSG", 1);
    for (CIniFile* file : {&older, &converted})
    {
        file->SetWholeFileMode(TRUE);
        file->LoadWholeFile(FALSE);
    }
    const int scripts = ScriptCount(older, olderLayout);
    if (ScriptCount(converted, kScriptData470) != scripts)
        return {name + ": another script count"};
    std::vector<std::string> found;
    for (int position = 1; position <= scripts; ++position)
        for (const std::string& difference : ScriptSectionDifferences(older, converted, position))
            found.push_back(difference);
    return found;
}
// "Script.dat"'s device entries as "S<n>/DEV<k>: device,address,bit,text" lines; empty when unreadable.
std::vector<std::string> ScriptDevices(const std::string& path, const ScriptDataLayout& layout)
{
    std::vector<std::string> lines;
    CIniFile file(path.c_str(), "SSG", 1);
    file.SetWholeFileMode(TRUE);
    if (!file.LoadWholeFile(FALSE))
        return lines;
    const int scripts = ScriptCount(file, layout);
    for (int i = 1; i <= scripts; ++i)
    {
        const std::string section = "S" + std::to_string(i);
        const int devices = file.GetInt("DC", 0, section.c_str());
        for (int k = 1; k <= devices; ++k)
        {
            const std::string key = "DEV" + std::to_string(k);
            const CString text = file.GetString(key.c_str(), "", section.c_str());
            NamedArrayRecord entry;
            ScriptDataFile::ParseDeviceEntry(text, entry, layout.m_DeviceLine);
            lines.push_back(section + "/" + key + ": " + std::to_string(entry.m_Address.m_Device) + "," +
                            std::to_string(entry.m_Address.m_Address) + "," + std::to_string(entry.m_Address.m_Bit) +
                            "," + static_cast<LPCSTR>(entry.m_Name));
        }
    }
    return lines;
}
} // namespace

namespace ConvertedRecipesAndScripts
{
const char* BitRule()
{
    return "an address of a device that counts in bits comes back with bit 0: the device manager registers "
           "it without its bit number";
}

std::vector<std::string> ScriptDifferences(const Files& files)
{
    const std::string scriptFile = files.name + "." + files.scriptExtension;
    // A project of no scripts (format 2.30 keeps none) converts to a code file of none: its head alone.
    if (!Exists(files.olderFolder + scriptFile))
    {
        const std::string converted = Exists(files.convertedFolder + scriptFile)
                                          ? FileBytes::Read(files.convertedFolder + scriptFile)
                                          : std::string("\x04\0\0\0", 4);
        if (converted == std::string("\x04\0\0\0", 4))
            return {};
        return {scriptFile + ": scripts where the older folder has none"};
    }
    const std::string difference = FileBytes::Difference(FileBytes::Read(files.olderFolder + scriptFile),
                                                         FileBytes::Read(files.convertedFolder + scriptFile));
    // Lines of the current form compare as they stand; every older form compares by its entries.
    const DeviceLineForm& olderLine = files.olderScriptData.m_DeviceLine;
    const bool currentLines = olderLine.m_Station == kDeviceLine470.m_Station &&
                              olderLine.m_Value == kDeviceLine470.m_Value &&
                              olderLine.m_TrailingKind == kDeviceLine470.m_TrailingKind;
    std::vector<std::string> found = currentLines
                                         ? ScriptDataDifferences(files.olderFolder, files.olderScriptData,
                                                                 files.convertedFolder)
                                         : std::vector<std::string>{};
    if (!difference.empty())
        found.push_back(scriptFile + ": " + difference);
    const std::string data = "Script.dat";
    if (!Exists(files.olderFolder + data))
        return found;
    const std::vector<std::string> older = ScriptDevices(files.olderFolder + data, files.olderScriptData);
    const std::vector<std::string> converted = ScriptDevices(files.convertedFolder + data, kScriptData470);
    if (older.empty())
        found.push_back(data + ": no device entry in the older folder");
    if (older != converted)
        found.push_back(data + ": device entries " + std::to_string(older.size()) + " / " +
                        std::to_string(converted.size()) + (older.empty() || converted.empty() ? "" : ", first \"" +
                        older.front() + "\" / \"" + converted.front() + "\""));
    return found;
}

std::vector<std::string> ScriptsNotCompiled()
{
    ScriptItemList scripts;
    SendToSlot(SLOT_SCRIPT_MANAGER, WM_SCRIPT_GET_ALL, 0, reinterpret_cast<LPARAM>(&scripts));
    std::vector<std::string> found;
    for (int i = 0; i < scripts.GetCount(); ++i)
        if (scripts.At(i).m_CompiledFlag == 0)
            found.push_back("script " + std::to_string(scripts.At(i).m_ScriptNumber) + " (" +
                            static_cast<LPCSTR>(scripts.At(i).m_Name) + ") does not compile");
    return found;
}

const char* LayoutRule()
{
    return "the converted recipe settings file is in the current format's layout, not the older one's: its "
           "records' addresses are compared at their places by the device manager's texts of them, which name "
           "them as the project does, and its entries in use through the data files written for them";
}

std::vector<std::string> Differences(const Files& files)
{
    std::vector<std::string> found;
    const std::string recipeFile = files.name + "." + files.recipeExtension;
    const std::string older = FileBytes::Read(files.olderFolder + recipeFile);
    if (older.empty())
        found.push_back(recipeFile + ": not in the older folder");
    const std::string recipeDifference = FileBytes::Difference(
        WithBitRule(older, files.bitDevices), FileBytes::Read(files.convertedFolder + recipeFile));
    if (files.settingsLayoutKept && !recipeDifference.empty())
        found.push_back(recipeFile + ": " + recipeDifference);
    if (!files.settingsLayoutKept)
        for (const std::string& difference :
             AddressDifferences(files, older, FileBytes::Read(files.convertedFolder + recipeFile)))
            found.push_back(recipeFile + ": " + difference);
    for (const std::string& difference : ScriptDifferences(files))
        found.push_back(difference);
    const std::set<std::string> inUse = DataFilesInUse(files, older);
    const std::set<std::string> converted = DataFilesIn(files, files.convertedFolder);
    for (const std::string& name : inUse)
        if (converted.count(name) == 0)
            found.push_back(name + ": the data file of an entry in use is not in the converted project");
        else if (Exists(files.olderFolder + name))
        {
            const std::string difference = FileBytes::Difference(
                FileBytes::Read(files.olderFolder + name), FileBytes::Read(files.convertedFolder + name));
            if (!difference.empty())
                found.push_back(name + ": " + difference);
        }
    for (const std::string& name : converted)
        if (inUse.count(name) == 0)
            found.push_back(name + ": a data file of no entry in use");
    return found;
}
} // namespace ConvertedRecipesAndScripts
