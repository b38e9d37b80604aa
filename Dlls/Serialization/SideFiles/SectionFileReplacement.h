// Writes a scrambled section/key data file in whole-file mode beside the file it replaces, and moves
// it over that file only once every portion is saved: a write that fails part way leaves the old
// file as it was, never an emptied or half-written one.
#pragma once
#include <memory>

#include "CIniFile.h"
#include "CString.h"

class SectionFileReplacement
{
public:
    // construction: opens "<path>.new" for writing, empty; IsOpen tells whether it could be.
    SectionFileReplacement(const CString& path, LPCSTR section);
    ~SectionFileReplacement(); // an uncommitted file is removed
    SectionFileReplacement(const SectionFileReplacement&) = delete;
    SectionFileReplacement& operator=(const SectionFileReplacement&) = delete;

    bool IsOpen() const { return m_open; }
    CIniFile& File() { return *m_file; }
    // Saves what the table holds, after what earlier portions saved (a CFileException* on failure).
    void SavePortion();
    // Saves the rest and puts the file in the old one's place; FALSE when it could not be moved.
    BOOL Commit();

    // The one report of a failed write: message 264 for a full disk, else the error's own report.
    static void ReportWriteError(const class CException& error);

private:
    CString m_path;
    CString m_writtenPath;
    std::unique_ptr<CIniFile> m_file;
    bool m_open = false;
    bool m_committed = false;
};
