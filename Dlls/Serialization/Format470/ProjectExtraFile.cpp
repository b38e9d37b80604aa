/*
 * Keeps settings as numbered words behind a checksummed head and hands them back in stages. Save
 * gathers all words into one payload before it can fill in the head. Each load opens and checks
 * the file afresh and takes just the words of its stage, so no load depends on another having run.
 * Grid settings travel by slot messages to and from the project database, and recipe names through
 * NumberedBlockNames. A file that fails its checks leaves the targets alone, except the recipe
 * names, which are emptied.
 */
#include "Format470/ProjectExtraFile.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "CArchive.h"
#include "CException.h"
#include "CFile.h"
#include "Contracts/GridFrameManager/GridFrameManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Format470/ProjectExtraLayout.h"
#include "Format470/ProjectExtraReader.h"
#include "Format470/ProjectExtraWords.h"
#include "Format470/ProjectExtraWriter.h"
#include "Records/Editor/GridFrameSettings.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "SideFiles/NumberedBlockNames.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kExtraEthernetKind = 4;
constexpr uint32_t kLongestExtraFile = 1u << 24; // far beyond any project's words: a larger file is not ours

// The first port of the kind decides: if it is not a Port the cast gives null, and later ports are
// not tried. Null places in the list are skipped.
template <class Port> Port* ExtraPortOf(ProjectSettings& settings, int32_t kind)
{
    const OwnedRecordArray& ports = settings.PortList();
    for (int i = 0; i < ports.m_Links.GetSize(); ++i)
    {
        auto* port = static_cast<LinkSetting*>(ports.m_Links[i]);
        if (port != nullptr && port->m_Kind == kind)
            return dynamic_cast<Port*>(port);
    }
    return nullptr;
}

LinkSetting4* ExtraEthernetPortOf(ProjectSettings& settings)
{
    return ExtraPortOf<LinkSetting4>(settings, kExtraEthernetKind);
}

bool ReadWholeExtraFile(const CString& path, std::string& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return false;
    try
    {
        const DWORD length = file.GetLength();
        // Tested before the buffer grows, so a stray huge file costs no memory; the limit is
        // 16,777,216 bytes.
        if (length > kLongestExtraFile)
            return false;
        bytes.resize(length);
        // An empty file counts as read, and the caller's size test then refuses it. A read that
        // returns fewer bytes than the length fails.
        return length == 0 || file.Read(&bytes[0], length) == length;
    }
    catch (CException* error)
    {
        // The caught exception is released here and becomes a plain false, so callers treat an
        // unreadable file like a missing one.
        error->Delete();
        return false;
    }
}

// The payload of a file whose head is ours and whose payload is whole and unchanged.
bool ReadExtraPayload(const CString& path, std::string& payload)
{
    std::string bytes;
    ProjectExtraLayout::Head head = {};
    if (!ReadWholeExtraFile(path, bytes) || bytes.size() < sizeof head)
        return false;
    std::memcpy(&head, bytes.data(), sizeof head);
    // The length must match exactly: a head of 16 bytes with a payloadLength of 100 needs a file
    // of 116 bytes, and one byte more or less is refused. The size test above keeps this
    // subtraction from wrapping.
    if (std::memcmp(head.mark, ProjectExtraLayout::kMark, sizeof head.mark) != 0 ||
        head.layout != ProjectExtraLayout::kLayoutVersion || head.payloadLength != bytes.size() - sizeof head)
        return false;
    // The payload is filled before its checksum is compared, so after a false result it may hold
    // damaged bytes and must not be used.
    payload = bytes.substr(sizeof head);
    return ProjectExtraLayout::Checksum(payload.data(), payload.size()) == head.payloadChecksum;
}

// The project database's grid settings of the open project, when it holds any.
void WriteGridWords(ProjectExtraWriter& writer)
{
    GridFrameSettings settings;
    // Any answer but 1 leaves the file without grid words.
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_LOAD_GRID_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings)) != 1)
        return;
    ProjectExtraWords::GridWordValues grid;
    grid.stored = 1;
    grid.shown = settings.m_GridShown;
    grid.snapOn = settings.m_SnapOn;
    grid.style = settings.m_GridStyle;
    grid.pitchX = settings.m_PitchX;
    grid.pitchY = settings.m_PitchY;
    grid.kind = settings.m_GridKind;
    grid.colour = settings.m_Colour;
    ProjectExtraWords::GridWords(writer, grid);
}

// Stored grid settings go back to the project database, and the grid-frame manager takes them from
// there as it does at its start.
void ReadGridWords(ProjectExtraReader& reader)
{
    ProjectExtraWords::GridWordValues grid;
    ProjectExtraWords::GridWords(reader, grid);
    // Without the stored mark nothing is sent, so the database keeps the grid settings it has.
    if (grid.stored != 1)
        return;
    GridFrameSettings settings;
    settings.m_GridShown = grid.shown;
    settings.m_SnapOn = grid.snapOn;
    settings.m_GridStyle = grid.style;
    settings.m_PitchX = grid.pitchX;
    settings.m_PitchY = grid.pitchY;
    settings.m_GridKind = grid.kind;
    settings.m_Colour = grid.colour;
    // The store must come first: the other way round, the grid-frame manager would load the
    // settings from before.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_STORE_GRID_SETTINGS, 0, reinterpret_cast<LPARAM>(&settings));
    GridFrameSettings applied;
    SendToSlot(SLOT_GRID_FRAME, WM_GRID_LOAD_SETTINGS, 0, reinterpret_cast<LPARAM>(&applied));
}

