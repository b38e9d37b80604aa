// Whether a binary project file was read whole: the writers of every format set the header's length
// word (the file size's low 16 bits) and the user list's own length from the stored user count, so a
// file whose length or either word disagrees with that count lost or gained bytes, and its blocks after
// the change would be read from the wrong places. The formats differ only in their sizes.
#pragma once
#include <cstdint>

#include <windows.h>

struct ProjectFileSizes
{
    int32_t fixedFileSize;   // the file without user entries
    int32_t listFixedLength; // the user list's length word without entries
};

inline bool IsWholeProjectFile(const ProjectFileSizes& sizes, ULONGLONG fileLength, int32_t sizeOfCount,
                               uint16_t headerLength, int32_t listLength)
{
    return fileLength == static_cast<ULONGLONG>(sizeOfCount) && headerLength == static_cast<uint16_t>(sizeOfCount) &&
           listLength == sizes.listFixedLength + (sizeOfCount - sizes.fixedFileSize);
}
