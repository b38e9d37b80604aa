// The recipe window's files: the recipe data loaded and saved through the current serializer (a
// converted project's loaded through its version serializer), the files that changed or exist for a
// transfer, the channels written as CSV files, and the checks and remapping of the recipes' device references.
#include "CRecipeWnd.h"

#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "PlainFileName.h"
#include "SlotTable.h"
#include "WindowWords.h"

namespace
{
// The code that lets ExportChannelsToCsv take blocks of any file mode instead of mode 0 alone.
constexpr int kTransferCode = 155;
constexpr const char* kNamedChangeExtension = "F2F";
constexpr const char* kCsvExtension = "CSV";

// A folder of that name does not count as a file, and a path whose attributes cannot be read
// counts as absent.
bool Exists(const CString& path)
{
    DWORD attributes = ::GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}
} // namespace

uint32_t CRecipeWnd::BlocksInUse(const CRecipeSettings& settings)
{
    // The count is a stored number that can exceed the blocks present; the smaller of the two
    // keeps the callers' loops inside m_Blocks.
    return settings.m_BlocksInUse < settings.m_Blocks.size() ? settings.m_BlocksInUse
                                                             : static_cast<uint32_t>(settings.m_Blocks.size());
}

uint32_t CRecipeWnd::ChannelsOf(const CRecipeSettings& settings, const CRecipeChannelRecord& block)
{
    // The same cap for one block's channels: 16 per block with 10 items gives 10. File numbers
    // still step by the uncapped m_ChannelsPerBlock, see NumberedFileName.
    return settings.m_ChannelsPerBlock < block.m_Items.size() ? settings.m_ChannelsPerBlock
                                                              : static_cast<uint32_t>(block.m_Items.size());
}

void CRecipeWnd::AskFileNaming(CString& prefix, CString& extension, bool upper) const
{
    // The answers of the two requests are not looked at, so these starting texts stand when the
    // project database leaves them alone.
    prefix = "RCP";
    extension = ".F2F";
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TRANSFER_TEXT, 0, Ptr(&prefix));
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_RECIPE_EXTENSION, 0, Ptr(&extension));
    // The names of changed files are kept in sets that compare letter for letter. Noting a file
    // and looking it up later must therefore both ask for upper case, or the same file would not
    // be found again.
    if (upper)
    {
        prefix.MakeUpper();
        extension.MakeUpper();
    }
}

CString CRecipeWnd::NumberedFileName(const CString& prefix, const CString& extension, uint32_t block,
                                     uint32_t channel) const
{
    CString name;
    // Numbers run on from block to block and start at 1. With 16 channels per block, block 1 and
    // channel 8 give 1 * 16 + 8 + 1 = 25, padded to 0025. A block with fewer items than
    // m_ChannelsPerBlock leaves a gap, so the numbers of later blocks do not shift.
    name.Format("%s%.4d.%s", static_cast<const char*>(prefix),
                static_cast<int>(block * m_settings.m_ChannelsPerBlock + channel + 1),
                static_cast<const char*>(extension));
    return name;
}

// A series naming recipe files by number writes "Temp\RCP0025.CSV", the others "Temp\<name>.CSV".
CString CRecipeWnd::CsvPath(const CString& prefix, uint32_t block, uint32_t channel) const
{
    if (m_series.recipesByNumber)
        return m_projectFolder + "Temp\\" + NumberedFileName(prefix, kCsvExtension, block, channel);
    // The channel name goes into the path as it stands; ExportChannels has IsPlainFileName pass it
    // before it comes here.
    return m_projectFolder + "Temp\\" + m_settings.m_Blocks[block].m_Items[channel].m_Name + "." + kCsvExtension;
}

// The key under which a save notes a changed recipe of a block of named files.
CString CRecipeWnd::ChangeKey(const CString& prefix, uint32_t block, uint32_t channel) const
{
    // By number, the key is the numbered file's name but with the fixed extension, whatever
    // extension the project database gives for the file itself.
    if (m_series.recipesByNumber)
        return NumberedFileName(prefix, kNamedChangeExtension, block, channel);
    return m_settings.m_Blocks[block].m_Items[channel].m_Name + "." + kNamedChangeExtension;
}

