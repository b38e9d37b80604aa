/*
 * Reads a binary project file into a fixed part with its channels and pairs, then turns these into
 * project settings by way of a 2.70 image. ReadProjectFile sets the order: read and check the
 * file, fill the image, convert it, then overwrite what the conversion leaves different from this
 * format. The read blocks stay in the members because the steps after the conversion take codes
 * and header values from them again.
 */
#include "Format260/Files/CProjectDatFile.h"

#include <cstring>
#include <iterator>
#include <string>

#include "CException.h"
#include "CFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Format260/Files/ProjectFileRequests260.h"
#include "Format270/Files/CProjectDatFile.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/FixedTextField.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SlotTable.h"

namespace ser260
{
namespace
{
constexpr uint8_t kChannelAddressBit = 0x40; // format 2.70's: sixteen addresses a block
constexpr uint8_t kThirdAlarmTagBit = 0x80;  // format 2.70's third alarm tag
// A project of this format opens with three named security groups (format 2.70's adds twelve unnamed).
constexpr int kSecurityGroups = 3;

// The swap map: 0 and 1 change places, any other code stays.
uint32_t Swapped(uint8_t code)
{
    return code <= 1 ? 1u - code : code;
}
} // namespace

bool CProjectDatFile::ReadWhole(const CString& path, size_t mostBytes, std::string& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary))
        return false;
    try
    {
        // The 64-bit length is compared before it is narrowed, so the casts below cannot cut it.
        const ULONGLONG length = file.GetLength();
        // Larger than the most channels allow is refused unread.
        if (length > mostBytes)
        {
            file.Close();
            return false;
        }
        bytes.resize(static_cast<size_t>(length));
        // An empty file skips the read, and a read that returns fewer bytes than the length fails
        // below.
        const UINT read = bytes.empty() ? 0 : file.Read(&bytes[0], static_cast<UINT>(bytes.size()));
        file.Close();
        return read == bytes.size();
    }
    catch (CException* error)
    {
        // The exception arrives by pointer, so this handler has to release it.
        error->Delete();
        return false;
    }
}

void CProjectDatFile::TakeChannels(const char* at, uint32_t channels)
{
    // Each channel has sixteen pairs, and all channels come before the first pair: with 2
    // channels, 32 bytes of channels and then 128 bytes of pairs.
    m_channels.resize(channels);
    m_pairs.resize(channels * 16);
    if (channels == 0)
        return;
    std::memcpy(m_channels.data(), at, channels * sizeof(AlarmChannel));
    std::memcpy(m_pairs.data(), at + channels * sizeof(AlarmChannel), m_pairs.size() * sizeof(AlarmBitPair));
}

int CProjectDatFile::ReadFile(const CString& path)
{
    *this = CProjectDatFile();
    std::string bytes;
    // The limit is 1400 + 64 * 80 = 6520 bytes. A file under 1400 bytes is refused too, since the
    // copy of the fixed part would run past its end.
    if (!ReadWhole(path, FIXED_FILE_SIZE + kMostAlarmChannels * BYTES_A_CHANNEL, bytes) ||
        bytes.size() < FIXED_FILE_SIZE)
        return 0;
    FixedPart fixed;
    std::memcpy(&fixed, bytes.data(), sizeof fixed);
    const uint32_t channels = fixed.alarm.channelCount;
    // The length must match exactly: a count of 3 needs 1400 + 240 = 1640 bytes. This check is
    // what lets TakeChannels copy without checking bounds.
    if (channels > kMostAlarmChannels || bytes.size() != FIXED_FILE_SIZE + channels * BYTES_A_CHANNEL)
        return 0;
    m_fixed = fixed;
    TakeChannels(bytes.data() + FIXED_FILE_SIZE, channels);
    return 1;
}

