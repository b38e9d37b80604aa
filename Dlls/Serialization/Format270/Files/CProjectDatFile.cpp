/*
 * Moves the binary project file between disk and the image's blocks. One Serialize runs in both
 * directions, so loading and storing share a single block order. Whether the logs belong to the
 * file is settled at construction, and the file's size, stored length and block offsets follow
 * from it. On loading, the alarm log header's count sizes the block vectors, and the file's length
 * must then match the size the image gives.
 */
#include "Format270/Files/CProjectDatFile.h"

#include "CArchive.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/ProjectFileArchive.h"
#include "Format470/ProjectFileConversions.h"
#include "FormatProfile.h"

namespace ser270
{
namespace
{
constexpr uint8_t kDefaultModel = 15;
constexpr uint8_t kChannelAddressBit = 0x40;
constexpr int32_t kEstimateBelowFileSize = 28;
constexpr int32_t kBlockValuesSize = CProjectDatFile::CHANNELS_PER_BLOCK * sizeof(ChannelValues);

using ProjectFileConversions::Exchange;

// The device logs' list (its address, flags and twenty entries) stands before the information block;
// a file without the logs holds neither it nor the alarm log after the trigger.
constexpr int32_t kDeviceLogsSize = static_cast<int32_t>(
    sizeof(TagRefSpec) + sizeof(ListFlags) + CProjectDatFile::LIST_ENTRIES * sizeof(ListEntry));
constexpr int32_t kInfoBlockOffset = 1168;
constexpr int32_t kFileSizeWithoutLogs =
    CProjectDatFile::FIXED_FILE_SIZE - kDeviceLogsSize - static_cast<int32_t>(sizeof(AlarmLogBlocks));
// The asserts stop the build when a block's size changes, which would otherwise shift the blocks
// after it. They hold the device logs at 1168 - 276 = 892 bytes and the alarm log header at 1420 -
// 892 - 464 = 64.
static_assert(kFileSizeWithoutLogs == 464, "a project file without the logs is 464 bytes");
static_assert(kInfoBlockOffset - kDeviceLogsSize == 276, "its information block stands at byte 276");
} // namespace

CProjectDatFile::CProjectDatFile()
{
    ResetImage();
}

CProjectDatFile::CProjectDatFile(const FormatProfile& profile) : m_keepsLogs(profile.switches.projectFileKeepsLogs)
{
    ResetImage();
}

// m_keepsLogs is left alone: it belongs to the build, not to the file read, and FileSize still
// needs it after a reset.
void CProjectDatFile::ResetImage()
{
    m_header = ProjectFileHeader();
    m_header.versionForm = 0;
    m_header.model = kDefaultModel;
    m_system = SystemBlock();
    m_serial1 = SerialBlock1();
    m_serial2 = SerialBlock2Head();
    m_serial2Address = TagRefSpec();
    m_serial2Tail = ReservedTwelve();
    m_link = LinkBlockHead();
    m_linkAddress = TagRefSpec();
    m_linkTail = ReservedFour();
    m_optionWord = OptionWordBlock();
    m_extension = ExtensionBlock();
    m_network = NetworkBlock();
    m_expansion = ExpansionArea();
    m_option = OptionBlock();
    m_optionAddress = TagRefSpec();
    m_station = ser410::NameOptionBlock();
    m_code = CodeBlock();
    m_listAddress = TagRefSpec();
    m_listFlags = ListFlags();
    m_list.fill(ListEntry());
    m_info = ProjectInfoBlock();
    m_messageFormat = MessageFormatBlock();
    m_trigger = ser410::ProjectScriptBlock();
    m_alarmLog = AlarmLogBlocks();
    m_alarmLogEntries.clear();
    m_channelValues.clear();
}

bool CProjectDatFile::HasChannelAddresses() const
{
    return (m_alarmLog.flags & kChannelAddressBit) != 0;
}

int CProjectDatFile::AddressesPerBlock() const
{
    return HasChannelAddresses() ? CHANNELS_PER_BLOCK : 1;
}

int32_t CProjectDatFile::FileSize() const
{
    if (!m_keepsLogs)
        return kFileSizeWithoutLogs;
    // A block's size depends on the header's flag: with an address for each channel it grows by
    // fifteen address records. The channel values count here too, though they stand after the last
    // block in the file.
    const int32_t blockSize = static_cast<int32_t>(sizeof(AlarmLogBlockRecord)) +
                              AddressesPerBlock() * static_cast<int32_t>(sizeof(TagRefSpec)) +
                              kBlockValuesSize;
    return FIXED_FILE_SIZE + blockSize * static_cast<int32_t>(m_alarmLogEntries.size());
}

uint16_t CProjectDatFile::SizeEstimate() const
{
    // An image with no alarm log blocks gives 1420 - 28 = 1392.
    return static_cast<uint16_t>(FileSize() - kEstimateBelowFileSize);
}

uint16_t CProjectDatFile::StoredLength() const
{
    // Without the logs nothing is taken off, so the header stores the full 464.
    return m_keepsLogs ? SizeEstimate() : static_cast<uint16_t>(FileSize());
}

int32_t CProjectDatFile::InfoBlockOffset() const
{
    return m_keepsLogs ? kInfoBlockOffset : kInfoBlockOffset - kDeviceLogsSize;
}

int CProjectDatFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // Both header values are derived before anything is written, because the fixed part that
        // carries them goes out ahead of the blocks they describe.
        m_header.lengthLow = StoredLength();
        m_alarmLog.blockCount = static_cast<uint8_t>(m_alarmLogEntries.size());
    }
    SerializeFixedPart(ar);
    if (!m_keepsLogs)
        return 1;
    if (!ar.IsStoring())
    {
        // Every block after the fixed part is counted by this byte: a count past the format's 64
        // blocks is not a file this format wrote, and would read past what the panel keeps.
        if (m_alarmLog.blockCount > MOST_ALARM_LOG_BLOCKS)
            return 0;
        // The loops below run over these vectors, so they must have the counted size before the
        // blocks are read. Two blocks give two entries and 32 channel values; whatever the image
        // held before is replaced.
        m_alarmLogEntries.assign(m_alarmLog.blockCount, AlarmLogEntry());
        m_channelValues.assign(m_alarmLogEntries.size() * CHANNELS_PER_BLOCK, ChannelValues());
    }
    SerializeAlarmLogBlocks(ar);
    return 1;
}

