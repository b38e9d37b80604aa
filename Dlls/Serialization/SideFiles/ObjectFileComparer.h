// Sets the object files of the open project beside those of the compare folder: screen files (".o2f",
// and the series' own screen files when asked) of the same name are compared byte by byte, a file in one
// folder only is listed as such, and every pair of system settings files (".s2f") is compared. An unreadable
// file never counts as equal.
#pragma once
#include <windows.h>

#include <functional>

#include "CString.h"
#include "Records/Screens/ObjectFileComparison.h"

class ObjectFileComparer
{
public:
    ObjectFileComparer(const CString& projectFolder, const CString& compareFolder,
                       ObjectFileComparison& list);

    // Fills the list; both folders end with a backslash.
    void Compare();
    // Adds the screen files of a series' own naming (the kind's prefix, the screen's number, the
    // screen extension: "B0001.SCS"), set beside each other as the object files are.
    void CompareScreenFiles(const CString& prefix, const CString& extension, int32_t kind);

    // Equal only when both files are readable, of one length and byte for byte the same.
    static bool SameContents(const CString& first, const CString& second);
    // The 16-bit number at offset 2 of the file's header; 0 when the file is shorter or unreadable.
    static int32_t HeaderNumber(const CString& path);
    // A base screen's file name holds "bs" or "BS"; the folders around it do not count.
    static bool IsBaseScreenFile(const CString& fileName);

private:
    enum class Result
    {
        Differ,
        Equal,
        ProjectOnly,
        CompareOnly
    };
    struct ScreenId
    {
        int32_t kind;
        int32_t number;
    };
    using ScreenIdOf = std::function<ScreenId(const CString& path, const CString& fileName)>;
    void CompareScreens(const CString& pattern, const ScreenIdOf& idOf);
    void AddScreenEntry(const ScreenId& screen, Result result);
    void AddSettingsEntry(const CString& path, bool equal);
    void Insert(ObjectFileCompareEntry* entry);

    CString m_projectFolder;
    CString m_compareFolder;
    ObjectFileComparison& m_list;
    int32_t m_count = 0;
};
