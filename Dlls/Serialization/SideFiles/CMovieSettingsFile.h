// The movie settings file: the project's movie and video settings as one 128-byte record in the
// project folder, in the packed form the panel reads. Written whole beside the old file and moved
// over it, read over the record's defaults so that a short file keeps the defaults of the bytes it
// lacks. The address goes through the device manager both ways.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Records/Project/DatabaseBinaryRecord.h"

class ProjectSettings;
class ProjectSettingsBundle;
class SizeLimitsSetting;

class CMovieSettingsFile
{
public:
    static constexpr uint32_t kFileSize = sizeof(DatabaseBinaryRecord);

    // 1 when written, and when the project has no folder yet (nothing is written); 0 for no bundle, no
    // file name, too little room on the volume (message 264) or a file error.
    int Write(ProjectSettingsBundle* bundle);
    // 1 once the file was read and converted into the bundle's movie settings; 0 for no bundle or a
    // file that does not open, and the settings stay as they were.
    int Read(ProjectSettingsBundle* bundle);

    // The conversions between the settings and the record.
    void FromSettings(const SizeLimitsSetting& settings);
    void ToSettings(SizeLimitsSetting& settings) const;

    // The project folder, the project name, a point and the project database's extension; empty
    // without an extension.
    static CString PathOf(const ProjectSettings& settings);

    DatabaseBinaryRecord m_Record;
    // The bytes of the record that the last read found in the file; a record not read counts whole.
    uint32_t m_BytesRead = kFileSize;

private:
    static UsedTagEntry StoredAddressOf(uint32_t handle);
    uint32_t HandleOfStoredAddress() const;
};
