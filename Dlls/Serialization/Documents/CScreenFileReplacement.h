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
        InPlace, // the path itself, written over and cut to what was written
    };

    // construction: opens the file to write (a CFileException when it cannot); in place, an existing
    // file keeps its bytes until the write
    explicit CScreenFileReplacement(const CString& path, Placement placement = Placement::Beside);
    // An uncommitted file is removed: beside, the old file stays as it was; in place, a part-written
    // screen is not left behind, and a file nothing was written into stays as it was.
    ~CScreenFileReplacement();
    CScreenFileReplacement(const CScreenFileReplacement&) = delete;
    CScreenFileReplacement& operator=(const CScreenFileReplacement&) = delete;

    // The file to write; from here on an uncommitted file in place is part-written.
    CFile& File()
    {
        m_writing = true;
        return m_file;
    }
    // Closes the written file and, beside, moves it over the old one (a CFileException when it cannot).
    void Commit();

private:
    // Whether an uncommitted file goes: beside always; in place once its write began, or made here.
    bool RemovesUncommitted() const;

    CString m_path;
    CString m_writtenPath;
    Placement m_placement;
    CFile m_file;
    bool m_existed = false;
    bool m_writing = false;
    bool m_committed = false;
};
