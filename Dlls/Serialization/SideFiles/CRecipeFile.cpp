/*
 * Writes the recipe settings to one binary file and reads them back, using a list of block records
 * as the stage between the file and the editor's settings. Save fills the list from the settings
 * and stores it through a replacement file. Load fills it from the file with ReadFrom and converts
 * it only when the whole file was accepted. The name texts in m_names belong to the current list,
 * so both are reset together. AddCrossReferences works on whatever blocks the last save or read
 * left behind.
 */
#include "SideFiles/CRecipeFile.h"

#include <algorithm>

#include "CArchiveException.h"
#include "CCrossRefRegistry.h"
#include "CFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Documents/CScreenFileReplacement.h"
#include "Records/Project/RecipeSettings.h"
#include "Service/DeviceReadingScope.h"
#include "SideFiles/CRecipeDataFile.h"
#include "SideFiles/NumberedBlockNames.h"
#include "SlotTable.h"

namespace
{
constexpr int kBufferSize = 4096;
// The first block's offset (4 bytes), the block count (1 byte) and three zero bytes.
constexpr uint32_t kHeaderSize = 8;

CString Ask(int slot, UINT message)
{
    CString text;
    SendToSlot(slot, message, 0, reinterpret_cast<LPARAM>(&text));
    return text;
}
} // namespace

// Without a project the path stays empty; Save then reports success without writing, and Load
// reports failure.
CRecipeFile::CRecipeFile(const RecipeFilesFormat& format) : m_format(format)
{
    const CString folder = Ask(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER);
    const CString name = Ask(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME);
    if (!folder.IsEmpty() && !name.IsEmpty())
        m_path = folder + name + "." + Ask(SLOT_PROJECT_DB, WM_PDB_GET_RECIPE_SETTINGS_EXTENSION);
}

void CRecipeFile::Store(CArchive& ar)
{
    const uint8_t count = static_cast<uint8_t>(m_blocks.size());
    // The blocks start right after the header and the offset table: with two blocks at 8 + 4 * 2 =
    // 16. If the first block takes 100 bytes, the table holds 16 and 116. ComputeSize must
    // therefore give exactly the bytes that Serialize writes for the same block and index.
    uint32_t offset = kHeaderSize + 4u * count;
    ar << offset << count << uint8_t(0) << uint8_t(0) << uint8_t(0);
    for (size_t i = 0; i < m_blocks.size(); ++i)
    {
        ar << offset;
        offset += m_blocks[i]->ComputeSize(m_names, static_cast<int>(i));
    }
    for (size_t i = 0; i < m_blocks.size(); ++i)
        m_blocks[i]->Serialize(ar, m_names, static_cast<int>(i));
}

LRESULT CRecipeFile::Save(CRecipeSettings* settings)
{
    if (settings == nullptr || m_path.IsEmpty())
        return 1;
    const size_t count = std::min<size_t>(settings->m_BlocksInUse, settings->m_Blocks.size());
    m_blocks.clear();
    m_names = RecipeNameTexts();
    for (size_t i = 0; i < count; ++i)
    {
        m_blocks.push_back(std::make_unique<CRecipeBlockFileRecord>());
        // The layout is set before the conversion, and the same names object goes through all
        // blocks, because Store later passes it on with each block's index.
        m_blocks.back()->SetLayout(m_format.channelLayout, m_format.AddressSeries());
        m_blocks.back()->FromEditorObject(settings->m_Blocks[i], m_names);
    }
    try
    {
        CScreenFileReplacement written(m_path);
        {
            CArchive ar(&written.File(), CArchive::store, kBufferSize);
            Store(ar);
            // Closing flushes the buffer while a write error can still reach the catch below.
            // Commit comes after that, so it is not reached when any part of the writing threw.
            ar.Close();
        }
        written.Commit();
        // The names are taken over only once the file is committed, and only for the open
        // project's own file; a file given by its path leaves them untouched.
        if (m_projectsOwn)
            NumberedBlockNames::TakeFrom(*settings, m_format.channelLayout);
        return 1;
    }
    catch (CException* error)
    {
        error->Delete();
        return 0;
    }
}

