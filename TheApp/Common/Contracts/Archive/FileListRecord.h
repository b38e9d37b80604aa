// A list of files with the folder they go to, as the unpack request to the packer carries it
// (the packed project file as the only entry, the folder to unpack into as the target folder).
#pragma once

#include <array>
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
    CString m_field5;
    std::array<int32_t, 2> m_field6 = {-1, -1};
};

#pragma pack(pop)

static_assert(sizeof(FileListRecord) == 41, "FileListRecord layout");
