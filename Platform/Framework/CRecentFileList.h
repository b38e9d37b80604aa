// The most-recently-used file list of the application's profile: at most a fixed number of
// paths, newest first, a path entered again moving to the front (compared without case). It is
// read from and written to the registry under HKEY_CURRENT_USER\<profile key>\<section> as values
// "File1", "File2" ...
#pragma once

#include "CStringArray.h"

class CCmdUI;

class FRAMEWORK_API CRecentFileList
{
public:
    // construction
    CRecentFileList(LPCSTR profileKey, LPCSTR section, int maxSize);

    // attributes
    int GetSize() const { return m_files.GetSize(); }
    int GetMaxSize() const { return m_maxSize; }
    // The entry of that index, empty outside the list.
    CString operator[](int index) const;

    // operations
    void Add(LPCSTR path);
    void Remove(int index);
    void Remove(LPCSTR path); // compared without case
    void ReadList();
    void WriteList() const;
    // Writes the entries into the menu in place of the item of the first entry's command (the
    // item's id) and of every earlier entry item: "&1 path", "&2 path" ..., ids counting up from
    // the item's; afterwards the item's index is that of the last entry written. An empty list
    // gives the item back the text it had before the first entries were written, disabled.
    void UpdateMenu(CCmdUI* pCmdUI);

private:
    CString m_registryPath;
    int m_maxSize;
    CStringArray m_files;
    CString m_originalMenuText; // the item's text before the entries took its place
    BOOL m_menuWritten = FALSE;
};
