/*
 * Builds a number to switch id map from one section of an ini file. Read checks the count, Entries
 * collects the values in key order from the raw section text, and ParseEntry splits each value.
 * The caller owns the map, which is empty but not null when ParseEntry rejects all the values.
 */
#include "SwitchIdTable.h"

#include <map>
#include <new>
#include <vector>

#include "CIniFile.h"
#include "LineScanner.h"

namespace
{
const char kSection[] = "MAPSWITCHID";
const char kCountKey[] = "Items";

// The section's "key=value" lines as the system returns them.
std::vector<char> SectionText(const CString& path)
{
    std::vector<char> buffer(4096);
    for (;;)
    {
        DWORD length =
            GetPrivateProfileSectionA(kSection, buffer.data(), static_cast<DWORD>(buffer.size()), path);
        // A section that does not fit is cut off and reported as the size less 2, so 4094 of 4096
        // means another try with 8192.
        if (length + 2 < buffer.size())
        {
            // The extra character keeps the closing null, the empty line at which Entries stops.
            buffer.resize(length + 1);
            return buffer;
        }
        buffer.resize(buffer.size() * 2);
    }
}

// The non-empty values of the keys 1 to count, in key order.
std::vector<CString> Entries(const CString& path, int32_t count)
{
    std::map<int32_t, CString> byKey;
    std::vector<char> text = SectionText(path);
    for (const char* line = text.data(); *line != '\0'; line += strlen(line) + 1)
    {
        CString pair = line;
        int equals = pair.Find('=');
        if (equals <= 0)
            continue;
        CString key = pair.Left(equals);
        key.Trim();
        int32_t number = 0;
        LineScanner scan(key);
        if (!scan.Int(number).Ok() || number < 1 || number > count || byKey.count(number) != 0)
            continue;
        CString check;
        check.Format("%d", number);
        CString value = pair.Mid(equals + 1);
        value.Trim();
        // Only the plain spelling of a number counts, so "07" is not key 7. An empty value does
        // not claim its key, and a later line may still fill it.
        if (check == key && !value.IsEmpty())
            byKey[number] = value;
    }
    std::vector<CString> entries;
    for (auto& entry : byKey)
        entries.push_back(entry.second);
    return entries;
}
} // namespace

// "5,12" gives number 5 and switch id 12; a lone "12" is the switch id for number 0.
BOOL SwitchIdTable::ParseEntry(CString entry, uint32_t& number, int32_t& switchId)
{
    entry.Trim();
    int32_t first = 0;
    int32_t second = 0;
    int comma = entry.Find(',');
    if (comma >= 0)
    {
        LineScanner(entry.Left(comma)).Int(first);
        LineScanner(entry.Mid(comma + 1)).Int(second);
    }
    else
        LineScanner(entry).Int(second);
    if (first == -1 || second == -1)
        return FALSE;
    number = static_cast<uint32_t>(first);
    switchId = second;
    return TRUE;
}

CSwitchIdMap* SwitchIdTable::Read(const CString& path)
{
    CIniFile file(path, 0);
    int32_t count = file.GetInt(kCountKey, -1, kSection);
    if (count <= 0)
        return nullptr;
    std::vector<CString> entries = Entries(path, count);
    if (entries.empty())
        return nullptr;
    auto* table = new (std::nothrow) CSwitchIdMap(10);
    if (table == nullptr)
        return nullptr;
    // The bucket count has to be set while the map is still empty.
    table->InitHashTable(17, FALSE);
    for (const CString& entry : entries)
    {
        uint32_t number = 0;
        int32_t switchId = 0;
        // A number given twice keeps the value of the higher key.
        if (ParseEntry(entry, number, switchId))
            table->SetAt(number, switchId);
    }
    return table;
}
