/*
 * Moves the logging settings between the project bundle and the packed settings file, with the
 * codec object as the image between them. Writing runs FromProjectSettings, which ends by
 * computing the block offsets, and then passes Serialize to the file writer; reading runs
 * Serialize first and converts with ToProjectSettings only after a complete load. Serialize
 * handles both directions in one fixed block order, and FillBlockOffsets has to follow the same
 * order, since StoredSize builds on its last offset. The static functions at the end map single
 * codes, widths and formats between editor and file.
 */
#include "Records/Settings/CLoggingSettingsCodec470.h"

#include <new>

#include "CException.h"
#include "CFile.h"
#include "Contracts/ProjectDatabase/ProjectFileExtensionMessages.h"
#include "Records/Project/ProjectSettingsBundle.h"
#include "Records/Settings/LoggingAlarmLogConversion.h"
#include "Records/Settings/LoggingGroupConversion.h"
#include "Records/Settings/LoggingHeaderTexts.h"
#include "Records/Settings/LoggingLogsConversion.h"
#include "Records/Settings/LoggingRowFilter.h"
#include "Records/Settings/SafeSettingsFileWrite.h"
#include "Records/Settings/StoredBlockGuard.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kUnknownType = 255;
constexpr int32_t kMaxWidth = 6;
// The fixed blocks SerializeHead moves before the output names have to total 32 + 36 = 68 bytes;
// otherwise the offsets from m_BlockOffsets[1] on would point beside their blocks.
constexpr uint32_t kGeneralBlockOffset = 32;
constexpr uint32_t kGeneralBlockFixedSize = 36;
constexpr uint32_t kConditionHeadSize = sizeof(ListCountHead);
// 65534 columns with the title and the header make 65536 items, and one less is 65535, the largest
// 16-bit value.
constexpr int kMostColumns = 0xFFFF - 1; // an entry's item count less one is 16 bits: title, columns, header
constexpr int kMostConditions = 0xFFFF;

// An entry in use with more columns, or more condition records, than their counts count.
bool FitsTheImage(const ProjectSettingsBundle& bundle)
{
    const LogSettingsTable& list = bundle.m_LoggingSettings;
    for (int g = 0; g < CLoggingSettingsCodec470::kGroupCount && g < list.m_Entries.GetSize(); ++g)
        if (list.m_Entries[g].m_LoggingCode == 0 && list.m_Entries[g].m_LogItems.GetSize() > kMostColumns)
            return false;
    // 65535 records pass; 65536 would become 0 in the 16-bit count that SerializeConditions
    // stores.
    return bundle.m_EntryTableSetting.m_Options.GetSize() <= kMostConditions;
}

uint32_t WithLowByte(uint32_t word, uint8_t low)
{
    return (word & ~0xFFu) | low;
}
} // namespace

// Keeps a reference to the row, so the row has to outlive the codec. The item lists get their
// fixed lengths here.
CLoggingSettingsCodec470::CLoggingSettingsCodec470(const LoggingBuildRow& row)
    : m_row(row), m_headerLayout(row.header)
{
    m_OutputNames.assign(kOutputNameItems, LogTextItem());
    m_OperationLog.m_Items.assign(LogSectionImage::kOperationLogItems, LogTextItem());
    m_AlarmLog.m_Texts.assign(AlarmLogImage::kTextItems, LogTextItem());
}

std::unique_ptr<CLoggingSettingsCsv> NewLoggingSettingsCsv470()
{
    return std::unique_ptr<CLoggingSettingsCsv>(new (std::nothrow) CLoggingSettingsCodec470());
}

std::unique_ptr<CLoggingSettingsCsv> NewRaskLoggingSettingsCsv470()
{
    return std::unique_ptr<CLoggingSettingsCsv>(new (std::nothrow) CLoggingSettingsCodec470(LoggingBuildRows::kRask470));
}

CString CLoggingSettingsCodec470::PathOf(const ProjectSettings& settings)
{
    CString extension;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_LOGGING_SETTINGS_EXTENSION, 0,
                   reinterpret_cast<LPARAM>(&extension)) == 0 ||
        extension.IsEmpty())
        return CString();
    // Nothing is put between folder and name, so the folder text has to end with its own
    // separator.
    return settings.m_ProjectFolder + settings.m_ProjectName + "." + extension;
}

int CLoggingSettingsCodec470::WriteSettingsFile(ProjectSettingsBundle* bundle)
{
    // The conversion comes before the folder test, so a bundle that cannot be stored answers 0
    // even for a project without a folder.
    if (bundle == nullptr || FromProjectSettings(*bundle) == 0)
        return 0;
    if (bundle->m_Settings.m_ProjectFolder.IsEmpty())
        return 1;
    m_Path = PathOf(bundle->m_Settings);
    if (m_Path.IsEmpty())
        return 0;
    return SafeSettingsFileWrite::Write(m_Path, StoredSize(), [&](CArchive& ar) { return Serialize(ar); });
}

