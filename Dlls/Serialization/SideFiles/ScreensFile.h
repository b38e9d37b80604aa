// The screen list file "Screens.dat" of a project folder: every base and popup screen group by group,
// with its number, name, size, title font, the counts the project manager keeps and its part counts,
// as scrambled section/key text in whole-file mode. The save writes beside the old file and takes its
// place only when complete; the read gives a whole list, or nothing for a damaged file.
#pragma once
#include <cstdint>

#include <windows.h>

#include "CString.h"

class CScreenIndexRecord;

class ScreensFile
{
public:
    static constexpr const char* kFileName = "Screens.dat";
    // Held sections are written out after this many screens of a group.
    static constexpr int kScreensPerWriteOut = 200;

    // What the formats' screen lists differ in: whether a screen keeps its video count ("CVIDD"), how
    // many part types, from the first, have a stored index, and whether it keeps its "CVT" count.
    struct Layout
    {
        bool videoCount;
        int32_t indexedPartTypes;
        bool cvtCount;
        // "Font" holds the screen's font number as it stands (else the font manager's code of it).
        bool fontNumberAsStored;
        // A screen keeps its font, title source and file name ("Font", "UTB", "TEXTID", "SFN"); without
        // them (format 2.30) those fields stay as a new screen has them.
        bool fontKeys = true;
        // A screen without "CPT" takes the previous screen's count (format 2.00: none).
        bool carriesPartCount = true;
        // A refused file is told of with the damaged-file message (format 2.00), else answered 0 alone.
        bool showsDamagedFile = false;
    };
    // The rows, defined with the reader (one definition in the library for every module that links it).
    static const Layout kLayout470;
    static const Layout kLayout410;
    // Format 2.70 numbers the part types 501 to 524, 526, 530 and 531 alone (1 to 27) and keeps no
    // "CVT" count.
    static const Layout kLayout270;
    // Format 2.60 numbers them as 2.70 does and keeps the screen's font number itself.
    static const Layout kLayout260;
    // Format 2.30 numbers the part types 501 to 524, 526 and 530 alone (1 to 26) and keeps no font keys.
    static const Layout kLayout230;
    // Format 2.20 numbers the part types 501 to 524 alone (1 to 24) and keeps no font keys.
    static const Layout kLayout220;

    // The requests: save (wParam the folder or null for the project's, lParam the list) and load
    // (lParam the folder or null), the list read handed to the project manager.
    static LRESULT SaveRequest(WPARAM wParam, LPARAM lParam, const Layout& layout);
    static LRESULT LoadRequest(LPARAM lParam, const Layout& layout);
    // The folder a request names, or the project manager's project folder when it names none.
    static CString GivenOrProjectFolder(LPARAM given);

    // 1 when the folder's file holds the list; 0 when it could not be written (a full disk or another
    // file error is shown), the old file then as it was.
    static int Save(const CString& folder, const CScreenIndexRecord& list, const Layout& layout = kLayout470);
    // 1 with the list read (empty for a missing file, which is not made); 0 for a file whose counts
    // disagree with its sections, the list then left empty.
    static int Read(const CString& folder, CScreenIndexRecord& list, const Layout& layout = kLayout470);

    // The stored index of a part type code (0 for a code without one) and back (-1 for an unknown index).
    static int32_t IndexOfPartType(uint32_t typeCode, const Layout& layout = kLayout470);
    static uint32_t PartTypeOfIndex(int32_t index, const Layout& layout = kLayout470);
    // A screen kind as the list files store it (1 base, 7 popup, 0 any other) and back.
    static int32_t StoredKindOf(int32_t screenKind);
    static int32_t ScreenKindOf(int32_t storedKind);
};
