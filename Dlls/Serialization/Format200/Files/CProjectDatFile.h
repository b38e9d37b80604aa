// The format-2.00 project-data worker: the transfer project file (folder + name + ".t2f"), read whole
// and converted into the project settings, its header alone for request 1042, "Project.dat" in this
// format's keys (read by 1039, written by the conversion) and the project comment of the workspace
// file "Project.qenw". The transfer file's blocks are those the format-2.30 binary project file grew
// out of, in other places: a read body is laid into the 2.30 blocks and converted by their steps; what
// 2.00 keeps otherwise (the trigger entries' 32-bit values, the panel block, the three-state port bytes,
// the O/I link's model match) is set after them. A body naming more than 64 alarm words is refused.
// The password number goes to the operator account alone: it is never traced, and the worker forgets
// it once it is converted.
#pragma once
#include <cstdint>

#include "CString.h"
#include "Format200/Files/ProjectFileBlocks200.h"
#include "Format230/Files/CProjectDatFile.h"

class CArchive;
class CCrossRefRegistry;
class ProjectSettings;
class ProjectSettingsBundle;
struct FormatProfile;

namespace ser200
{
// What the formats that keep this body differ in. Format 2.20 keeps it in the binary project file of
// the project database's extension (2.00: the transfer file "<name>.t2f"); its model match is the
// option block's byte 2, as in the later formats (2.00 asks the project database for the O/I link's
// code); and its conversion keeps the comment and the keys "Project.dat" holds alone from the file it
// replaces (2.00 takes the comment from the workspace file).
struct ProjectFileRows200
{
    bool binaryProjectFile;
    bool asksModelMatch;
    bool keepsProjectDatKeys;
};
inline constexpr ProjectFileRows200 kTransferFile200 = {false, true, false};
inline constexpr ProjectFileRows200 kProjectFile220 = {true, false, true};

class CProjectDatFile : public ser230::CProjectDatFile
{
public:
    static constexpr uint32_t BODY_SIZE = sizeof(TransferBody);

    explicit CProjectDatFile(const ProjectFileRows200& rows = kTransferFile200) : m_rows(rows) {}
    static constexpr uint32_t WORKSPACE_COMMENT_AT = 1830;
    static constexpr uint32_t WORKSPACE_COMMENT_FIELD = 512;

    // folder + name + ".t2f" of the record.
    static CString TransferFilePath(const ProjectSettings& settings);
    // The file the rows read: the transfer file, or the binary project file.
    CString StoredFilePath(const ProjectSettings& settings) const;

    // The header, the body, the alarm words and their bit items from a loading archive: 1, or 0 for more
    // than 64 alarm words. A file that ends early throws the archive's exception.
    int ReadTransferBody(CArchive& ar);
    // The transfer file into the bundle: 1 when read whole and converted; 0 for a null bundle, a missing,
    // short or refused file, the bundle then as it was.
    int ReadTransferFile(ProjectSettingsBundle* bundle, const FormatProfile& profile);
    // The read blocks into the bundle's settings, trigger entries, alarm items and security lists.
    void ApplyTransferBody(ProjectSettingsBundle& bundle, const FormatProfile& profile);

    // Request 1039's second step: the counters to the project manager and the comment. Always 1.
    static int ReadProjectDat(ProjectSettingsBundle* bundle, const FormatProfile& profile);
    // Request 1042: the header of the file the rows read into the record (the model triple normalised);
    // a file shorter than the header gives the bytes it holds, the others at their defaults; 0 for a null
    // record, a missing or empty file, the record then as it was.
    static int ReadProjectSettings(ProjectSettings* settings, const FormatProfile& profile,
                                   const ProjectFileRows200& rows = kTransferFile200);
    // The comment of folder's "Project.qenw" into the record; a file that does not open leaves it.
    static void ReadWorkspaceFile(const CString& folder, ProjectSettings& settings);

    // The conversion's "Project.dat": model and variant from the header of the project's transfer file
    // (named by the project manager and the project database), the workspace comment or the keys of the
    // file it replaces, then the serial counters one above the registry's highest numbers. 0 without a
    // readable header, or when a write fails (message 264); the old "Project.dat" then stays.
    static int ConvertProjectFile(const CString& folder, const CCrossRefRegistry& registry,
                                  const FormatProfile& profile, const ProjectFileRows200& rows = kTransferFile200);
    static int WriteProjectDat(ProjectSettingsBundle& bundle, const FormatProfile& profile);
    static int WriteSerialCounters(const ProjectSettings& settings, const CCrossRefRegistry& registry,
                                   const FormatProfile& profile);

    // The blocks of the last read, as stored.
    ProjectFileHeader m_header;
    TransferBody m_body;

protected:
    // The O/I link port by the model match the project database gives, the serial ports by the port
    // blocks, the printer port's function.
    void CompletePortList(ProjectSettings& settings) const override;

private:
    ProjectFileRows200 m_rows;

    // The read blocks in the places of the 2.30 blocks of the same meaning (m_fixed230, m_fixed).
    void LayInto230Blocks();
    // What 2.00 keeps that the 2.30 conversion does not give.
    void Keep200Values(ProjectSettingsBundle& bundle) const;
    // 1 when the project database's O/I link code of the project's protocol matches the header's first
    // option byte (and is not 1), else 0.
    uint32_t ModelMatch(ProjectSettings& settings) const;
};
} // namespace ser200