int CLoggingSettingsCodec470::ReadSettingsFile(ProjectSettingsBundle* bundle)
{
    if (bundle == nullptr)
        return 0;
    const CString path = PathOf(bundle->m_Settings);
    CFile file;
    if (path.IsEmpty() || !file.Open(path, CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary))
        return 0;
    int loaded = 0;
    try
    {
        CArchive ar(&file, CArchive::load);
        loaded = Serialize(ar);
    }
    catch (CException* error)
    {
        // MFC exceptions are thrown as pointers and have to be released with Delete. The bundle
        // has not been converted into at this point.
        error->Delete();
        return 0;
    }
    return loaded == 0 ? 0 : ToProjectSettings(*bundle);
}

int CLoggingSettingsCodec470::FromProjectSettings(ProjectSettingsBundle& bundle)
{
    if (!FitsTheImage(bundle))
        return 0;
    const LoggingHeaderTexts texts(m_headerLayout);
    LoggingLogsConversion::ExportGeneral(bundle, *this);
    // The group exports below share these bits, so they start empty; bits from an earlier
    // conversion would otherwise remain.
    m_GroupBits = EntryBitSet();
    const LogSettingsTable& list = bundle.m_LoggingSettings;
    for (int g = 0; g < kGroupCount; ++g)
    {
        if (g < list.m_Entries.GetSize())
            LoggingGroupConversion::Export(list.m_Entries[g], g + 1, texts, m_Groups[static_cast<size_t>(g)],
                                           m_GroupBits);
        else
            m_Groups[static_cast<size_t>(g)].m_Head = LogSectionHead{0, 0, 0};
    }
    LoggingLogsConversion::ExportOperationLog(bundle, texts, *this);
    // Copied before the alarm-log export, which can put default names into the bundle;
    // ClearUnstored gets the names as they were.
    const std::array<CString, 2> alarmNames = {bundle.m_CellTable.m_FileName1, bundle.m_CellTable.m_FileName2};
    if (LoggingAlarmLogConversion::Export(bundle.m_CellTable, texts, m_AlarmLog) == 0)
        return 0;
    LoggingLogsConversion::ExportConditions(bundle, *this);
    LoggingRowFilter::ClearUnstored(m_row, bundle, *this, alarmNames);
    // Has to come last, because the offsets are summed from the sizes of the items as they will be
    // stored.
    FillBlockOffsets();
    return 1;
}

int CLoggingSettingsCodec470::ToProjectSettings(ProjectSettingsBundle& bundle)
{
    const LoggingHeaderTexts texts(m_headerLayout);
    // Built before the first import, while the bundle still holds its old values; PutBack restores
    // what the row does not store.
    const LoggingRowFilter unstored(m_row, bundle, *this);
    LoggingLogsConversion::ImportGeneral(*this, bundle);
    LogSettingsTable& list = bundle.m_LoggingSettings;
    list.m_Entries.SetSize(kGroupCount);
    list.m_EntryCount = kGroupCount;
    for (int g = 0; g < kGroupCount; ++g)
        LoggingGroupConversion::Import(m_Groups[static_cast<size_t>(g)], g + 1, m_GroupBits, texts,
                                       list.m_Entries[g]);
    LoggingLogsConversion::ImportOperationLog(*this, texts, bundle);
    LoggingAlarmLogConversion::Import(m_AlarmLog, texts, bundle.m_CellTable);
    LoggingLogsConversion::ImportConditions(*this, bundle);
    unstored.PutBack(*this, bundle);
    return 1;
}

void CLoggingSettingsCodec470::FillBlockOffsets()
{
    // Each offset is the sum of the blocks before it, in the order Serialize stores them. With six
    // output names of 8 bytes each, the groups start at 32 + 36 + 48 = 116.
    uint32_t offset = kGeneralBlockOffset;
    m_BlockOffsets[0] = offset;
    offset += kGeneralBlockFixedSize;
    for (const LogTextItem& item : m_OutputNames)
        offset += item.StoredSize();
    m_BlockOffsets[1] = offset;
    for (const LogSectionImage& group : m_Groups)
        offset += LoggingGroupConversion::StoredSize(group);
    m_BlockOffsets[2] = offset;
    offset += LoggingGroupConversion::StoredSize(m_OperationLog);
    m_BlockOffsets[3] = offset;
    offset += LoggingAlarmLogConversion::StoredSize(m_AlarmLog);
    m_BlockOffsets[4] = offset;
}

// The whole file, not a guess: the volume is checked for every byte the store writes.
uint32_t CLoggingSettingsCodec470::StoredSize() const
{
    // Needs m_BlockOffsets filled first: the last offset already counts everything before the
    // condition list.
    return m_BlockOffsets[4] + kConditionHeadSize +
           static_cast<uint32_t>(m_Conditions.size() * sizeof(ConditionListEntry));
}

int CLoggingSettingsCodec470::Serialize(CArchive& ar)
{
    int result = 0;
    const int guarded = RunGuarded(
        [&]
        {
            // A load follows this order too and does not seek by the stored offsets. An early
            // return leaves result at 0.
            SerializeHead(ar);
            for (LogSectionImage& group : m_Groups)
                if (group.Serialize(ar, false) == 0)
                    return;
            if (m_OperationLog.Serialize(ar, true) == 0 || m_AlarmLog.Serialize(ar) == 0)
                return;
            SerializeConditions(ar);
            result = 1;
        });
    return guarded != 0 ? result : 0;
}

