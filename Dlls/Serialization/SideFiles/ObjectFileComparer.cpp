/*
 * Lists how the object files of two folders differ, one coloured entry per file or pair. Both
 * screen comparisons run through CompareScreens, which matches files by name and takes a function
 * that turns a file into its screen kind and number; settings files bypass it and are paired
 * whatever their names. Either way the entry ends in Insert, which places it by kind and number.
 * The caller's list is held by reference and must outlive the comparer; it is not emptied first,
 * so a second comparison adds to the first.
 */
#include "SideFiles/ObjectFileComparer.h"

#include "SideFiles/FolderFileNames.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace
{
constexpr COLORREF kRed = 255;
constexpr COLORREF kGreen = 65280;
constexpr COLORREF kBlue = 16711680;
constexpr size_t kHeaderSize = 56;
constexpr size_t kNumberOffset = 2;

struct Presentation
{
    COLORREF colour;
    int32_t baseIcon;
    int32_t popupIcon;
};

// The argument is the value of a Result, so the cases follow that enum's order: 0 Differ, 1 Equal,
// 2 ProjectOnly, while CompareOnly falls to the default with the system's grey text colour.
Presentation PresentationOf(int result)
{
    switch (result)
    {
    case 0:
        return {kRed, 5, 6};
    case 1:
        return {kBlue, 2, 3};
    case 2:
        return {kGreen, 9, 11};
    default:
        return {::GetSysColor(COLOR_GRAYTEXT), 8, 10};
    }
}

constexpr int32_t kSettingsEqualIcon = 7;
constexpr int32_t kSettingsDifferIcon = 12;

bool ReadWhole(const CString& path, std::string& bytes)
{
    std::ifstream file(static_cast<LPCSTR>(path), std::ios::binary);
    if (!file)
        return false;
    bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    return !file.bad();
}
} // namespace

ObjectFileComparer::ObjectFileComparer(const CString& projectFolder, const CString& compareFolder,
                                       ObjectFileComparison& list)
    : m_projectFolder(projectFolder), m_compareFolder(compareFolder), m_list(list)
{
}

bool ObjectFileComparer::SameContents(const CString& first, const CString& second)
{
    std::string firstBytes;
    std::string secondBytes;
    return ReadWhole(first, firstBytes) && ReadWhole(second, secondBytes) && firstBytes == secondBytes;
}

int32_t ObjectFileComparer::HeaderNumber(const CString& path)
{
    // Bytes the read does not fill stay zero, so a file that cannot be opened gives number 0.
    unsigned char header[kHeaderSize] = {1};
    std::ifstream file(static_cast<LPCSTR>(path), std::ios::binary);
    if (file)
        file.read(reinterpret_cast<char*>(header), kHeaderSize);
    // Low byte first: 2C 01 at offsets 2 and 3 gives 44 + 256 = 300.
    return header[kNumberOffset] | header[kNumberOffset + 1] << 8;
}

bool ObjectFileComparer::IsBaseScreenFile(const CString& fileName)
{
    return fileName.Find("bs") >= 0 || fileName.Find("BS") >= 0;
}

void ObjectFileComparer::Compare()
{
    CompareScreens("*.o2f",
                   [](const CString& path, const CString& name)
                   {
                       return ScreenId{IsBaseScreenFile(name) ? ObjectFileCompareEntry::kBaseScreen
                                                              : ObjectFileCompareEntry::kPopupScreen,
                                       HeaderNumber(path)};
                   });
    // Every project file meets every compare file, so two against three give six entries.
    for (const CString& projectName : FolderFileNames::Matching(m_projectFolder, "*.s2f"))
        for (const CString& compareName : FolderFileNames::Matching(m_compareFolder, "*.s2f"))
        {
            ++m_count;
            const CString path = m_projectFolder + projectName;
            AddSettingsEntry(path, SameContents(path, m_compareFolder + compareName));
        }
}

void ObjectFileComparer::CompareScreenFiles(const CString& prefix, const CString& extension, int32_t kind)
{
    if (prefix.IsEmpty() || extension.IsEmpty())
        return;
    const int digits = prefix.GetLength();
    // The number starts right after the prefix and atoi stops at the dot: "B0001.SCS" with the
    // prefix "B" gives 1.
    CompareScreens(
        prefix + "*." + extension,
        [kind, digits](const CString&, const CString& name) {
            return ScreenId{kind, static_cast<int32_t>(std::atoi(static_cast<LPCSTR>(name) + digits))};
        });
}