bool OpenExtraWords(const ProjectSettings& settings, ProjectExtraReader& reader)
{
    std::string payload;
    // The folder is tested first because an empty one would leave a bare file name, looked up in
    // the current directory.
    return !settings.m_ProjectFolder.IsEmpty() && ReadExtraPayload(ProjectExtraFile::PathOf(settings), payload) &&
           reader.Take(payload);
}
} // namespace

namespace ProjectExtraLayout
{
uint32_t Checksum(const void* data, size_t size)
{
    // Starting from all ones and inverting at the end gives the usual CRC-32: the text 123456789
    // yields 0xCBF43926, and no bytes yield 0.
    uint32_t crc = 0xFFFFFFFFu;
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (size_t i = 0; i < size; ++i)
    {
        crc ^= bytes[i];
        // The subtraction gives a mask of all ones when the low bit is set and 0 when it is clear,
        // so the polynomial is applied without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
} // namespace ProjectExtraLayout

namespace ProjectExtraFile
{
CString PathOf(const ProjectSettings& settings)
{
    // The two are joined as they stand, so the folder must already end in a separator.
    return settings.m_ProjectFolder + kFileName;
}

int Save(ProjectSettingsBundle& bundle)
{
    ProjectSettings& settings = bundle.m_Settings;
    if (settings.m_ProjectFolder.IsEmpty())
        return 1;
    ProjectExtraWriter writer;
    ProjectExtraWords::ProjectWords(writer, bundle);
    ProjectExtraWords::ExtensionItemWords(writer, settings);
    // A project without such a port gets no port words, which is no error.
    if (LinkSetting4* ethernet = ExtraEthernetPortOf(settings))
        ProjectExtraWords::PortWords(writer, *ethernet);
    WriteGridWords(writer);
    std::vector<RecipeChannelName> recipeNames = NumberedBlockNames::Held();
    ProjectExtraWords::RecipeNameWords(writer, recipeNames);
    const std::string& payload = writer.Bytes();
    // The head is filled last because its length and checksum cover the finished payload; words
    // added after this point would not match it.
    ProjectExtraLayout::Head head = {};
    std::memcpy(head.mark, ProjectExtraLayout::kMark, sizeof head.mark);
    head.layout = ProjectExtraLayout::kLayoutVersion;
    head.payloadLength = static_cast<uint32_t>(payload.size());
    head.payloadChecksum = ProjectExtraLayout::Checksum(payload.data(), payload.size());
    // The size passed is the sum of the two writes in the callback, 16 bytes of head and the
    // payload, so a change to one needs the same change to the other.
    return SafeSettingsFileWrite::Write(PathOf(settings), sizeof head + payload.size(),
                                        [&](CArchive& ar)
                                        {
                                            ar.Write(&head, sizeof head);
                                            ar.Write(payload.data(), static_cast<UINT>(payload.size()));
                                            return 1;
                                        });
}

bool LoadProjectWords(ProjectSettingsBundle& bundle)
{
    ProjectExtraReader reader;
    if (!OpenExtraWords(bundle.m_Settings, reader))
        return false;
    ProjectExtraWords::ProjectWords(reader, bundle);
    // Reached only with a verified payload, so a damaged file never sends grid messages.
    ReadGridWords(reader);
    return true;
}

bool LoadRecipeNameWords(const CString& projectFolder)
{
    std::vector<RecipeChannelName> names;
    ProjectExtraReader reader;
    std::string payload;
    // The same tests as OpenExtraWords, made on a folder because this call has no settings object.
    const bool read = !projectFolder.IsEmpty() && ReadExtraPayload(projectFolder + kFileName, payload) &&
                      reader.Take(payload);
    if (read)
        ProjectExtraWords::RecipeNameWords(reader, names);
    // Runs even when the read failed, with an empty list, so names held from before do not carry
    // over.
    NumberedBlockNames::Replace(std::move(names));
    return read;
}

bool LoadHeadWords(ProjectSettings& settings)
{
    ProjectExtraReader reader;
    if (!OpenExtraWords(settings, reader))
        return false;
    ProjectExtraWords::HeadWords(reader, settings);
    return true;
}

bool LoadExtensionItemWords(ProjectSettings& settings)
{
    ProjectExtraReader reader;
    if (!OpenExtraWords(settings, reader))
        return false;
    ProjectExtraWords::ExtensionItemWords(reader, settings);
    return true;
}

bool LoadPortWords(ProjectSettings& settings)
{
    ProjectExtraReader reader;
    // The port must already be in the port list. It is looked up before the file is opened, so
    // without one the result is false however good the file is.
    LinkSetting4* ethernet = ExtraEthernetPortOf(settings);
    if (ethernet == nullptr || !OpenExtraWords(settings, reader))
        return false;
    ProjectExtraWords::PortWords(reader, *ethernet);
    return true;
}
} // namespace ProjectExtraFile
