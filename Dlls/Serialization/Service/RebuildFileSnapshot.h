// The files a rebuild may write, kept as they were before it starts: copies go into a folder below
// the project folder, so that a rebuild failing after some of its steps wrote their files puts every
// one of them back, and removes those it made anew, instead of leaving a folder half old and half new.
// The copies live in a folder of their own, not beside the files, because the rebuild itself lists
// files by ending (".tag") and would take a copy for one of them.
#pragma once
#include <vector>

#include "CString.h"

class RebuildFileSnapshot
{
public:
    // construction: nothing is kept until Take
    RebuildFileSnapshot() = default;
    ~RebuildFileSnapshot(); // the copies are removed
    RebuildFileSnapshot(const RebuildFileSnapshot&) = delete;
    RebuildFileSnapshot& operator=(const RebuildFileSnapshot&) = delete;

    // Copies every file of the folder (ending in a backslash) matching one of the patterns; false,
    // with nothing kept, when a copy cannot be made.
    bool Take(const CString& folder, const std::vector<CString>& patterns);
    // The matching files as Take found them: copies moved back, files made since removed. False when
    // one of them could not be put back (its copy stays in the snapshot folder).
    bool Restore();

    // The folder below the project folder that holds the copies.
    static CString FolderFor(const CString& folder);

private:
    std::vector<CString> Matches() const;
    void RemoveCopies();

    CString m_folder;
    std::vector<CString> m_patterns;
    std::vector<CString> m_kept; // file names, as found
    bool m_taken = false;
};
