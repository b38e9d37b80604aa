// Library screens that earlier builds saved under their series' own ending ("<title>.LSS" in Seva) take
// the ending every series gives them now, so that the screen list, the library dialog and the parts
// palette, which look for that ending alone, find them again. A file never replaces another: where the
// new name is taken, the older file takes its title followed by its former ending ("<title> LSS.r2f"),
// then a number ("<title> LSS 2.r2f"), and it keeps its name when no such name is free or the file
// system refuses the rename.
#pragma once

#include "CString.h"

class LibraryScreenRenamer
{
public:
    // Construction: both endings without the dot.
    LibraryScreenRenamer(const char* formerEnding, const char* ending);

    // Operations: the files of the folder (with its trailing backslash), or of each of its subfolders.
    void RenameIn(const CString& folder) const;
    void RenameInSubfolders(const CString& folder) const;

private:
    bool HasFormerEnding(const CString& fileName) const;
    void Rename(const CString& folder, const CString& fileName) const;
    CString Candidate(const CString& title, int attempt) const;

    CString m_formerEnding;
    CString m_ending;
};
