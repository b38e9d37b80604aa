/*
 * Converts logging settings between the editor's bundle and the 4.10 file image, and moves that
 * image to or from an archive with the same Exchange calls in both directions. On the way out the
 * 4.70 base class fills the image first, and this code then rewrites what 4.10 stores differently.
 * On the way in the image is put into 4.70 form, the base converts it, and the values only 4.10
 * can tell are laid over the result. The offsets are filled at the end of the export, so they must
 * be redone if the image changes before it is stored.
 */
#include "Format410/Files/CLoggingSettingsCodec410.h"

#include <new>
#include <string>
#include <vector>

#include "CCrossRefRegistry.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/CompactLoggingLayout.h"
#include "Records/Settings/LoggingCardOutput.h"
#include "Records/Settings/LoggingGroupConversion.h"
#include "Records/Settings/LoggingTagAddress.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "Records/Settings/StoredBlockGuard.h"

namespace ser410
{
namespace
{
using LoggingTagAddress::AddressWhen;
using LoggingTagAddress::GetTagIdOfAddress;

// Option bytes A, byte 2: the switches of the fifth, sixth and seventh optional addresses.
constexpr uint8_t kFifthBit = 0x01;
// The sixth and seventh optional addresses are the entry's two signals; the fifth is element 6 of
// its auxiliary addresses.
constexpr uint8_t kSixthBit = 0x02;
constexpr uint8_t kSeventhBit = 0x04;

const auto Bit = &LoggingCardOutput::Bit;
using CompactLoggingLayout::Exchange;
using CompactLoggingLayout::ExchangeItems;

// The 4.10 sampling flags keep the third optional address in bit 2 and the second in bit 3, the
// 4.70 ones the other way round: swapping the two converts either way.
uint16_t SwapSecondAndThird(uint16_t bits)
{
    // Both bits are taken before the mask clears them. For example 0x05 holds bit 2, which moves
    // to bit 3 and gives 0x09; a second call gives 0x05 again.
    const uint16_t second = bits & 0x04, third = bits & 0x08;
    return static_cast<uint16_t>((bits & ~0x0C) | (second << 1) | (third >> 1));
}

// The file keeps an entry's logging number only in its header's third line, "caption","number": read
// back from there, so that a load and a save keep it; a line that holds no number keeps the default.
uint32_t LoggingNumberOfHeader(const CString& header, uint32_t fallback)
{
    const std::string text(static_cast<LPCSTR>(header));
    size_t start = 0;
    // Steps over two line ends to reach the third line. A header with fewer lines leaves start at
    // npos and the fallback is answered.
    for (int line = 0; line < 2 && start != std::string::npos; ++line)
    {
        start = text.find("\r\n", start);
        if (start != std::string::npos)
            start += 2;
    }
    if (start == std::string::npos)
        return fallback;
    // When the third line is also the last, the search gives npos and the huge count makes substr
    // run to the end of the text.
    const std::string line = text.substr(start, text.find("\r\n", start) - start);
    // The last separator is sought, so a caption that itself contains quotes and commas does not
    // shift the number.
    const size_t field = line.rfind("\",\"");
    // The size test asks for the three separator characters, at least one digit and the closing
    // quote.
    if (field == std::string::npos || line.size() < field + 5 || line.back() != '"')
        return fallback;
    // With "Log","12" the line has 10 characters and the separator starts at 4, so two characters
    // are taken from position 7: 12.
    const std::string digits = line.substr(field + 3, line.size() - field - 4);
    // Nine digits at most keep the value within 32 bits and stoul from throwing; signs and blanks
    // fail the digit test.
    if (digits.empty() || digits.size() > 9 || digits.find_first_not_of("0123456789") != std::string::npos)
        return fallback;
    return static_cast<uint32_t>(std::stoul(digits));
}

LogTextItem TextItem(const CString& text, uint8_t type = 0)
{
    LogTextItem item;
    item.SetText(text);
    item.m_Format = type;
    return item;
}

LogTextItem NumberItem(uint32_t number, uint8_t type = 0)
{
    LogTextItem item;
    item.m_Number = static_cast<uint16_t>(number);
    item.m_Format = type;
    return item;
}
} // namespace

CLoggingSettingsCodec410::CLoggingSettingsCodec410()
{
    // The base class and the export below both take the header texts by this layout, so it is set
    // before any conversion can run.
    m_headerLayout = LoggingHeaderTexts::kLayout410;
}

std::unique_ptr<CLoggingSettingsCsv> NewLoggingSettingsCsv()
{
    return std::unique_ptr<CLoggingSettingsCsv>(new (std::nothrow) CLoggingSettingsCodec410());
}

// Type 1 with flag 1 becomes 3 with the display bit added. A type outside the table becomes 0,
// which LogDataTypeOf answers with -1, so such a type does not survive a save and a load.
uint8_t CLoggingSettingsCodec410::LogDataTypeCode(int32_t dataType, int32_t flag)
{
    uint8_t code = 0;
    switch (dataType)
    {
    case 0:
        code = 2;
        break;
    case 1:
        code = 3;
        break;
    case 2:
        code = 10;
        break;
    case 4:
        code = 1;
        break;
    default:
        break;
    }
    return static_cast<uint8_t>(code | (flag == 1 ? kDisplayBit : 0));
}

int32_t CLoggingSettingsCodec410::LogDataTypeOf(uint8_t code)
{
    // The display bit is masked off first, so a code gives the same type with or without it;
    // ImportEntry410 reads the bit separately.
    switch (code & ~kDisplayBit)
    {
    case 3:
        return 1;
    case 1:
        return 4;
    case 2:
        return 0;
    case 10:
        return 2;
    default:
        return -1;
    }
}

// Writing and reading share this one layout; a change to it alters both, and tables written before
// the change may no longer be accepted.
const LoggingRowLayout kRows410 = {
    CLoggingSettingsCodec410::kMaxAlarmGroups, 112, false, true, true, LogPairSet::Every};

int CLoggingSettingsCodec410::WriteEntry(ProjectSettingsBundle& bundle, CCsvFile& file)
{
    return WriteRows(bundle, file, kRows410);
}

int CLoggingSettingsCodec410::ReadEntry(ProjectSettingsBundle& bundle, CCsvFile& file)
{
    return ReadRows(bundle, file, kRows410);
}

int CLoggingSettingsCodec410::WriteSettingsFile(ProjectSettingsBundle* bundle)
{
    // The image is filled as part of this test, before the path is asked for, so a failed
    // conversion never touches the file.
    if (bundle == nullptr || bundle->m_Settings.m_ProjectFolder.IsEmpty() ||
        FromProjectSettings(*bundle) == 0)
        return 0;
    m_Path = PathOf(bundle->m_Settings);
    if (m_Path.IsEmpty())
        return 0;
    // StoredSize is taken from the image just filled, so the conversion above has to come first.
    return SafeSettingsFileWrite::Write(m_Path, StoredSize(), [&](CArchive& ar) { return Serialize(ar); });
}

int CLoggingSettingsCodec410::FromProjectSettings(ProjectSettingsBundle& bundle)
{
    // The count is tested before the base conversion, so too many groups leave the image as it
    // was. Everything after this line corrects what the base has filled in.
    if (bundle.m_CellTable.m_ChannelCount > kMaxAlarmGroups ||
        CLoggingSettingsCodec470::FromProjectSettings(bundle) == 0)
        return 0;
    const LoggingHeaderTexts texts(m_headerLayout);
    const LogSettingsTable& list = bundle.m_LoggingSettings;
    for (int g = 0; g < kGroupCount; ++g)
    {
        // Cleared for every entry, since ExportEntry410 sets these bytes only for entries that
        // exist and are in use.
        m_OptionBytesA[static_cast<size_t>(g)] = {};
        if (g < list.m_Entries.GetSize())
            ExportEntry410(list.m_Entries[g], g, texts);
    }
    // The export gives the operation log no second address, no first source and an empty tail. A
    // tail read from a file therefore lasts through a direct load and store, but not through this
    // conversion.
    m_OperationLog.m_Address2 = UsedTagEntry();
    m_OperationLog.m_Sources[0] = UsedTagEntry();
    m_OperationLogTail = {};
    m_OperationLogTailWords = {};
    const AlarmLogImage& alarm = m_AlarmLog;
    // The base has just set the output bytes where 4.70 keeps them; here they are gathered into
    // the quads that SerializeAlarmLog stores.
    m_AlarmOutputBytes1 = {alarm.m_Output1.m_Byte4, alarm.m_Output1.m_Byte5, alarm.m_Output1.m_Byte7, 0};
    m_AlarmOutputBytes2 = {alarm.m_Output2.m_Byte4, alarm.m_Output2.m_Byte5, 4, 0};
    // The group code is 4.70's but for the code 2, which 4.10 keeps as it is.
    const CellTableSetting& alarms = bundle.m_CellTable;
    for (size_t g = 0; g < m_AlarmLog.m_Groups.size(); ++g)
    {
        // Only the first cell of a group decides its code; cells beyond the end of the list leave
        // the base's code standing.
        const int first = static_cast<int>(g) * AlarmLogImage::kItemsPerGroup;
        if (first < alarms.m_Cells.GetSize() && alarms.m_Cells[first].m_BitCode == 2)
            m_AlarmLog.m_Groups[g].m_Code = 2;
    }
    // A channel's data type is stored by this format's item codes, with the flag 0.
    for (ConditionListEntry& channel : m_Conditions)
        for (AddressSetBlock& half : channel.m_Conditions)
            half.m_Code = LogDataTypeCode(DecodeItemFormat(half.m_Code), 0);
    // Both bytes are cleared after the base conversion so that the channel head is stored with
    // zeros there.
    m_ConditionHead.m_Byte2 = 0;
    m_ConditionHead.m_Byte3 = 0;
    // Comes last, when the sections and their item lists have their final contents.
    FillOffsets410();
    return 1;
}

void CLoggingSettingsCodec410::ExportEntry410(const LogSettings& entry, int index,
                                              const LoggingHeaderTexts& texts)
{
    LogSectionImage& image = m_Groups[static_cast<size_t>(index)];
    // The base has already filled this image in the 4.70 manner. It is emptied so that nothing of
    // that remains, and an entry with another logging code keeps the zero head that marks it as
    // out of use.
    image = LogSectionImage();
    image.m_Head = LogSectionHead{0, 0, 0};
    if (entry.m_LoggingCode != 0)
        return;
    image.m_Head.m_Kind = static_cast<uint8_t>(LoggingCodeToRecord(0, 0));
    // Index of the last item, not a count: three log items stand between the title and the header
    // text, giving items 0 to 4 and the value 4. SerializeEntry adds one to get the five to
    // exchange.
    image.m_Head.m_LastItem = static_cast<uint16_t>(entry.m_LogItems.GetSize() + 1);
    LoggingGroupConversion::ExportSampling(entry, image);
    LoggingGroupConversion::ExportAuxiliary(entry, image);
    // The two shared conversions set the flags in 4.70 order, so the swap has to follow both of
    // them.
    image.m_Mode.m_OptionBits = SwapSecondAndThird(image.m_Mode.m_OptionBits);
    image.m_Address1 = UsedTagEntry();
    image.m_Signals[0].m_Address = AddressWhen(entry.m_Signal1Enabled, entry.m_Signal1Tag);
    image.m_Signals[1].m_Address = AddressWhen(entry.m_Signal2Enabled, entry.m_Signal2Tag);
    // Bytes 0 and 1 copy flags that the conversions above have set, so this too must come after
    // them. In byte 2 the group bit and the second signal switched on together give 0x01 and 0x04,
    // thus 0x05.
    m_OptionBytesA[static_cast<size_t>(index)] = {image.m_Flags1.m_Bits, image.m_Flags2.m_Bits,
                                                  static_cast<uint8_t>(Bit(entry.m_GroupBitEnabled, 0) |
                                                                       Bit(entry.m_Signal1Enabled, 1) |
                                                                       Bit(entry.m_Signal2Enabled, 2)),
                                                  0};
    const bool numeric = entry.m_NumericColumnNames == 1;
    // The title takes place 0, which puts log item k at place k + 1; ImportEntry410 relies on that
    // shift.
    image.m_Items.push_back(numeric ? NumberItem(entry.m_TitleNumber) : TextItem(entry.m_TitleText));
    for (int k = 0; k < entry.m_LogItems.GetSize(); ++k)
    {
        const LogItemSetting& item = entry.m_LogItems[k];
        const uint8_t type = LogDataTypeCode(static_cast<int32_t>(item.m_ItemDataType),
                                             static_cast<int32_t>(item.m_ItemDisplayFlag));
        image.m_Items.push_back(numeric ? NumberItem(item.m_ItemNumber, type)
                                        : TextItem(item.m_ItemName, type));
    }
    // This format's header names the logging number as it stands, 0 included.
    image.m_Items.push_back(TextItem(texts.GroupHeader(entry, entry.m_LoggingNumber)));
}

int CLoggingSettingsCodec410::ToProjectSettings(ProjectSettingsBundle& bundle)
{
    // The 4.70 conversion reads the switches where 4.70 keeps them: the group bits, the signal flags,
    // its order of the sampling flags, its alarm-output bytes. The item data types it reads are
    // replaced by this format's below, and the sampling flags are put back in this format's order.
    m_GroupBits = EntryBitSet();
    // Undoes the export entry by entry, so that the base finds each switch in its own member.
    for (int g = 0; g < kGroupCount; ++g)
    {
        LogSectionImage& group = m_Groups[static_cast<size_t>(g)];
        const std::array<uint8_t, 4>& bytes = m_OptionBytesA[static_cast<size_t>(g)];
        group.m_Mode.m_OptionBits = SwapSecondAndThird(group.m_Mode.m_OptionBits);
        group.m_Flags1.m_Bits = bytes[0];
        group.m_Flags2.m_Bits = bytes[1];
        group.m_Signals[0].m_Flag = (bytes[2] & kSixthBit) != 0 ? 1 : 0;
        group.m_Signals[1].m_Flag = (bytes[2] & kSeventhBit) != 0 ? 1 : 0;
        SetDWordBit(m_GroupBits.m_Bits, static_cast<unsigned>(g), (bytes[2] & kFifthBit) != 0 ? 1 : 0);
    }
    m_AlarmLog.m_Output1.m_Byte4 = m_AlarmOutputBytes1[0];
    m_AlarmLog.m_Output1.m_Byte5 = m_AlarmOutputBytes1[1];
    m_AlarmLog.m_Output1.m_Byte7 = m_AlarmOutputBytes1[2];
    m_AlarmLog.m_Output2.m_Byte4 = m_AlarmOutputBytes2[0];
    m_AlarmLog.m_Output2.m_Byte5 = m_AlarmOutputBytes2[1];
    // The base needs the channels in 4.70 codes, so the 4.10 ones are set aside here and swapped
    // back after the call. Without that, a later store of this image would write 4.70 codes.
    std::vector<ConditionListEntry> stored(m_Conditions);
    for (ConditionListEntry& channel : m_Conditions)
        for (AddressSetBlock& half : channel.m_Conditions)
            half.m_Code = EncodeItemFormat(LogDataTypeOf(half.m_Code), 0);
    CLoggingSettingsCodec470::ToProjectSettings(bundle);
    m_Conditions.swap(stored);
    // The second swap restores the 4.10 order, so the image can still be stored after the
    // conversion.
    for (LogSectionImage& group : m_Groups)
        group.m_Mode.m_OptionBits = SwapSecondAndThird(group.m_Mode.m_OptionBits);
    LogSettingsTable& list = bundle.m_LoggingSettings;
    // Runs after the base, which would otherwise overwrite the numbers and data types set here.
    // The loop ends at the shorter of the image and the settings list.
    for (int g = 0; g < kGroupCount && g < list.m_Entries.GetSize(); ++g)
        ImportEntry410(g, list.m_Entries[g]);
    KeepGroupCodesTwo(bundle.m_CellTable);
    return 1;
}

void CLoggingSettingsCodec410::KeepGroupCodesTwo(CellTableSetting& alarms) const
{
    // Export looks at a group's first cell only, while this gives the code to all cells of the
    // group, as far as the list reaches.
    for (size_t g = 0; g < m_AlarmLog.m_Groups.size(); ++g)
        if (m_AlarmLog.m_Groups[g].m_Code == 2)
            for (int c = 0; c < AlarmLogImage::kItemsPerGroup; ++c)
            {
                const int cell = static_cast<int>(g) * AlarmLogImage::kItemsPerGroup + c;
                if (cell < alarms.m_Cells.GetSize())
                    alarms.m_Cells[cell].m_BitCode = 2;
            }
}

void CLoggingSettingsCodec410::ImportEntry410(int index, LogSettings& entry) const
{
    const LogSectionImage& image = m_Groups[static_cast<size_t>(index)];
    if (!image.m_Head.IsInUse())
        return;
    const LogTextItemList& items = image.m_Items;
    // The header text is the last item. The number the base has set serves as the fallback when
    // the text holds none.
    if (!items.empty())
        entry.m_LoggingNumber = LoggingNumberOfHeader(items.back().m_Text, entry.m_LoggingNumber);
    // Item k is read from place k + 1, behind the title; the second condition stops the loop if
    // the image holds fewer items than the entry.
    for (int k = 0; k < entry.m_LogItems.GetSize() && static_cast<size_t>(k) + 1 < items.size(); ++k)
    {
        const uint8_t code = items[static_cast<size_t>(k) + 1].m_Format;
        entry.m_LogItems[k].m_ItemDataType = static_cast<uint32_t>(LogDataTypeOf(code));
        entry.m_LogItems[k].m_ItemDisplayFlag = (code & kDisplayBit) != 0 ? 1 : 0;
    }
}

void CLoggingSettingsCodec410::FillOffsets410()
{
    // Hands over this format's fixed block sizes, which must agree with what the Serialize methods
    // exchange ahead of the items.
    CompactLoggingLayout::FillOffsets(*this, {kGeneralFixed, kSectionBody, kAlarmLogFixed});
}

uint32_t CLoggingSettingsCodec410::StoredSize() const
{
    return CompactLoggingLayout::StoredSize(*this);
}

int CLoggingSettingsCodec410::Serialize(CArchive& ar)
{
    int result = 0;
    // The result turns to 1 only after the last block, so an early return inside the guarded part
    // answers 0, as does a failure the guard catches. The blocks follow each other without a seek
    // here, so their order is the file's order.
    const int guarded = RunGuarded(
        [&]
        {
            if (!CompactLoggingLayout::ExchangeHead(ar, *this))
                return;
            for (int g = 0; g < kGroupCount; ++g)
                if (!SerializeEntry(ar, g))
                    return;
            if (!SerializeOperationLog(ar) || !SerializeAlarmLog(ar))
                return;
            SerializeChannels(ar);
            result = 1;
        });
    return guarded != 0 ? result : 0;
}

bool CLoggingSettingsCodec410::SerializeEntry(CArchive& ar, int index)
{
    LogSectionImage& entry = m_Groups[static_cast<size_t>(index)];
    // Loading starts from an empty image, so an entry out of use keeps nothing of what was there
    // before.
    if (!ar.IsStoring())
        entry = LogSectionImage();
    Exchange(ar, entry.m_Head);
    // An unused entry ends after its head in both directions, and the next entry's head follows at
    // once.
    if (!entry.m_Head.IsInUse())
        return true;
    Exchange(ar, entry.m_ItemOffsets);
    Exchange(ar, entry.m_Mode);
    Exchange(ar, entry.m_Address1);
    Exchange(ar, entry.m_Address2);
    Exchange(ar, entry.m_Sources);
    Exchange(ar, m_OptionBytesA[static_cast<size_t>(index)]);
    // The fifth optional address is stored ahead of the two signals, and elements 0 to 5 come only
    // after the auxiliary settings. Changing this order breaks every file already stored.
    Exchange(ar, entry.m_AuxiliaryAddresses[6]);
    Exchange(ar, entry.m_Signals[0].m_Address);
    Exchange(ar, entry.m_Signals[1].m_Address);
    Exchange(ar, entry.m_Auxiliary);
    for (size_t a = 0; a < 6; ++a)
        Exchange(ar, entry.m_AuxiliaryAddresses[a]);
    // The item count comes from the head just exchanged, so a wrong m_LastItem would shift
    // everything that follows.
    return ExchangeItems(ar, entry.m_Items, entry.m_Head.m_LastItem + 1u);
}

bool CLoggingSettingsCodec410::SerializeOperationLog(CArchive& ar)
{
    LogSectionImage& log = m_OperationLog;
    if (!ar.IsStoring())
        log = LogSectionImage();
    Exchange(ar, log.m_Head);
    if (log.m_Head.m_Kind == 0)
    {
        // An operation log that is off is four zero bytes, whatever else its head would hold.
        log.m_Head = LogSectionHead{0, 0, 0};
        return true;
    }
    // Reached only when the log is on. The item count at the end is a constant here, unlike an
    // entry's.
    Exchange(ar, log.m_ItemOffsets);
    Exchange(ar, log.m_Mode);
    Exchange(ar, log.m_Address1);
    Exchange(ar, log.m_Address2);
    Exchange(ar, log.m_Sources);
    // The tail goes in two runs, elements 0 to 2 and 3 to 8, each led by its own word. Being
    // members, they carry loaded values over to a later store.
    Exchange(ar, m_OperationLogTailWords[0]);
    for (size_t a = 0; a < 3; ++a)
        Exchange(ar, m_OperationLogTail[a]);
    Exchange(ar, m_OperationLogTailWords[1]);
    for (size_t a = 3; a < m_OperationLogTail.size(); ++a)
        Exchange(ar, m_OperationLogTail[a]);
    return ExchangeItems(ar, log.m_Items, LogSectionImage::kOperationLogItems);
}

bool CLoggingSettingsCodec410::SerializeAlarmLog(CArchive& ar)
{
    AlarmLogImage& alarm = m_AlarmLog;
    // The item offsets stand before the head here, while an entry has its head first.
    Exchange(ar, alarm.m_ItemOffsets);
    Exchange(ar, alarm.m_Head);
    // Tested in both directions and before the group tables are touched, since their size depends
    // on this count.
    if (alarm.m_Head.m_GroupCount > kMaxAlarmGroups)
        return false;
    // the first, second, fourth and third alarm addresses
    for (size_t a : {0u, 1u, 3u, 2u})
        Exchange(ar, alarm.m_Addresses[a]);
    Exchange(ar, alarm.m_Flags);
    Exchange(ar, m_AlarmOutputBytes1);
    for (size_t a = 0; a < 3; ++a)
        Exchange(ar, alarm.m_OutputAddresses1[a]);
    Exchange(ar, m_AlarmOutputBytes2);
    for (size_t a = 0; a < 3; ++a)
        Exchange(ar, alarm.m_OutputAddresses2[a]);
    return CompactLoggingLayout::ExchangeAlarmGroups(ar, alarm);
}

int CLoggingSettingsCodec410::CollectAddressUses(CCrossRefRegistry& collector) const
{
    constexpr int32_t kLoggingUse = 3, kAlarmUse = 2;
    // Reads the stored image and not the editor's settings, so the switches are tested in their
    // 4.10 places, such as the first byte of each alarm output quad.
    for (const LogSectionImage& entry : m_Groups)
        if (entry.m_Head.IsInUse())
        {
            EnterAddress(collector, entry.m_Address2, kLoggingUse);
            EnterAddress(collector, entry.m_AuxiliaryAddresses[6], kLoggingUse);
        }
    if ((m_HeadOptions.m_Bits & 0x02) != 0)
        EnterAddress(collector, m_LoggingListAddress, kLoggingUse);
    const AlarmLogImage& alarm = m_AlarmLog;
    // The third alarm address counts only with this bit of the head set; the other three are
    // entered below without such a test.
    if ((alarm.m_Head.m_Bits & 0x80) != 0)
        EnterAddress(collector, alarm.m_Addresses[2], kAlarmUse);
    if ((m_AlarmOutputBytes1[0] & 0x01) != 0)
        EnterAddress(collector, alarm.m_OutputAddresses1[0], kAlarmUse);
    if ((m_AlarmOutputBytes2[0] & 0x01) != 0)
        EnterAddress(collector, alarm.m_OutputAddresses2[0], kAlarmUse);
    for (size_t a : {0u, 1u, 3u})
        EnterAddress(collector, alarm.m_Addresses[a], kAlarmUse);
    EnterAlarmGroupUses(collector, kAlarmUse);
    return 1;
}

// A count past the channels the file holds ends at the end of the file: they are read one by one.
void CLoggingSettingsCodec410::SerializeChannels(CArchive& ar)
{
    // The count is taken from the list before the head is stored, so the two agree whatever the
    // head held earlier.
    if (ar.IsStoring())
        m_ConditionHead.m_Count = static_cast<uint16_t>(m_Conditions.size());
    Exchange(ar, m_ConditionHead);
    if (ar.IsStoring())
    {
        for (ConditionListEntry& entry : m_Conditions)
            Exchange(ar, entry);
        return;
    }
    m_Conditions.clear();
    // Taken as signed: a stored count of 0xFFFF becomes -1, the loop does not run and the list
    // stays empty.
    const int16_t count = static_cast<int16_t>(m_ConditionHead.m_Count);
    for (int16_t i = 0; i < count; ++i)
    {
        ConditionListEntry entry;
        Exchange(ar, entry);
        // Added only after the whole record has been read, so a read that throws leaves just the
        // complete channels in the list.
        m_Conditions.push_back(entry);
    }
}
} // namespace ser410
