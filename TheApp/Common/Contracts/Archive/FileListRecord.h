// The request record of the archive packer: the files to pack and the archive to write (relative to
// the base folder), or the one archive to unpack with the folder to unpack it into as the target.
#pragma once

#include <cstdint>

#include "CString.h"
#include "CStringArray.h"

#pragma pack(push, 1)

class FileListRecord
{
public:
    // construction
    FileListRecord() = default;
    FileListRecord(const FileListRecord& source);
    FileListRecord& operator=(const FileListRecord& source) { return FileListRecord::CopyFrom(source); }
    virtual ~FileListRecord();

    // operations
    // Copies everything but the target folder, which stays the destination's.
    virtual FileListRecord& CopyFrom(const FileListRecord& source);

    // attributes
    CStringArray m_Files;
    uint32_t m_Mode = 1;
    uint8_t m_Option = 4;
    CString m_Target;         // packing: the archive to write; unpacking: the folder to unpack into
    CString m_BaseFolder;     // packing: the folder the stored names are relative to
    int32_t m_ModelCode = -1; // packing: the project's model code
    int32_t m_Reserved = -1;
};

#pragma pack(pop)

static_assert(sizeof(FileListRecord) == 41, "FileListRecord layout");