void ObjectFileComparer::CompareScreens(const CString& pattern, const ScreenIdOf& idOf)
{
    const std::vector<CString> projectScreens = FolderFileNames::Matching(m_projectFolder, pattern);
    const std::vector<CString> compareScreens = FolderFileNames::Matching(m_compareFolder, pattern);
    // Ignores case, as Windows file names do, so "A.O2F" and "a.o2f" count as one name.
    auto heldIn = [](const std::vector<CString>& names, const CString& name)
    {
        return std::any_of(names.begin(), names.end(),
                           [&name](const CString& held) { return held.CompareNoCase(name) == 0; });
    };
    for (const CString& name : projectScreens)
    {
        ++m_count;
        const CString path = m_projectFolder + name;
        // Contents are read only when both folders hold the name; an unreadable file then shows as
        // Differ.
        const Result result = !heldIn(compareScreens, name)                ? Result::ProjectOnly
                              : SameContents(path, m_compareFolder + name) ? Result::Equal
                                                                           : Result::Differ;
        AddScreenEntry(idOf(path, name), result);
    }
    // Names found in both folders already have their entry from the first loop.
    for (const CString& name : compareScreens)
        if (!heldIn(projectScreens, name))
        {
            ++m_count;
            AddScreenEntry(idOf(m_compareFolder + name, name), Result::CompareOnly);
        }
}

void ObjectFileComparer::AddScreenEntry(const ScreenId& screen, Result result)
{
    const Presentation presentation = PresentationOf(static_cast<int>(result));
    auto* entry = new ObjectFileCompareEntry;
    entry->m_Sequence = m_count;
    entry->m_Number = screen.number;
    entry->m_NumberText.Format("%d", entry->m_Number);
    const bool base = screen.kind == ObjectFileCompareEntry::kBaseScreen;
    entry->m_Kind = screen.kind;
    // Every kind other than a base screen takes the popup icon.
    entry->m_Icon = base ? presentation.baseIcon : presentation.popupIcon;
    entry->m_Colour = presentation.colour;
    Insert(entry);
}

void ObjectFileComparer::AddSettingsEntry(const CString& path, bool equal)
{
    auto* entry = new ObjectFileCompareEntry;
    entry->m_Number = HeaderNumber(path);
    entry->m_NumberText.Format("%d", entry->m_Number);
    entry->m_Kind = ObjectFileCompareEntry::kSystemSettings;
    entry->m_Icon = equal ? kSettingsEqualIcon : kSettingsDifferIcon;
    entry->m_Colour = equal ? kBlue : kRed;
    Insert(entry);
}

// Entries of one kind stay together in ascending number, and an equal number goes behind those
// held: into 1, 3, 7 a second 3 goes before the 7 and a 9 after it. The list takes ownership of
// the entry.
void ObjectFileComparer::Insert(ObjectFileCompareEntry* entry)
{
    const int count = m_list.GetCount();
    int lastOfKind = -1;
    for (int i = 0; i < count; ++i)
    {
        const ObjectFileCompareEntry& held = m_list.At(i);
        if (held.m_Kind != entry->m_Kind)
            continue;
        if (held.m_Number > entry->m_Number)
        {
            m_list.m_Entries.InsertAt(i, TakeOwnership(entry));
            return;
        }
        lastOfKind = i;
    }
    if (lastOfKind >= 0)
    {
        m_list.m_Entries.InsertAt(lastOfKind + 1, TakeOwnership(entry));
        return;
    }
    // No entry of this kind is held yet. Only a base screen then has a set place, before the first
    // popup screen or at the front without one; other kinds go to the end.
    if (entry->m_Kind != ObjectFileCompareEntry::kBaseScreen)
    {
        m_list.m_Entries.Add(TakeOwnership(entry));
        return;
    }
    int firstPopup = 0;
    while (firstPopup < count && m_list.At(firstPopup).m_Kind != ObjectFileCompareEntry::kPopupScreen)
        ++firstPopup;
    m_list.m_Entries.InsertAt(firstPopup < count ? firstPopup : 0, TakeOwnership(entry));
}
