/*
 * Reads the 2.00 alarm log from the archive and converts it to the editor's log record. Serialize
 * takes the blocks in stored order, with no lengths to resynchronise on, so one wrong size shifts
 * everything behind it. GetRecordSize adds up the same blocks and depends on the captions, tail
 * and design counts that the read left in the members. ToEditorObject then works from those
 * members, with helpers for colours, text and rows.
 */
#include "Format200/Records/CAlarmLogFileRecord.h"

#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/Alarms/AlarmPartSteps.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"

using namespace AlarmLogFields;
using namespace AlarmPartFields;

namespace ser200
{
namespace
{
constexpr int32_t kDesignFromLibrary = 0;
constexpr uint8_t kLogFontType = 2;
constexpr uint32_t kDotsPerScaleStep = 16;
constexpr uint32_t kRowModeOn = 4, kRowModeOff = 3;
constexpr uint8_t kFirstSwitchBit = 0x02, kSecondSwitchBit = 0x04;
constexpr int kLogSwitchOption = 1, kFirstSwitchOption = 8, kSecondSwitchOption = 9;
constexpr int kPartColourIndex = 4;

uint32_t OnlyOne(uint8_t stored)
{
    return stored == 1 ? 1 : 0;
}
} // namespace

void CAlarmLogFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadKindLead(ar, m_Kind);
    ar.ReadExact(&m_Offsets, sizeof m_Offsets);
    ar.ReadExact(&m_Log, sizeof m_Log);
    // The tail size comes from the virtual LogTailSize, so a derived record with a longer log
    // block changes only that. Here it is 0, the vector stays empty and nothing is read.
    m_LogTail.assign(LogTailSize(), 0);
    if (!m_LogTail.empty())
        ar.ReadExact(m_LogTail.data(), static_cast<UINT>(m_LogTail.size()));
    for (int i = 0; i < kColumns; ++i)
    {
        // Reset first, since only 8 bytes are read: anything the block holds beyond them gets its
        // default, not a value from an earlier read.
        m_Columns[i] = AlarmLogColumnBlock();
        ar.ReadExact(&m_Columns[i], kColumnBlockSize);
        ::CPartFileRecord::ReadPaddedString(ar, m_Captions[i]);
    }
    ar.ReadExact(&m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_Count1, m_Design.m_Count2);
}

uint32_t CAlarmLogFileRecord::GetRecordSize() const
{
    // Each design list item takes 4 bytes, so counts of 3 and 2 add 20.
    uint32_t size = kHeaderSize + sizeof m_Kind + PaddedSize(m_ObjectComment) + sizeof m_Offsets +
                    sizeof m_Log + static_cast<uint32_t>(m_LogTail.size()) + sizeof m_Design + 4u * (m_Design.m_Count1 + m_Design.m_Count2);
    for (const CString& caption : m_Captions)
        size += kColumnBlockSize + PaddedSize(caption);
    return size;
}

void CAlarmLogFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& log = static_cast<AlarmLogRecord&>(editorRecord);
    // A copy of the record as it came in, taken before the first field is overwritten, because
    // ConvertTextGroups below needs the old state beside the new one.
    AlarmLogRecord held(log);
    DataPartToEditor(log);
    log.DesignKind() = kDesignFromLibrary;
    log.m_TypeCode = kKindCode;
    CommentCheck(log) = m_Kind.m_FlagValue == 1 ? 1 : 0;
    // Widened with its sign, so a stored -1 becomes 0xFFFFFFFF and not 0x0000FFFF.
    const auto designNumber = static_cast<uint32_t>(static_cast<int32_t>(m_Log.m_DesignNumber));
    log.FirstDesignNumber() = designNumber;
    log.SecondDesignNumber() = designNumber;
    LogOption(log, kLogSwitchOption) = OnlyOne(m_Log.m_LogSwitch);
    ColoursToEditor(log);
    TextToEditor(log);
    RowsToEditor(log);
    ConvertTextGroups(held, log);
    AlarmPartSteps::LayerDesignToEditor(*this, m_Design, log);
}

// Colours 1 to 4 and 6 are the log's own colours, the fifth its part colour.
void CAlarmLogFileRecord::ColoursToEditor(AlarmLogRecord& log) const
{
    for (int colour = 1; colour <= static_cast<int>(m_Log.m_Colours.size()); ++colour)
    {
        // The loop counts from 1 as LogColour does, the array from 0: colour 5 is index 4 and goes
        // to the part colour.
        uint32_t& field = colour - 1 == kPartColourIndex ? PartColour(log) : LogColour(log, colour);
        field = ColourValueOf(m_Log.m_Colours[static_cast<size_t>(colour - 1)], field);
    }
}

void CAlarmLogFileRecord::TextToEditor(AlarmLogRecord& log) const
{
    RecordLabelSteps::LabelFontToEditor(kLogFontType, m_Log.m_FontCode, log.PanelFontNumber());
    // The line height uses the raw scale code, not the converted scale: code 2 gives 32 dots.
    LineHeight(log) = static_cast<uint16_t>(m_Log.m_HorizontalScale * kDotsPerScaleStep);
    TextKind(log) = AlarmPartSteps::TextKindToEditor(m_Log.m_TextStyle);
    TextWidthScale(log) = static_cast<uint32_t>(ScaleCodeToModel(m_Log.m_HorizontalScale));
    TextHeightScale(log) = static_cast<uint32_t>(ScaleCodeToModel(m_Log.m_VerticalScale));
}

void CAlarmLogFileRecord::RowsToEditor(AlarmLogRecord& log) const
{
    LogValue(log) = m_Log.m_RowSetting;
    LogMode(log) = m_Log.m_RowMode == 1 ? kRowModeOn : kRowModeOff;
    // The two switches are independent bits: flags of 0x06 set options 8 and 9, 0x04 sets option 9
    // alone.
    LogOption(log, kFirstSwitchOption) = (m_Log.m_OptionFlags & kFirstSwitchBit) != 0 ? 1 : 0;
    LogOption(log, kSecondSwitchOption) = (m_Log.m_OptionFlags & kSecondSwitchBit) != 0 ? 1 : 0;
    LogPointX(log) = m_Log.m_FirstPosition;
    LogPointY(log) = m_Log.m_SecondPosition;
}
} // namespace ser200
