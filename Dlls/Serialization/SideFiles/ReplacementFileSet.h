// A group of files that are written beside the files they replace and take their places together only
// once every one of them is complete and on the disk: a save that fails part way, or a replacement
// that fails in the middle of the set, leaves all the old files as they were.
#pragma once
#include <vector>

#include "CString.h"

class ReplacementFileSet
{
public:
    // construction
    ReplacementFileSet() = default;
    ~ReplacementFileSet(); // side files not committed are removed
    ReplacementFileSet(const ReplacementFileSet&) = delete;
    ReplacementFileSet& operator=(const ReplacementFileSet&) = delete;

    // operations
    // The path to write instead of path; a left-over side file of an earlier save is removed first.
    CString Add(const CString& path);
    // Moves every side file over its target; false, and the old files back, when one could not be.
    bool Commit();

private:
    struct Replacement
    {
        CString target;
        CString side;
        CString kept; // a copy of the old target while the set is replaced
        bool oldKept;
        bool replaced;
    };
    // keepOld: the old target is copied aside first, for a later replacement of the set that fails.
    bool Replace(Replacement& file, bool keepOld);
    void RollBack();

    std::vector<Replacement> m_files;
    bool m_committed = false;
};