// The recipe requests go under the series' numbers: a series that numbers them apart would take a
// contract number for another request.
LRESULT CRecipeWnd::LoadRecipeData(WPARAM blockRequest)
{
    const CurrentSerializerRequests& requests = m_series.serializerRequests;
    return LoadRecipeDataFrom(SLOT_CURRENT_SERIALIZER, requests.recipeSettingsRead, requests.recipeBlocksRead,
                              blockRequest);
}

LRESULT CRecipeWnd::LoadOlderRecipeData(WPARAM blockRequest, UINT fileRead, UINT blocksRead)
{
    return LoadRecipeDataFrom(SLOT_SERIALIZER, fileRead, blocksRead, blockRequest);
}

LRESULT CRecipeWnd::LoadRecipeDataFrom(int slot, UINT fileRead, UINT blocksRead, WPARAM blockRequest)
{
    // Both reads fill one copy that starts from the held settings: a field the serializer leaves
    // alone keeps its value, and a failing second read drops what the first one brought in.
    CRecipeSettings loaded = m_settings;
    LRESULT answer = SendToSlot(slot, fileRead, 0, Ptr(&loaded));
    if (answer != 1)
        return answer;
    answer = SendToSlot(slot, blocksRead, blockRequest, Ptr(&loaded));
    if (answer == 1)
    {
        m_settings = loaded;
        m_modified = 1;
    }
    return answer;
}

LRESULT CRecipeWnd::SaveRecipeData(BOOL force)
{
    const CurrentSerializerRequests& requests = m_series.serializerRequests;
    // The serializer gets a copy, so nothing it changes there reaches m_settings.
    CRecipeSettings copy = m_settings;
    if (copy.m_WriteFlag != 1 && !force)
        return 1;
    if (SendToSlot(SLOT_CURRENT_SERIALIZER, requests.recipeFileWrite, 0, Ptr(&copy)) != 1)
        return 0;
    // With no block in use the first write is enough: the settings write is left out and the notes
    // of changed files stay as they are.
    if (BlocksInUse(copy) == 0)
        return 1;
    LRESULT answer = SendToSlot(SLOT_CURRENT_SERIALIZER, requests.recipeSettingsWrite, 0, Ptr(&copy));
    // This has to follow the write, because NoteWrittenFiles looks for the files on disk.
    if (answer != 0)
        NoteWrittenFiles();
    return answer;
}

// The files a save wrote for changed channels, for the next transfer; every channel counts as
// unchanged afterwards.
void CRecipeWnd::NoteWrittenFiles()
{
    CString prefix, extension;
    AskFileNaming(prefix, extension, true);
    for (uint32_t i = 0; i < BlocksInUse(m_settings); ++i)
    {
        CRecipeChannelRecord& block = m_settings.m_Blocks[i];
        for (uint32_t j = 0; j < ChannelsOf(m_settings, block); ++j)
        {
            CRecipeBlockRecord& channel = block.m_Items[j];
            if (channel.m_NotUsed != 0)
                continue;
            if (channel.m_ValuesEdited == 1)
            {
                // Mode 1 blocks are noted in the numbered set, which ListChangedNumberedFiles
                // hands out. The others go into the named set, from which
                // ExportChangedNamedChannels picks its channels.
                if (block.m_FileMode == 1)
                {
                    CString name = NumberedFileName(prefix, extension, i, j);
                    // A name is noted only when its file is on disk. The set holds it once,
                    // however many saves wrote the file before the notes are cleared.
                    if (Exists(m_projectFolder + name))
                        m_changedNumberedFiles.insert(static_cast<const char*>(name));
                }
                else if (m_series.recipesByNumber)
                {
                    // The file is looked for under the project database's extension but noted
                    // under ChangeKey, the form in which ExportChangedNamedChannels asks for it.
                    if (Exists(m_projectFolder + NumberedFileName(prefix, extension, i, j)))
                        m_changedNamedFiles.insert(static_cast<const char*>(ChangeKey(prefix, i, j)));
                }
                else if (IsPlainFileName(channel.m_Name) && Exists(m_projectFolder + channel.m_Name + "." + extension))
                    m_changedNamedFiles.insert(static_cast<const char*>(channel.m_Name + "." + extension));
            }
            // The mark is cleared whether or not a file was found, so that the next save notes
            // just the channels edited since this one.
            channel.m_ValuesEdited = 0;
        }
    }
}

