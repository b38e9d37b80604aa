#include "SoundLibraryFolder.h"

#include <windows.h>

namespace
{
bool IsKnown(const CStringArray& known, const CString& name)
{
    for (int i = 0; i < known.GetSize(); ++i)
        if (known[i].CompareNoCase(name) == 0)
            return true;
    return false;
}
} // namespace

int SoundLibraryFolder::Prune(const CString& projectFolder, const CStringArray& known, bool listAnswered,
                              CStringArray& found)
{
    const CString folder = projectFolder + "\\SLIB\\";
    WIN32_FIND_DATAA entry;
    HANDLE search = ::FindFirstFileA(folder + "*.*", &entry);
    if (search == INVALID_HANDLE_VALUE)
        return 1;
    do
    {
        const CString name = entry.cFileName;
        if (name == "." || name == "..")
            continue;
        found.Add(name);
        if (listAnswered && !IsKnown(known, name))
            ::DeleteFileA(folder + name); // a file that cannot go stays; the next show tries again
    } while (::FindNextFileA(search, &entry));
    ::FindClose(search);
    return 1;
}
