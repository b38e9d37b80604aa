/*
 * Reads a 2.40 project file by cutting out the blocks that 2.30 lacks and giving the joined rest
 * to the inherited 2.30 reader. ReadProjectFile picks the path and item list from the bundle,
 * ReadFile does the cut and the parse, and ToSettings fills the bundle only after both succeed.
 * CompleteImage hands the blocks kept aside to the 2.70 image.
 */
#include "Format240/Files/CProjectDatFile.h"

#include <cstring>

#include "CArchive.h"
#include "CException.h"
#include "CSharedFile.h"
#include "Format270/Files/CProjectDatFile.h"
#include "Format470/CProjectDatFile.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Project/RecordPointerList.h"

namespace ser240
{
namespace
{
constexpr size_t kMostFileBytes = ser230::CProjectDatFile::FIXED_FILE_SIZE + CProjectDatFile::kAddedBytes +
                                  ser260::kMostAlarmChannels * ser230::CProjectDatFile::BYTES_A_CHANNEL;

// The entry block's 32 bytes read as the listed items' values through an archive over them.
// The entry block from the bytes that follow the network block: its length in `length`.
bool ReadEntries(const char* block, size_t available, CParamItemBlock& entries, size_t& length)
{
    try
    {
        CSharedFile image;
        image.Write(block, static_cast<UINT>(available));
        // Writing left the position at the end, so without the seek the archive would find nothing
        // to load.
        image.Seek(0, CFile::begin);
        CArchive ar(&image, CArchive::load);
        int read = 0;
        if (entries.LoadWholeItems(ar, read) != 1)
            return false;
        length = static_cast<size_t>(read);
        return true;
    }
    catch (CException* error)
    {
        // MFC exceptions are caught by pointer and must be deleted here; a block that ends too
        // early becomes a plain false.
        error->Delete();
        return false;
    }
}
} // namespace

int CProjectDatFile::ReadFile(const CString& path)
{
    // An empty list leaves m_usesEntries false, so the entry block is kept as raw bytes.
    return ReadFile(path, RecordPointerList());
}

int CProjectDatFile::ReadFile(const CString& path, const RecordPointerList& items)
{
    *this = CProjectDatFile();
    std::string bytes;
    m_usesEntries = items.m_Settings.GetSize() > 0;
    // The items' kinds and text widths decide how many bytes each value takes.
    if (m_usesEntries)
    {
        m_entries.Build(items);
        m_entries.TakeFrom(items);
    }
    std::string without;
    // The order matters: ReadBytes knows only the 2.30 layout and must get the bytes without the
    // added blocks.
    if (!ReadWhole(path, kMostFileBytes, bytes) || !TakeAddedBlocks(bytes, without) || ReadBytes(without) != 1)
    {
        *this = CProjectDatFile();
        // The second reset drops blocks already taken, so a failed read leaves no half-filled
        // object.
        return 0;
    }
    KeepStoredValues();
    return 1;
}

bool CProjectDatFile::TakeAddedBlocks(const std::string& bytes, std::string& without)
{
    if (bytes.size() < kAddedBlocksAt + kAddedBytes)
        return false;
    const char* at = bytes.data() + kAddedBlocksAt;
    std::memcpy(&m_extension, at, sizeof m_extension);
    at += sizeof m_extension;
    std::memcpy(&m_network, at, sizeof m_network);
    at += sizeof m_network;
    size_t entryBytes = CParamItemBlock::kBlockSize;
    if (!m_usesEntries)
        std::memcpy(m_rawEntries.bytes, at, sizeof m_rawEntries.bytes);
    else if (!ReadEntries(at, bytes.size() - static_cast<size_t>(at - bytes.data()), m_entries, entryBytes))
        return false;
    // With items the entry length is what the archive consumed: if the values took 20 bytes, the
    // tail starts 20 bytes after the network block.
    const size_t after = static_cast<size_t>(at - bytes.data()) + entryBytes;
    without = bytes.substr(0, kAddedBlocksAt) + bytes.substr(after);
    return true;
}

void CProjectDatFile::KeepStoredValues()
{
    // Serial port 2's baud rate, data bits and byte 3 codes, and the alarm bit table's size.
    m_fixed.serial2.baudCode = m_fixed230.serial2.baudCode;
    m_fixed.serial2.dataBitsCode = m_fixed230.serial2.dataBitsCode;
    m_fixed.serial2.stopBitsCode = m_fixed230.serial2.stopBitsCode;
    m_fixed.alarm.values[3] = m_fixed230.alarm.values[3];
}

int CProjectDatFile::ReadProjectFile(ProjectSettingsBundle* bundle, const FormatProfile& profile)
{
    if (bundle == nullptr ||
        ReadFile(::CProjectDatFile::BinaryFilePath(bundle->m_Settings), bundle->m_Settings.m_TypedSettings) != 1)
        return 0;
    ToSettings(*bundle, profile);
    return 1;
}

void CProjectDatFile::CompleteImage(ser270::CProjectDatFile& image)
{
    image.m_extension = m_extension;
    image.m_network = m_network;
    image.m_expansion = m_rawEntries;
    image.m_usesUnits = m_usesEntries;
    // The entries are given up here, so m_entries is not to be relied on until the next ReadFile.
    image.m_units = std::move(m_entries);
}
} // namespace ser240
