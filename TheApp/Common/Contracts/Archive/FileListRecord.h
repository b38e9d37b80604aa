// A list of files with the folder they go to, as the unpack request to the packer carries it
// (the packed project file as the only entry, the folder to unpack into as the target folder).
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
    uint32_t m_field2 = 1;
    uint8_t m_field3 = 4;
    CString m_TargetFolder;
    CString m_BaseFolder;     // packing: the folder the stored names are relative to
    int32_t m_ModelCode = -1; // packing: the project's model code
    int32_t m_field7 = -1;
};

#pragma pack(pop)

static_assert(sizeof(FileListRecord) == 41, "FileListRecord layout");
