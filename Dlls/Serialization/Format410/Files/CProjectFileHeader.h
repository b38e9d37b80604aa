// The 24-byte header that opens the transfer project file (folder + name + ".t2f"), laid out as the
// binary project file's. Format 4.10 reads it only: model, format version and header values of a
// project, under the name "Project.dat" gives when it names the project otherwise.
#pragma once
#include "CString.h"
#include "Format470/ProjectFileBlocks.h"

class ProjectSettings;
class ProjectSettingsBundle;
struct FormatProfile;

namespace ser410
{
class CProjectFileHeader
{
public:
    // construction: every byte 0 but the model byte, the new header's model of the build's series (36)
    explicit CProjectFileHeader(const FormatProfile& profile);
    virtual ~CProjectFileHeader();

    // operations
    // Request 1048: the header of the project's transfer file into the bundle's settings, its model by
    // the profile's transfer-header models. 0 for a null bundle, a name from "Project.dat" that would
    // leave the project folder, or a missing or short file; a name taken over from "Project.dat" stays
    // taken over (a format whose transfer file bears the project's own name takes none).
    int ReadTransferHeader(ProjectSettingsBundle* bundle);

    ProjectFileHeader m_header;

private:
    // The transfer file, or, where the format falls back to it, the binary project file of a project
    // without one.
    CString TransferFilePath(const ProjectSettings& settings) const;

    const FormatProfile& m_profile;
};
} // namespace ser410
