// Writes a file whole or not at all: the bytes go to a file beside the target, which replaces the
// target only once every byte is written, so a failed write leaves the old file as it was.
#pragma once
#include <cstdint>

#include "CString.h"

class WholeFileWriter
{
public:
    static bool Write(const CString& path, const void* bytes, uint32_t size);
    // The written file takes the target's place. Another program reading the target for a moment
    // (a backup, a preview, a virus scanner) holds the replacement back: it is tried again for up
    // to two seconds before it counts as failed.
    static bool ReplaceTarget(const CString& writtenPath, const CString& path);
    // For a file written beside its target by other means (a section file, an archive): its bytes
    // go to the disk, then it takes the target's place as ReplaceTarget does.
    static bool CommitWritten(const CString& writtenPath, const CString& path);
    // The file's bytes on the disk; false when it cannot be opened or flushed.
    static bool FlushFile(const CString& path);
};