uint32_t CRecipeWnd::GetRecipeFilesSize() const
{
    CString prefix, extension;
    AskFileNaming(prefix, extension, false);
    uint32_t total = 0;
    ForEachNumberedFile(prefix, extension,
                        [&total](const CString&, const CString& path)
                        {
                            uint32_t size = 0;
                            // The message takes the address of a CString that may be changed, and
                            // path is const, hence the copy.
                            CString file = path;
                            // A file of 100 bytes adds 108 to the total; one for which the hub
                            // answers 0 adds nothing, not even the 8.
                            if (SendToSlot(SLOT_HUB, WM_HUB_GET_FILE_SIZE, reinterpret_cast<WPARAM>(&file), Ptr(&size)) != 0)
                                total += size + 8;
                        });
    return total;
}

void CRecipeWnd::ListExistingNumberedFiles(CStringArray& names) const
{
    CString prefix, extension;
    AskFileNaming(prefix, extension, true);
    ForEachNumberedFile(prefix, extension,
                        [&names](const CString& name, const CString& path)
                        {
                            // ForEachNumberedFile makes its names from the settings without
                            // looking at the disk, so the file's presence is tested here.
                            if (Exists(path))
                                names.Add(name);
                        });
}

void CRecipeWnd::ForEachNumberedFile(const CString& prefix, const CString& extension,
                                     const std::function<void(const CString&, const CString&)>& visit) const
{
    for (uint32_t i = 0; i < BlocksInUse(m_settings); ++i)
    {
        const CRecipeChannelRecord& block = m_settings.m_Blocks[i];
        // Blocks and channels passed over still take up their numbers, as i and j are places in
        // the settings. With 16 channels per block, the first channel of block 2 is number 2 * 16
        // + 0 + 1 = 33 even when block 1 is left out.
        if (block.m_FileMode != 1)
            continue;
        for (uint32_t j = 0; j < ChannelsOf(m_settings, block); ++j)
            if (block.m_Items[j].m_NotUsed == 0)
            {
                CString name = NumberedFileName(prefix, extension, i, j);
                visit(name, m_projectFolder + name);
            }
    }
}

void CRecipeWnd::ListChangedNumberedFiles(CStringArray& names) const
{
    // The set gives the names sorted as text; with one prefix and four-digit numbers that is also
    // the order of the numbers.
    for (const std::string& name : m_changedNumberedFiles)
        names.Add(name.c_str());
}

// Each chosen channel becomes the settings' current one while the serializer writes its CSV file; a
// file the serializer refuses is left out of the list.
void CRecipeWnd::ExportChannels(CStringArray& paths, const std::function<bool(uint32_t, uint32_t)>& chosen)
{
    // Both texts stay empty for a series that names files by channel, since CsvPath does not use
    // the prefix then and the project database need not be asked.
    CString prefix, extension;
    if (m_series.recipesByNumber)
        AskFileNaming(prefix, extension, true);
    ::CreateDirectoryA(m_projectFolder + "Temp\\", nullptr);
    for (uint32_t i = 0; i < BlocksInUse(m_settings); ++i)
    {
        const CRecipeChannelRecord& block = m_settings.m_Blocks[i];
        for (uint32_t j = 0; j < ChannelsOf(m_settings, block); ++j)
        {
            const CRecipeBlockRecord& channel = block.m_Items[j];
            // A channel name becomes a file name in the project's folder: one that would leave it is skipped.
            if (channel.m_NotUsed != 0 || (!m_series.recipesByNumber && !IsPlainFileName(channel.m_Name)) ||
                !chosen(i, j))
                continue;
            m_settings.m_CurrentBlock = i;
            m_settings.m_CurrentChannel = j;
            CString path = CsvPath(prefix, i, j);
            // The serializer works on m_settings itself here, where a save or a load hands over a
            // copy. The path is passed by address too, and the list receives it as it stands after
            // the call.
            if (SendToSlot(SLOT_CURRENT_SERIALIZER, m_series.serializerRequests.recipeCsvWrite,
                           reinterpret_cast<WPARAM>(&m_settings), Ptr(&path)) == 1)
                paths.Add(path);
        }
    }
    // The indexes end at 0 rather than at their values before the export, even when no channel was
    // chosen.
    m_settings.m_CurrentBlock = 0;
    m_settings.m_CurrentChannel = 0;
}