void CProjectDatFile::To270Image(ser270::CProjectDatFile& image) const
{
    const FixedPart& f = m_fixed;
    image.m_header = f.header;
    image.m_system = f.general;

    // Blocks are matched by layout, not by port number: this format's short block is port 2 but
    // fills the image's first serial block. NameSerialPorts exchanges the line values after the
    // conversion.
    image.m_serial1 = f.serial2;
    image.m_serial2 = f.serial1;
    // These four bytes are unused in this format, so whatever the file holds there must not reach
    // the conversion.
    image.m_serial2.flag8 = 0;
    image.m_serial2.flag9 = 0;
    image.m_serial2.byte10 = 0;
    image.m_serial2.reserved11 = 0;
    image.m_serial2Address = f.addressA;

    image.m_link = ser270::LinkBlockHead();
    image.m_link.flag0 = f.flags92[0];
    image.m_link.flag1 = f.flags92[1];
    image.m_linkAddress = f.addressB;
    image.m_optionWord = f.system;
    image.m_extension = ser270::ExtensionBlock();
    image.m_extension.flag49 = f.block116[49];
    image.m_network.value8 = static_cast<int32_t>(f.ethernetValues[0]);
    image.m_network.value12 = static_cast<int32_t>(f.ethernetValues[1]);
    image.m_network.value16 = static_cast<int32_t>(f.ethernetValues[2]);
    // The raw bytes serve when the settings list no typed entries; otherwise ReadPortBlock turns
    // the flag below on and reads the same bytes as items.
    std::memcpy(image.m_expansion.bytes, f.portBlock, sizeof f.portBlock);
    image.m_usesUnits = false;
    image.m_option = f.optionBits;
    image.m_optionAddress = f.addressC;

    // No station block in this format: only its text.
    image.m_station = ser410::NameOptionBlock();
    image.m_station.bits113 = 0;
    image.m_station.bits114 = 0;
    image.m_station.bits115 = 0;
    std::memcpy(image.m_station.text124, f.text248, sizeof f.text248);

    image.m_code = f.codes;
    image.m_listAddress = f.addressD;
    image.m_listFlags = ser270::ListFlags();
    image.m_listFlags.bits3 = f.block272[3];
    for (size_t i = 0; i < image.m_list.size(); ++i)
        image.m_list[i] = f.logging[i];
    image.m_info = f.identity;
    image.m_messageFormat = f.messageFormat;

    ser410::ProjectScriptBlock& script = image.m_trigger;
    script.enabled = f.startupScript.enabled;
    script.number = f.startupScript.number;
    // Copied as plain bytes because the same place holds an address or, in mode 7, a time value.
    std::memcpy(script.operand, &f.trigger.address, sizeof script.operand);
    script.kind = f.trigger.mode;
    script.reserved301 = 0;
    script.edge = static_cast<uint16_t>(f.trigger.condition & 0x0F);

    ser270::AlarmLogBlocks& alarm = image.m_alarmLog;
    alarm = ser270::AlarmLogBlocks();
    alarm.blockCount = f.alarm.channelCount;
    // Every channel has its own address, and no third tag.
    alarm.flags = static_cast<uint8_t>(f.alarm.bits1 & ~(kChannelAddressBit | kThirdAlarmTagBit));
    alarm.value2 = static_cast<int16_t>(f.alarm.values[0]);
    alarm.value4 = static_cast<int16_t>(f.alarm.values[1]);
    alarm.value6 = static_cast<int16_t>(f.alarm.values[2]);
    alarm.value8 = static_cast<int16_t>(f.alarm.values[3]);
    alarm.value10 = static_cast<int16_t>(f.alarm.values[4]);
    alarm.address1 = f.addressE;
    alarm.address2 = f.addressF;
    alarm.modeCode = f.block1372[2];
    alarm.output1Bits0 = f.alarmOptions1.bits0;
    alarm.output1Bits1 = f.alarmOptions1.bits1;
    alarm.output1Address = f.alarmOptions1.address;
    alarm.output2Bits0 = f.alarmOptions2.bits0;
    alarm.output2Bits1 = f.alarmOptions2.bits1;
    alarm.output2Address = f.alarmOptions2.address;

    // Entries start at their defaults, so only the first address of each is taken from the file.
    image.m_alarmLogEntries.assign(m_channels.size(), ser270::AlarmLogEntry());
    for (size_t c = 0; c < m_channels.size(); ++c)
    {
        image.m_alarmLogEntries[c].record = m_channels[c].record;
        image.m_alarmLogEntries[c].addresses[0] = m_channels[c].address;
    }
    image.m_channelValues = m_pairs;
}

void CProjectDatFile::KeepOwnCodes(ProjectSettingsBundle& bundle) const
{
    LogSettingsTable& logs = bundle.m_LoggingSettings;
    // Stops at the shorter of the two lists, as the settings may hold fewer entries than the
    // file's 20.
    for (int i = 0; i < logs.m_Entries.GetSize() && i < static_cast<int>(std::size(m_fixed.logging)); ++i)
    {
        const ser270::ListEntry& entry = m_fixed.logging[i];
        logs.m_Entries[i].m_LoggingCode = Swapped(entry.invertedFlag);
        logs.m_Entries[i].m_SamplingMethod = entry.mode;
    }
    CellTableSetting& alarms = bundle.m_CellTable;
    alarms.m_AlarmCode = m_fixed.block1372[2];
    for (size_t c = 0; c < m_channels.size(); ++c)
        for (int bit = 0; bit < 16; ++bit)
        {
            // All sixteen bits of a channel take its one code; channel 2, bit 5 is cell 37. Cells
            // past the end of the table are skipped.
            const int item = static_cast<int>(c) * 16 + bit;
            if (item < alarms.m_Cells.GetSize())
                alarms.m_Cells[item].BitCode() = Swapped(m_channels[c].record.code);
        }
}

int CProjectDatFile::ReadProjectFile(ProjectSettingsBundle* bundle, const FormatProfile& profile)
{
    if (bundle == nullptr || ReadFile(::CProjectDatFile::BinaryFilePath(bundle->m_Settings)) != 1)
        return 0;
    ser270::CProjectDatFile image;
    To270Image(image);
    // Must follow To270Image, which resets the units flag this call sets. A failure here returns
    // before the conversion touches the bundle.
    if (ReadPortBlock(m_fixed, bundle->m_Settings.m_TypedSettings, image) != 1)
        return 0;
    IndexedNameList& groups = bundle->m_UserAccountSettings.m_Names;
    // Counted before the conversion adds its own groups, so the resize below keeps the earlier
    // ones and three more: 2 before gives 5.
    const int groupsBefore = groups.GetSize();
    image.ToProjectSettings(*bundle, profile);
    groups.Resize(groupsBefore + kSecurityGroups);
    KeepOwnCodes(*bundle);
    ProjectSettings& settings = bundle->m_Settings;
    // The order matters: UpdatePortList copies the serial lines out of the settings, so they must
    // already be under the right port.
    NameSerialPorts(settings);
    UpdatePortList(settings);
    settings.m_FileLength = m_fixed.header.lengthLow;
    settings.m_Opt20 = NormalisedModelThird(m_fixed.header.opt18, m_fixed.header.opt19, m_fixed.header.opt20);
    settings.m_Addr116 = 0;
    // The panel font of the project's model, as the project database knows it (0 without one).
    settings.ProjectFontNumber() = 0;
    // The number comes back through the pointer passed here; the call's own result is not used.
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_DEFAULT_FONT_NUMBER, 0,
               reinterpret_cast<LPARAM>(&settings.ProjectFontNumber()));
    return 1;
}
} // namespace ser260
