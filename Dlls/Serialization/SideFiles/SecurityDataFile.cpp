/*
 * Stores the project's security groups, each with a head line and its list of uses, in a scrambled
 * section/key file, and reads them back. Saving takes the groups from the caller or fetches them
 * from the user manager, then writes them through a replacement file in portions. Loading builds a
 * separate record and hands its groups over at the end, so a failed load leaves the caller's data
 * as it was. Both directions first resolve the path, and they must agree on section names, keys
 * and line layout.
 */
#include "SideFiles/SecurityDataFile.h"

#include <algorithm>
#include <memory>
#include <string>

#include "CException.h"
#include "CIniFile.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/UserManager/UserManagerMessages.h"
#include "Records/Project/SecurityGroupRecord.h"
#include "SideFiles/DataFileLine.h"
#include "SideFiles/HeldEntryNumbers.h"
#include "SideFiles/SectionFileReplacement.h"
#include "SideFiles/UsageLine.h"
#include "ShortText.h"
#include "SlotTable.h"

namespace
{
const char kFileName[] = "PSec.dat";
const char kHeadSection[] = "GRP";
// Groups saved to the file at a time, so that the table in memory stays small.
constexpr int kGroupsPerPortion = 200;

CString SectionOf(int number)
{
    CString section;
    section.Format("G%u", static_cast<unsigned>(number));
    return section;
}

CString KeyOf(int number)
{
    CString key;
    key.Format("%u", static_cast<unsigned>(number));
    return key;
}

// The digits "%lu" writes, without the format's parse: a project's groups hold a line a use.
void AppendDecimal(std::string& text, uint32_t value)
{
    // Ten digits are enough for the largest 32-bit value, 4294967295. They come out lowest first,
    // so 205 is held as 5, 0, 2 and appended backwards; the do loop makes 0 give one digit.
    char digits[10];
    int count = 0;
    do
    {
        digits[count++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value != 0);
    while (count > 0)
        text.push_back(digits[--count]);
}

// A use whose screen kind encodes to 0 gets 0 as its first number, whatever it holds, and no part
// name. Numbers starting 7, 3 thus begin "0,0,3" for code 0 but "1,7,3" for code 1.
void PutUsageLine(const UsageFields& usage, std::string& line)
{
    const uint32_t code = UsageLine::EncodeScreenKind(usage.m_ScreenKind);
    line.clear();
    AppendDecimal(line, code);
    line.push_back(',');
    AppendDecimal(line, code == 0 ? 0 : usage.m_Numbers[0]);
    for (size_t i = 1; i < usage.m_Numbers.size(); ++i)
    {
        line.push_back(',');
        AppendDecimal(line, usage.m_Numbers[i]);
    }
    if (code != 0)
        line.append(",").append(static_cast<LPCSTR>(usage.m_PartName));
}

} // namespace

bool SecurityDataFile::ResolvePath(const CString* folder)
{
    CString base;
    if (folder != nullptr)
        base = *folder;
    else if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&base)) ==
             0)
        return false;
    m_path = base + kFileName;
    return true;
}

LRESULT SecurityDataFile::Save(const CString* folder, SecurityDataRecord* data)
{
    // A null record means the user manager's current data, and that is accepted only together with
    // the project's own folder; a named folder needs a record.
    if (!ResolvePath(folder) || (data == nullptr && folder != nullptr))
        return 0;
    // Declared outside the block below because data points into it until the method returns.
    std::unique_ptr<SecurityDataRecord> fetched;
    if (data == nullptr)
    {
        fetched = std::make_unique<SecurityDataRecord>();
        if (SendToSlot(SLOT_USER_MANAGER, WM_SEC_GET_SECURITY_DATA, 0,
                       reinterpret_cast<LPARAM>(fetched.get())) == 0)
            return 0;
        data = fetched.get();
    }
    try
    {
        SectionFileReplacement written(m_path, kHeadSection);
        if (!written.IsOpen())
            return 0;
        CIniFile& file = written.File();
        file.WriteInt("GC", data->GetCount(), kHeadSection);
        for (int g = 1; g <= data->GetCount(); ++g)
        {
            // The portion is saved before the next group is begun, so no section is split: at
            // group 201, (201 - 1) % 200 is 0 and groups 1 to 200 go out.
            if (g > 1 && (g - 1) % kGroupsPerPortion == 0)
                written.SavePortion();
            WriteGroup(file, data->At(g - 1), g);
        }
        return written.Commit() ? 1 : 0;
    }
    catch (CException* error)
    {
        SectionFileReplacement::ReportWriteError(*error);
        error->Delete();
        return 0;
    }
}

