// The 24-byte header of a project's transfer file (folder + name + ".t2f"), laid out as the binary
// project file's: the model, mode and format version of the transfer data. Read only; the transfer
// file itself is written elsewhere.
#pragma once
#include "CString.h"
#include "Format470/ProjectFileBlocks.h"

class ProjectSettingsBundle;
struct FormatProfile;

class TransferFileHeader
{
public:
    // construction: every byte 0 but the model byte, the new header's model of the build's series (52),
    // for the build whose profile gives the models a header keeps
    explicit TransferFileHeader(const FormatProfile& profile);
    virtual ~TransferFileHeader();

    // operations
    // The header of the project's transfer file into the bundle's settings, the project name taken
    // from "Project.dat" when it names the project otherwise (NameChanged then 1). 0 for a null
    // bundle, a missing or short file.
    int ReadTransferProject(ProjectSettingsBundle* bundle);
    // The version text of a transfer file's header; a missing file is told (text 212) and the text
    // stays as it was. Always 1.
    int ReadVersion(CString& version, const CString& path);

    ProjectFileHeader m_header;

private:
    const FormatProfile& m_profile;
};
