#include "Format230/Files/CProjectDatFile.h"

#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>

#include "Format260/Files/ProjectFileRequests260.h"
#include "Format270/Files/CProjectDatFile.h"
#include "Format470/CProjectDatFile.h"
#include "Format470/FixedTextField.h"
#include "FormatProfile.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "SerializerSeries.h"

namespace ser230
{
namespace
{
// Serial port 2 is always read as 9600 baud (code 4), 8 data bits (code 1) and parity code 0.
constexpr uint8_t kSerial2BaudCode = 4;
constexpr uint8_t kSerial2DataBitsCode = 1;
// The alarm bit set's bits this format keeps (0 to 3); bit 1 and bit 2 switch addresses E and F, and
// while either is set the value at 10 is not the settings' log size: the log then takes the size the
// alarm log page starts with, as 0 is no size the page takes.
constexpr uint8_t kAlarmBits = 0x0F;
constexpr uint8_t kAlarmAddressBits = 0x06;
constexpr uint16_t kStartingLogSize = 20;
// The alarm-bit table's size, which the file does not store.
constexpr int16_t kAlarmBitItems = 1024;
constexpr int kHighestNameCode = 5;
// A project of this format keeps one text set, its first the default.
constexpr uint8_t kTextSets = 1;

ser270::CodeBlock CodesOf(const CodeBlock& codes)
{
    ser270::CodeBlock block;
    block.code0 = codes.code0 == 1 || codes.code0 == 2 ? codes.code0 : 0;
    block.flag1 = codes.flag1;
    block.flag2 = codes.flag2;
    block.code3 = codes.flag3 == 1 ? 1 : 0;
    return block;
}

ser260::AlarmSettingsBlock AlarmOf(const ser260::AlarmSettingsBlock& alarm)
{
    ser260::AlarmSettingsBlock block = alarm;
    block.bits1 = static_cast<uint8_t>(alarm.bits1 & kAlarmBits);
    block.values[3] = static_cast<uint16_t>(kAlarmBitItems);
    if ((alarm.bits1 & kAlarmAddressBits) != 0)
        block.values[4] = kStartingLogSize;
    return block;
}

// An entry's flag byte and its address at 20 are no fields of this format.
ser270::ListEntry LoggingEntryOf(const ser270::ListEntry& entry)
{
    ser270::ListEntry kept = entry;
    kept.flag = 0;
    std::memset(static_cast<void*>(&kept.addressC), 0, sizeof kept.addressC);
    std::memset(kept.shared, 0, sizeof kept.shared);
    return kept;
}
} // namespace

ser260::FixedPart CProjectDatFile::To260Blocks(const FixedPart& f)
{
    // A block this format has not holds zeros, as a file of it would.
    ser260::FixedPart b;
    std::memset(static_cast<void*>(&b), 0, sizeof b);
    b.header = f.header;
    b.general = f.general;
    b.general.byte13 = 0;
    b.serial2 = f.serial2;
    b.serial2.baudCode = kSerial2BaudCode;
    b.serial2.dataBitsCode = kSerial2DataBitsCode;
    b.serial2.stopBitsCode = 0; // byte 3, which this format names the parity code
    b.serial2.byte5 = f.optionCodes.byte1;
    b.serial1 = f.serial1;
    b.addressA = f.addressA;
    std::memcpy(b.flags92, f.flags92, sizeof b.flags92);
    b.addressB = f.addressB;
    b.system = f.system;
    b.optionBits = f.option;
    b.optionBits.bits0 = 0;
    b.addressC = f.addressC;
    std::memcpy(b.text248, f.text132, sizeof b.text248);
    b.codes = CodesOf(f.codes);
    for (size_t i = 0; i < std::size(b.logging); ++i)
        b.logging[i] = LoggingEntryOf(f.logging[i]);
    b.identity.value156 = f.identity.value;
    std::memcpy(b.identity.text68, f.identity.firstText, sizeof b.identity.text68);
    std::memcpy(b.identity.text112, f.identity.secondText, sizeof b.identity.text112);
    b.messageFormat.itemCount = kTextSets;
    b.messageFormat.secondNumberPlusOne = 1;
    b.alarm = AlarmOf(f.alarm);
    b.addressE = f.addressE;
    b.addressF = f.addressF;
    std::memcpy(b.block1372, f.block1420, sizeof b.block1372);
    b.alarmOptions1 = f.alarmOptions1;
    b.alarmOptions2 = f.alarmOptions2;
    return b;
}

int CProjectDatFile::ReadFile(const CString& path)
{
    *this = CProjectDatFile();
    std::string bytes;
    if (!ReadWhole(path, FIXED_FILE_SIZE + ser260::kMostAlarmChannels * BYTES_A_CHANNEL, bytes))
        return 0;
    return ReadBytes(bytes);
}

int CProjectDatFile::ReadBytes(const std::string& bytes)
{
    *this = CProjectDatFile();
    if (bytes.size() < FIXED_FILE_SIZE)
        return 0;
    FixedPart fixed;
    std::memcpy(&fixed, bytes.data(), sizeof fixed);
    const uint32_t channels = fixed.alarm.channelCount;
    if (channels > ser260::kMostAlarmChannels || bytes.size() != FIXED_FILE_SIZE + channels * BYTES_A_CHANNEL)
        return 0;
    m_fixed230 = fixed;
    m_fixed = To260Blocks(fixed);
    TakeChannels(bytes.data() + FIXED_FILE_SIZE, channels);
    return 1;
}

int CProjectDatFile::ReadProjectFile(ProjectSettingsBundle* bundle, const FormatProfile& profile)
{
    if (bundle == nullptr || ReadFile(::CProjectDatFile::BinaryFilePath(bundle->m_Settings)) != 1)
        return 0;
    ToSettings(*bundle, profile);
    if (profile.series->portsByLinkCode230)
        AssignPortsByLinkCode(bundle->m_Settings);
    return 1;
}

void CProjectDatFile::CompletePortList(ProjectSettings& settings) const
{
    UpdatePortList(settings);
}

void CProjectDatFile::ToSettings(ProjectSettingsBundle& bundle, const FormatProfile& profile)
{
    ser270::CProjectDatFile image;
    To270Image(image);
    CompleteImage(image);
    // The operator's password: the general options' word as four lower-case hexadecimal digits, none
    // for a word of 0.
    const uint16_t word = static_cast<uint16_t>(m_fixed230.general.reserved4);
    if (word != 0)
        std::snprintf(image.m_info.text52, sizeof image.m_info.text52, "%04x", word);
    bundle.m_CellTable.m_Cells.SetSize(static_cast<int>(ser260::kMostAlarmChannels * 16));
    image.ToProjectSettings(bundle, profile);
    std::memset(image.m_info.text52, 0, sizeof image.m_info.text52);
    KeepOwnCodes(bundle);
    ProjectSettings& settings = bundle.m_Settings;
    NameSerialPorts(settings);
    CompletePortList(settings);
    settings.m_Opt20 = ser260::NormalisedModelThird(m_fixed.header.opt18, m_fixed.header.opt19, m_fixed.header.opt20);
    settings.m_Addr116 = 0;
    OwnValuesToSettings(settings);
}

void CProjectDatFile::OwnValuesToSettings(ProjectSettings& settings) const
{
    const IdentityBlock& identity = m_fixed230.identity;
    settings.m_Opt460 = identity.nameCode <= kHighestNameCode ? identity.nameCode : static_cast<uint32_t>(-1);
    settings.m_ProjectName = FieldText(identity.projectName);
    OptionCodesToSettings(settings.m_OlderBinaryFile);
}

void CProjectDatFile::OptionCodesToSettings(OlderBinaryFileSettings& older) const
{
    // Both codes are stored one higher than used; a value outside their range is none.
    const OptionCodeBlock& codes = m_fixed230.optionCodes;
    older.m_OptionCodeFirst = codes.code0 >= 1 && codes.code0 <= 10 ? codes.code0 - 1 : -1;
    for (size_t i = 0; i < older.m_OptionCodeValues.size(); ++i)
        older.m_OptionCodeValues[i] = codes.bytes2[i];
    older.m_OptionCodeSecond = codes.code5 == 1 || codes.code5 == 2 ? codes.code5 - 1 : -1;
    older.m_OptionCodeFlag = codes.flag7 == 1 ? 1 : 0;
}
} // namespace ser230