void SecurityDataFile::WriteGroup(CIniFile& file, const SecurityGroupRecord& group, int number)
{
    const CString section = SectionOf(number);
    file.WriteString("GD", FormatGroupHead(group.m_Head), section);
    file.WriteInt("OC", static_cast<int>(group.m_Uses.GetSize()), section);
    // One buffer serves all lines of the group; PutUsageLine clears it each time.
    std::string line;
    for (int k = 1; k <= group.m_Uses.GetSize(); ++k)
    {
        PutUsageLine(UsageLine::FieldsOf(*static_cast<IndexedTextRecord*>(group.m_Uses[k - 1])), line);
        // The key must have the same text as KeyOf gives in ReadGroup, or the use is not found
        // again.
        file.WriteString(ShortText::Decimal(k), line.c_str(), section);
    }
}

LRESULT SecurityDataFile::Load(const CString* folder, SecurityDataRecord* data)
{
    if (data == nullptr || !ResolvePath(folder))
        return 0;
    SecurityDataRecord read;
    if (::GetFileAttributesA(m_path) != INVALID_FILE_ATTRIBUTES)
    {
        CIniFile file(m_path, kHeadSection, 1);
        file.SetWholeFileMode(TRUE);
        if (!file.LoadWholeFile(FALSE))
            return 0;
        const int count = std::min(file.GetInt("GC", 0, kHeadSection), HeldEntryNumbers::HighestSection(file, "G"));
        for (int g = 1; g <= count; ++g)
        {
            auto group = std::make_unique<SecurityGroupRecord>();
            ReadGroup(file, *group, g);
            read.m_Groups.Add(std::move(group));
        }
    }
    // Reached for a missing file too: the caller's groups are then replaced by an empty list and
    // the answer is 1, while a file that cannot be loaded gives 0.
    data->m_Groups = read.m_Groups;
    return 1;
}

// A group whose section or head the file lacks keeps its place with a new group's number and name, so
// that the groups after it keep theirs. A use line the file lacks reads as an empty one, no further than
// the highest the section holds.
void SecurityDataFile::ReadGroup(CIniFile& file, SecurityGroupRecord& group, int number)
{
    const CString section = SectionOf(number);
    const CString head = file.GetString("GD", "", section);
    ParseGroupHead(head, group.m_Head);
    const int uses = std::min(file.GetInt("OC", 0, section), HeldEntryNumbers::HighestKey(file, section));
    for (int k = 1; k <= uses; ++k)
    {
        auto* use = new IndexedTextRecord;
        group.m_Uses.Add(TakeOwnership(use));
        // The fields start from those of the new record, so whatever the parser leaves alone goes
        // back with its initial value. The array already owns the record, which is filled in
        // place.
        UsageFields usage = UsageLine::FieldsOf(*use);
        UsageLine::Parse(file.GetString(KeyOf(k), "", section), usage);
        UsageLine::Fill(usage, *use);
    }
}

// The two closing zeros are constants; the parser needs them to find the end of the name but does
// not keep them.
CString SecurityDataFile::FormatGroupHead(const IndexedNameSetting& head)
{
    CString text;
    text.Format("%d,%s,%d,%d", static_cast<int>(head.m_Index), static_cast<LPCSTR>(head.m_Name), 0, 0);
    return text;
}

void SecurityDataFile::ParseGroupHead(const CString& text, IndexedNameSetting& head)
{
    // The form with a number is tried first, because "3,Operators,0,0" read as name only would
    // give the name "3,Operators". The decimal test sends "Shift,A,0,0" on to the second form,
    // where the name is "Shift,A" and the index stays as it was.
    const std::vector<CString> withNumber = DataFileLine::FieldsAroundText(text, 1, 2);
    if (withNumber.size() == 4 && DataFileLine::IsDecimal(withNumber[0]))
    {
        head.m_Index = static_cast<int16_t>(DataFileLine::Number(withNumber[0]));
        head.m_Name = withNumber[1];
        return;
    }
    const std::vector<CString> nameOnly = DataFileLine::FieldsAroundText(text, 0, 2);
    if (nameOnly.size() == 3)
        head.m_Name = nameOnly[0];
}

// Uses the same helper as WriteGroup, so the text equals the line in the file.
CString SecurityDataFile::FormatUsageLine(const UsageFields& usage)
{
    std::string line;
    PutUsageLine(usage, line);
    return line.c_str();
}