void CProjectDatFile::SerializeFixedPart(CArchive& ar)
{
    // The order of these calls is the file's layout: a call moved or left out shifts everything
    // after it, for loading and storing alike.
    Exchange(ar, m_header);
    Exchange(ar, m_system);
    Exchange(ar, m_serial1);
    Exchange(ar, m_serial2);
    Exchange(ar, m_serial2Address);
    Exchange(ar, m_serial2Tail);
    Exchange(ar, m_link);
    Exchange(ar, m_linkAddress);
    Exchange(ar, m_linkTail);
    Exchange(ar, m_optionWord);
    Exchange(ar, m_extension);
    Exchange(ar, m_network);
    // FileSize does not ask which form is used, so the units must take exactly as many bytes as
    // the raw area.
    if (m_usesUnits)
        m_units.Serialize(ar);
    else
        Exchange(ar, m_expansion);
    Exchange(ar, m_option);
    Exchange(ar, m_optionAddress);
    Exchange(ar, m_station);
    Exchange(ar, m_code);
    if (m_keepsLogs)
    {
        Exchange(ar, m_listAddress);
        Exchange(ar, m_listFlags);
        for (ListEntry& entry : m_list)
            Exchange(ar, entry);
    }
    Exchange(ar, m_info);
    Exchange(ar, m_messageFormat);
    Exchange(ar, m_trigger);
    if (m_keepsLogs)
        Exchange(ar, m_alarmLog);
}

void CProjectDatFile::SerializeAlarmLogBlocks(CArchive& ar)
{
    const size_t addresses = static_cast<size_t>(AddressesPerBlock());
    // All blocks come first and all channel values after them, not interleaved: three blocks are
    // three records, each with its addresses, then 48 values.
    for (AlarmLogEntry& entry : m_alarmLogEntries)
    {
        Exchange(ar, entry.record);
        // With one address a block, only addresses[0] passes through the archive; the other
        // fifteen are not stored.
        for (size_t n = 0; n < addresses; ++n)
            Exchange(ar, entry.addresses[n]);
    }
    // Matters when storing: a value list that is too short is filled with empty values and one too
    // long is cut, so the bytes written agree with FileSize. After a load the size is already
    // right.
    m_channelValues.resize(m_alarmLogEntries.size() * CHANNELS_PER_BLOCK);
    for (ChannelValues& values : m_channelValues)
        Exchange(ar, values);
}

int CProjectDatFile::WriteWhenRoom(const CString& path)
{
    ::CProjectDatFile space;
    // The global class of the same name serves only for the room test, and gets the same length
    // the header stores. Without room the answer is 0 before WriteFile is reached.
    space.m_filePath = path;
    space.m_fileSize = StoredLength();
    if (space.CheckDiskSpace() == 0)
        return 0;
    return WriteFile(path);
}

int CProjectDatFile::WriteFile(const CString& path)
{
    return ProjectFileArchive::Store(path, [this](CArchive& ar) { return Serialize(ar); });
}

int CProjectDatFile::ReadFile(const CString& path)
{
    // The length test relies on the block count and address flag in the image, so it fits the file
    // only once Serialize has read the alarm log header.
    const int answer = ProjectFileArchive::Load(
        path, [this](CArchive& ar) { return Serialize(ar); },
        [this](ULONGLONG length) { return length == static_cast<ULONGLONG>(FileSize()); });
    // A failed load may have filled some blocks already; the reset keeps a caller from seeing a
    // half-read image.
    if (answer != 1)
        ResetImage();
    return answer;
}
} // namespace ser270
