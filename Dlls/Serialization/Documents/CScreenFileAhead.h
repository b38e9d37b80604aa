// Makes the file a screen save writes beside the old one, and reads the free space of its volume, on a
// pool thread while the save builds its records on its own: creating a file in a large project folder
// costs the file system as much as building the records, and the two need not wait for each other.
// The save takes each where it needs it, in its own order, so what it shows and answers stays as it
// was; a file it does not take (a save refused before writing) is removed when this goes, unless it
// was opened in the place of a file that was there, which then stays as it was.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>

#include "CString.h"
#include "Documents/CScreenFileReplacement.h"

class CScreenFileAhead
{
public:
    // construction: starts making the file for path (run here when no pool thread can take it), beside
    // the old one or in its place
    explicit CScreenFileAhead(const CString& path,
                              CScreenFileReplacement::Placement placement = CScreenFileReplacement::Placement::Beside);
    ~CScreenFileAhead(); // waits for the pool thread; a file not taken goes as its replacement says
    CScreenFileAhead(const CScreenFileAhead&) = delete;
    CScreenFileAhead& operator=(const CScreenFileAhead&) = delete;

    // Whether this makes the file of path.
    bool TakesPath(const CString& path) const { return path == m_path; }
    // The free bytes of the volume of the path given, read before its file was made; 0 when unknown.
    uint64_t FreeBytes();
    // The replacement of path with its file open, once; a path other than the one given, or a second
    // call, opens it here. A file that could not be made throws the CFileException that opening it
    // here would.
    std::unique_ptr<CScreenFileReplacement> TakeReplacement(const CString& path);

    // The free bytes of the volume a file path lies on (its drive, else its folder); 0 when unknown.
    static uint64_t FreeBytesOf(const CString& path);

private:
    static void CALLBACK Run(PTP_CALLBACK_INSTANCE, void* ahead, PTP_WORK);
    void Make();
    void Wait();

    CString m_path;
    CScreenFileReplacement::Placement m_placement;
    PTP_WORK m_work = nullptr;
    uint64_t m_freeBytes = 0;
    std::unique_ptr<CScreenFileReplacement> m_replacement;
    LONG m_openError = 0; // the system error of a file that could not be made
    bool m_taken = false;
};
