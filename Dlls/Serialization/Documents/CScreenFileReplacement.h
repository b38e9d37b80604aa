// Writes a screen document beside the file it replaces and puts it in that file's place only once it
// is complete, so a save that fails part way leaves the old screen as it was, never a truncated one.
#pragma once
#include "CFile.h"
#include "CString.h"

class CScreenFileReplacement
{
public:
    // construction: opens "<path>.new" for writing (a CFileException when it cannot)
    explicit CScreenFileReplacement(const CString& path);
    ~CScreenFileReplacement(); // an uncommitted file is removed
    CScreenFileReplacement(const CScreenFileReplacement&) = delete;
    CScreenFileReplacement& operator=(const CScreenFileReplacement&) = delete;

    CFile& File() { return m_file; }
    // Closes the written file and moves it over the old one (a CFileException when it cannot).
    void Commit();

private:
    CString m_path;
    CString m_writtenPath;
    CFile m_file;
    bool m_committed = false;
};