void CLoggingSettingsCodec470::SerializeHead(CArchive& ar)
{
    const bool storing = ar.IsStoring() != 0;
    auto block = [&](void* bytes, UINT size)
    {
        if (storing)
            ar.Write(bytes, size);
        else
            ar.ReadExact(bytes, size);
    };
    // The members are copied as raw bytes, so their memory layout is the file layout; a changed
    // member size or order breaks the format.
    block(m_BlockOffsets.data(), sizeof m_BlockOffsets);
    block(&m_SizeValues, sizeof m_SizeValues);
    block(&m_LoggingListAddress, sizeof m_LoggingListAddress);
    block(&m_OperationLogAddress, sizeof m_OperationLogAddress);
    block(&m_HeadOptions, sizeof m_HeadOptions);
    block(&m_GroupBits, sizeof m_GroupBits);
    if (!storing)
        m_OutputNames.assign(kOutputNameItems, LogTextItem());
    for (LogTextItem& item : m_OutputNames)
        item.Serialize(ar);
}

// A count past the entries the file holds ends at the end of the file: the entries are read one
// by one.
void CLoggingSettingsCodec470::SerializeConditions(CArchive& ar)
{
    if (ar.IsStoring())
    {
        m_ConditionHead.m_Count = static_cast<uint16_t>(m_Conditions.size());
        ar.Write(&m_ConditionHead, sizeof m_ConditionHead);
        for (ConditionListEntry& entry : m_Conditions)
            ar.Write(&entry, sizeof entry);
        return;
    }
    ar.ReadExact(&m_ConditionHead, sizeof m_ConditionHead);
    m_Conditions.clear();
    // The largest count, 65535, still ends the loop, since i reaches it without wrapping.
    for (uint16_t i = 0; i < m_ConditionHead.m_Count; ++i)
    {
        ConditionListEntry entry;
        ar.ReadExact(&entry, sizeof entry);
        m_Conditions.push_back(entry);
    }
}

void CLoggingSettingsCodec470::WritePaddedString(CArchive& ar, const CString& text)
{
    WriteText(ar, text);
}

void CLoggingSettingsCodec470::ReadPaddedString(CArchive& ar, CString& text)
{
    ReadText(ar, text);
}

uint32_t CLoggingSettingsCodec470::PaddedStringSize(const CString& text)
{
    return TextFieldSize(text);
}

void CLoggingSettingsCodec470::WidthToMask(int32_t width, uint8_t& mask)
{
    // Width 3 gives (1 << 3) - 1 = 7. Widths such as 0 or 7 leave the mask alone, so the caller
    // has to set it beforehand.
    if (width >= 1 && width <= kMaxWidth)
        mask = static_cast<uint8_t>((1u << width) - 1);
}

int32_t CLoggingSettingsCodec470::MaskToWidth(uint8_t mask)
{
    return CountLowBits(mask);
}

uint8_t CLoggingSettingsCodec470::EncodeItemFormat(int32_t dataType, int32_t displayFlag)
{
    return EncodeTypeBits(dataType, displayFlag);
}

int32_t CLoggingSettingsCodec470::DecodeItemFormat(uint8_t format)
{
    const int32_t type = DecodeTypeBits(format);
    return type < 0 ? kUnknownType : type;
}

uint32_t CLoggingSettingsCodec470::LoggingCodeToRecord(uint32_t word, int32_t code)
{
    // Codes 0 and 1 change places, 2 stays and others become 0: word 0xAABBCC00 with code 0 gives
    // 0xAABBCC01. Other codes do not survive a round trip, since a stored 0 reads back as 1.
    const uint8_t stored = code == 0 ? 1 : (code == 1 ? 0 : (code == 2 ? 2 : 0));
    return WithLowByte(word, stored);
}

int32_t CLoggingSettingsCodec470::LoggingCodeToModel(int32_t code)
{
    // Expects the low byte alone; a whole word with upper bytes set matches none of the cases and
    // gives 0.
    return code == 0 ? 1 : (code == 1 ? 0 : (code == 2 ? 2 : 0));
}

int32_t CLoggingSettingsCodec470::ByteToFlag(uint8_t value)
{
    return LogFlagByteToInt(value);
}

uint32_t CLoggingSettingsCodec470::ModeToCode(uint32_t word, int32_t mode)
{
    // CodeToMode reads back one byte, so it has to be given the low byte of this word.
    return WithLowByte(word, LogSelectorToByte(mode));
}

int32_t CLoggingSettingsCodec470::CodeToMode(uint8_t code)
{
    return LogSelectorFromByte(code);
}

uint32_t CLoggingSettingsCodec470::AlarmCodeToRecord(uint32_t word, int32_t code)
{
    return WithLowByte(word, LogCodeToByte(code));
}

uint32_t CLoggingSettingsCodec470::ChannelCodeToRecord(uint32_t word, int32_t code)
{
    return WithLowByte(word, LogInvertedFlagToByte(code));
}