void CRecipeWnd::ExportChangedNamedChannels(CStringArray& paths)
{
    CString prefix, extension;
    // The prefix must have the upper-case form NoteWrittenFiles used, or the keys built below
    // would miss the noted ones. The function below refers to this local, which is enough because
    // ExportChannels calls it only while it runs.
    if (m_series.recipesByNumber)
        AskFileNaming(prefix, extension, true);
    ExportChannels(paths,
                   [this, &prefix](uint32_t block, uint32_t channel)
                   {
                       // Being noted is not enough: the block must still be in mode 0 now. The
                       // notes are read and not removed, so a second export writes the same
                       // channels until ClearNamedChangeSet is called.
                       return m_settings.m_Blocks[block].m_FileMode == 0 &&
                              m_changedNamedFiles.count(static_cast<const char*>(ChangeKey(prefix, block, channel))) != 0;
                   });
}

void CRecipeWnd::ExportChannelsToCsv(CStringArray& paths, int code)
{
    // Edits play no part here: a channel in use of a mode 0 block is written whether it changed or
    // not, and code 155 adds the blocks of the other modes.
    ExportChannels(paths, [this, code](uint32_t block, uint32_t)
                   { return m_settings.m_Blocks[block].m_FileMode == 0 || code == kTransferCode; });
}

// A required block reference must be set and every reference must name an address of this project.
BOOL CRecipeWnd::CheckRecipeReferences() const
{
    auto passes = [](uint32_t reference, bool required)
    {
        // 0 means no reference is set. That is a failure only where one is required, and the
        // device manager is not asked about it.
        if (reference == 0)
            return !required;
        return SendToSlot(SLOT_DEVICE_MANAGER, WM_DM_IS_FOREIGN_ADDRESS, reference, 0) == 0;
    };
    for (uint32_t i = 0; i < BlocksInUse(m_settings); ++i)
    {
        const CRecipeChannelRecord& block = m_settings.m_Blocks[i];
        // Mode 1 requires the first reference, mode 2 the second and mode 3 both. In another mode
        // both may be 0, but one that is set must still belong to the project.
        uint32_t mode = block.m_DeviceUseMode;
        if (!passes(block.m_Reference1, mode == 1 || mode == 3) || !passes(block.m_Reference2, mode == 2 || mode == 3))
            return FALSE;
        // A channel in use needs a reference whatever the block's mode is; one marked as not used
        // is passed over, even with a foreign reference.
        for (uint32_t j = 0; j < ChannelsOf(m_settings, block); ++j)
            if (block.m_Items[j].m_NotUsed == 0 && !passes(block.m_Items[j].m_Reference, true))
                return FALSE;
    }
    return TRUE;
}

BOOL CRecipeWnd::RemapRecipeReferences(const CMap<uint32_t, uint32_t, uint32_t, uint32_t>& references)
{
    // A reference the map does not hold stays as it is. Each one is looked up once, so a map that
    // swaps 5 and 7 turns 5 into 7 and does not turn it back.
    auto remap = [&references](uint32_t& reference)
    {
        uint32_t replacement = 0;
        if (references.Lookup(reference, replacement))
            reference = replacement;
    };
    for (uint32_t i = 0; i < BlocksInUse(m_settings); ++i)
    {
        CRecipeChannelRecord& block = m_settings.m_Blocks[i];
        remap(block.m_Reference1);
        remap(block.m_Reference2);
        // This takes all the block's items, not just the first ChannelsOf, so channels outside the
        // count and those marked as not used follow the new references too.
        for (CRecipeBlockRecord& channel : block.m_Items)
            remap(channel.m_Reference);
    }
    return TRUE;
}