void CRecipeFile::ReadBlocks(CArchive& ar, DWORD fileLength)
{
    uint32_t firstOffset = 0;
    uint8_t count = 0;
    uint8_t zeros[3] = {};
    ar >> firstOffset >> count;
    ar.ReadExact(zeros, sizeof zeros);
    // Each block takes its fixed part at least; more blocks than the settings hold are refused.
    if (count > CRecipeSettings::kBlocks ||
        kHeaderSize + uint64_t(count) * (4 + CRecipeBlockFileRecord::HEAD_SIZE) > fileLength)
        AfxThrowArchiveException(CArchiveException::badIndex);
    // The table is read only to step over it. The blocks are then read one after another, not by
    // seeking to their offsets.
    for (int i = 0; i < count; ++i)
    {
        uint32_t offset = 0;
        ar >> offset;
    }
    m_blocks.clear();
    m_names = RecipeNameTexts();
    for (int i = 0; i < count; ++i)
    {
        auto block = std::make_unique<CRecipeBlockFileRecord>();
        block->SetLayout(m_format.channelLayout, m_format.AddressSeries());
        block->Serialize(ar, m_names, i);
        // Checked here, before Load has changed any setting, so that a recipe too large for the
        // value buffers refuses the whole file.
        for (const CRecipeChannelFileRecord& channel : block->m_Channels)
            if (channel.m_Count > CRecipeDataFile::kMaxValues)
                AfxThrowArchiveException(CArchiveException::badIndex);
        m_blocks.push_back(std::move(block));
    }
}

LRESULT CRecipeFile::ReadFrom(const CString& path)
{
    try
    {
        CFile file(path, CFile::modeRead | CFile::shareDenyWrite);
        CArchive ar(&file, CArchive::load, kBufferSize);
        ReadBlocks(ar, file.GetLength());
        return 1;
    }
    catch (CException* error)
    {
        error->Delete();
        // Blocks read before the error are dropped, so no half-read list can be converted or asked
        // for cross references later.
        m_blocks.clear();
        return 0;
    }
}

LRESULT CRecipeFile::Load(CRecipeSettings* settings)
{
    if (settings == nullptr)
        return 1;
    // The order matters: ReadFrom fills m_blocks, and only then can their number be compared with
    // the room in the settings.
    if (m_path.IsEmpty() || ReadFrom(m_path) == 0 || m_blocks.size() > settings->m_Blocks.size())
        return 0;
    // Each block converts into the settings' own, so what the file does not hold (the display format)
    // stays as it was. The file names its addresses by themselves: an older project's device file need
    // not hold them, so they are registered as a read registers them, not refused.
    settings->m_BlocksInUse = static_cast<uint32_t>(m_blocks.size());
    // Has to live across all the conversions below, since it is what marks them as a read.
    const DeviceReadingScope reading;
    for (size_t i = 0; i < m_blocks.size(); ++i)
        m_blocks[i]->ToEditorObject(settings->m_Blocks[i], m_names);
    if (m_projectsOwn && m_format.channelLayout == RecipeChannelLayout::NotUsedFlagAndFileName)
        GiveKeptNames(*settings);
    return 1;
}

// A channel of a numbered block whose file stored no name text takes the name the project keeps for
// it, or none.
void CRecipeFile::GiveKeptNames(CRecipeSettings& settings) const
{
    for (size_t b = 0; b < m_blocks.size(); ++b)
    {
        CRecipeChannelRecord& block = settings.m_Blocks[b];
        if (block.m_FileMode == 0)
            continue;
        // Both lists limit the loop, as the file may hold another number of channels than the
        // settings. A channel with a stored name text keeps the name that the conversion gave it.
        for (size_t c = 0; c < m_blocks[b]->m_Channels.size() && c < block.m_Items.size(); ++c)
            if (m_blocks[b]->m_Channels[c].m_NameTextSize == 0)
                block.m_Items[c].m_Name = NumberedBlockNames::NameOf(static_cast<int>(b), static_cast<int>(c));
    }
}

LRESULT CRecipeFile::AddCrossReferences(CCrossRefRegistry& registry) const
{
    LRESULT result = 1;
    for (const auto& block : m_blocks)
        result = block->AddCrossReferences(registry);
    return result;
}
