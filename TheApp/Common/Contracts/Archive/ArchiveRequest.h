// The pack request record that the project manager and the serializer hand the archive packer
// (SLOT_ARCHIVE): the files to pack, the archive to write, the folder the stored names are relative
// to and the model code. Laid out byte for byte as FileListRecord, virtual table first, because the
// packer reads every request through that one layout.
#pragma once

#include <cstdint>

#include "CString.h"
#include "CStringArray.h"

#pragma pack(push, 1)

class ArchiveRequest
{
public:
    // construction
    ArchiveRequest() = default;
    ArchiveRequest(const ArchiveRequest&) = delete;
    ArchiveRequest& operator=(const ArchiveRequest&) = delete;
    virtual ~ArchiveRequest() = default;

    // attributes
    CStringArray m_Files;
    uint32_t m_field2 = 1;
    uint8_t m_field3 = 4;
    CString m_ArchivePath;
    CString m_BaseFolder;
    int32_t m_ModelCode = -1;
    int32_t m_field7 = -1;
};

#pragma pack(pop)

static_assert(sizeof(ArchiveRequest) == 41, "ArchiveRequest layout");
