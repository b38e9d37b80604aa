// The record of the objects-file requests (1083, 1084) and of the figure block that other files
// embed: the root screen-object record used alone. Its object list holds the figures to store (or
// receives those read), its owner key goes into every object read, and its operation word is the file
// kind; the operation value and the text are carried but not used by the file.
#pragma once
#include <cstdint>

#include "Records/ScreenObjects/ScreenObjectRecord.h"

using ObjectFileRequest = ScreenObjectRecord;

// The kind of a file whose figures live in the screen-object library's figure-copy table (its second
// message set), and of a block kept inside another file, which has neither version nor name.
constexpr uint32_t OBJECT_FILE_FIGURE_COPIES = 144;
constexpr uint32_t OBJECT_FILE_EMBEDDED = 145;

inline uint32_t& ObjectFileKind(ObjectFileRequest& request)
{
    return request.m_Operation;
}
inline bool UsesFigureCopies(const ObjectFileRequest& request)
{
    return request.m_Operation == OBJECT_FILE_FIGURE_COPIES || request.m_Operation == OBJECT_FILE_EMBEDDED;
}
