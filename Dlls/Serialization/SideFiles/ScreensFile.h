// The screen list file "Screens.dat" of a project folder: every base and popup screen group by group,
// with its number, name, size, title font, the counts the project manager keeps and its part counts,
// as scrambled section/key text in whole-file mode. The save writes beside the old file and takes its
// place only when complete; the read gives a whole list, or nothing for a damaged file.
#pragma once
#include <cstdint>

#include "CString.h"

class CScreenIndexRecord;

class ScreensFile
{
public:
    static constexpr const char* kFileName = "Screens.dat";
    // Held sections are written out after this many screens of a group.
    static constexpr int kScreensPerWriteOut = 200;

    // 1 when the folder's file holds the list; 0 when it could not be written (a full disk or another
    // file error is shown), the old file then as it was.
    static int Save(const CString& folder, const CScreenIndexRecord& list);
    // 1 with the list read (empty for a missing file, which is not made); 0 for a file whose counts
    // disagree with its sections, the list then left empty.
    static int Read(const CString& folder, CScreenIndexRecord& list);

    // The stored index of a part type code (0 for a code without one) and back (-1 for an unknown index).
    static int32_t IndexOfPartType(uint32_t typeCode);
    static uint32_t PartTypeOfIndex(int32_t index);
    // A screen kind as the list files store it (1 base, 7 popup, 0 any other) and back.
    static int32_t StoredKindOf(int32_t screenKind);
    static int32_t ScreenKindOf(int32_t storedKind);
};
