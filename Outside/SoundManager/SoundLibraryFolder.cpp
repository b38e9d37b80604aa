/*
 * Reads the sound library straight from the directory on each call and keeps no state. Both
 * listings walk the "SLIB" files and let SoundNumberOf drop names without a number before the
 * first '_'. The folder is joined without a separator, so the project folder has to end with a
 * backslash.
 */
#include "SoundLibraryFolder.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>

namespace
{
// The sound number before the file name's first '_' (at mark), when all of it is digits. The text
// is parsed from a named copy: the end pointer must not point into a temporary freed before it is read.
bool SoundNumberOf(const CString& name, int mark, unsigned long& number)
{
    // Find gives -1 for a name without '_' and 0 for one that starts with it; neither has a
    // number.
    if (mark <= 0)
        return false;
    const CString digits = name.Left(mark);
    char* end = nullptr;
    number = std::strtoul(digits, &end, 10);
    return end != nullptr && *end == '\0';
}
} // namespace

std::vector<uint32_t> SoundLibraryFolder::SoundsOfTag(const CString& projectFolder, const CString& tag)
{
    std::vector<uint32_t> numbers;
    WIN32_FIND_DATAA found = {};
    HANDLE search = ::FindFirstFileA(projectFolder + "SLIB\\*.wav", &found);
    if (search == INVALID_HANDLE_VALUE)
        return numbers;
    do
    {
        const CString name = found.cFileName;
        const int mark = name.Find('_');
        // The 5 covers the '_' and ".wav": "12_Siren.wav" has 12 characters and its mark at 2, so
        // 12 - 2 - 5 = 5 characters, "Siren", are compared without regard to case.
        if (mark <= 0 || name.Mid(mark + 1, name.GetLength() - mark - 5).CompareNoCase(tag) != 0)
            continue;
        unsigned long number = 0;
        if (SoundNumberOf(name, mark, number))
            numbers.push_back(static_cast<uint32_t>(number));
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

std::vector<CString> SoundLibraryFolder::SoundFiles(const CString& projectFolder)
{
    std::vector<CString> names;
    WIN32_FIND_DATAA found = {};
    HANDLE search = ::FindFirstFileA(projectFolder + "SLIB\\*.wav", &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do
    {
        const CString name = found.cFileName;
        unsigned long number = 0;
        if (SoundNumberOf(name, name.Find('_'), number) && (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
            names.push_back(name);
    } while (::FindNextFileA(search, &found));
    ::FindClose(search);
    return names;
}

bool SoundLibraryFolder::Exists(const CString& projectFolder)
{
    const DWORD attributes = ::GetFileAttributesA(projectFolder + "SLIB");
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
