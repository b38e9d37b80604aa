// The mark of a conversion's working folder while the conversion runs: the plain file
// CONVERSION_MARK_FILE, held open without write sharing (readable by all). The hub's clean-up at a
// later start takes a working folder as abandoned when it can open the folder's first "*.tmp" for writing: while the
// conversion runs it cannot; once the conversion was killed it can, and the folder goes (or, holding a
// transfer file, is offered for recovery). A finished conversion removes the mark: from then on the
// opened project's own lock files mark the folder.
#pragma once
#include <windows.h>

#include "CString.h"

class ConversionMarker
{
public:
    ConversionMarker() = default;
    // Lets go of the file and leaves it, as a killed conversion leaves it: the clean-up finds it.
    ~ConversionMarker();
    ConversionMarker(const ConversionMarker&) = delete;
    ConversionMarker& operator=(const ConversionMarker&) = delete;

    // Places the mark in the folder (trailing backslash); FALSE when it cannot be written.
    BOOL Place(const CString& folder);
    // Lets go of the file and deletes it.
    void Remove();
    BOOL IsPlaced() const { return m_file != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_file = INVALID_HANDLE_VALUE;
    CString m_path;
};
