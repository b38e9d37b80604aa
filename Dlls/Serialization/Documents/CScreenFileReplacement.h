// Writes a screen document beside the file it replaces and puts it in that file's place only once it
// is complete, so a save that fails part way leaves the old screen as it was, never a truncated one.
// A format conversion's store writes in place instead: its folder is a fresh copy of the old project
// that the conversion deletes whole when a screen fails, so the old file there has nothing to keep,
// and neither the flush nor the rename is worth its time.
#pragma once
#include "CFile.h"
#include "CString.h"

class CScreenFileReplacement
{
public:
    enum class Placement
    {
        Beside,  // "<path>.new", flushed and moved over the old file
        InPlace, // the path itself, emptied and written
    };

    // construction: opens the file to write (a CFileException when it cannot)
    explicit CScreenFileReplacement(const CString& path, Placement placement = Placement::Beside);
    // An uncommitted file is removed: beside, the old file stays as it was; in place, a part-written
    // screen is not left behind.
    ~CScreenFileReplacement();
    CScreenFileReplacement(const CScreenFileReplacement&) = delete;
    CScreenFileReplacement& operator=(const CScreenFileReplacement&) = delete;

    CFile& File() { return m_file; }
    // Closes the written file and, beside, moves it over the old one (a CFileException when it cannot).
    void Commit();

private:
    CString m_path;
    CString m_writtenPath;
    Placement m_placement;
    CFile m_file;
    bool m_committed = false;
};
