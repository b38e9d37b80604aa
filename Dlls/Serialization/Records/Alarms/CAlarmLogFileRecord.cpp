/*
 * Stores, sizes, numbers and cross-references the record of an alarm log. Serialize fixes the
 * order of the blocks and GetRecordSize repeats it as a sum, so a block added to the one has to be
 * counted in the other. The security number has two possible places, chosen by
 * KeepsLibraryGroupNumbers, and is set only in formats whose profile has security levels. Kind
 * numbers come from one counter shared by the whole class, which ResetObjectNumbers sets back to
 * zero for a new numbering run.
 */
#include "Records/Alarms/CAlarmLogFileRecord.h"

#include "CArchive.h"
#include "CCrossRefRegistry.h"
#include "FormatProfile.h"
#include "Records/Alarms/AlarmEditorFields.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"

using namespace FixedBlockExchange;

int32_t CAlarmLogFileRecord::s_KindCounter = 0;

namespace
{
// The display block is left out because DisplaySize is virtual and can differ by format;
// GetRecordSize adds it separately.
constexpr uint32_t kFixedSize = sizeof(AlarmOffsetBlock) +
                                CAlarmLogFileRecord::kColumns * sizeof(AlarmLogColumnBlock) +
                                sizeof(AlarmDesignBlock);
} // namespace

CAlarmLogFileRecord::CAlarmLogFileRecord()
{
    m_Class.m_Head.m_Code = kKindTag;
    // ColumnsFromEditor does not write m_Number, so a record built from the editor keeps the
    // numbers 1 to 6 set here.
    for (int i = 0; i < kColumns; ++i)
        m_Columns[i].m_Number = static_cast<uint8_t>(i + 1);
}

CAlarmLogFileRecord::CAlarmLogFileRecord(const CAlarmLogFileRecord& source)
    : CNoConditionPartFileRecord(source), m_Class(source.m_Class), m_Offsets(source.m_Offsets),
      m_Display(source.m_Display), m_LibrarySecurity(source.m_LibrarySecurity), m_Columns(source.m_Columns),
      m_Captions(source.m_Captions), m_Design(source.m_Design)
{
    // The copy is written by hand: a field added to the class must be added here or in the
    // initialiser list, or copies lose it.
    SetScreenKind(source.GetScreenKind());
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
    m_DesignListA = source.m_DesignListA;
    m_DesignListB = source.m_DesignListB;
}

uint32_t CAlarmLogFileRecord::CaptionsSize() const
{
    uint32_t size = 0;
    for (const CString& caption : m_Captions)
        size += PaddedSize(caption);
    return size;
}

uint32_t CAlarmLogFileRecord::ColumnsOffset() const
{
    return m_Class.m_Head.m_Length + sizeof m_Offsets + DisplaySize();
}

uint32_t CAlarmLogFileRecord::LayoutOffset() const
{
    // This depends on the padded size of all six captions, so it goes stale when a caption
    // changes; FromEditorObject calls it after the columns are filled.
    return ColumnsOffset() + kColumns * sizeof(AlarmLogColumnBlock) + CaptionsSize();
}

// The design counts come from the design block just read: counts beyond the lists fail the load
// before anything is read into them.
void CAlarmLogFileRecord::Serialize(CArchive& ar)
{
    CNoConditionPartFileRecord::Serialize(ar);
    Exchange(ar, &m_Class, sizeof m_Class);
    ExchangePaddedString(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Offsets, sizeof m_Offsets);
    ExchangeDisplay(ar);
    if (StoresLibraryBlock())
        Exchange(ar, &m_LibrarySecurity, sizeof m_LibrarySecurity);
    for (int i = 0; i < kColumns; ++i)
    {
        Exchange(ar, &m_Columns[i], sizeof m_Columns[i]);
        ExchangePaddedString(ar, m_Captions[i]);
    }
    Exchange(ar, &m_Design, sizeof m_Design);
    SerializeDesignLists(ar, m_Design.m_Count1, m_Design.m_Count2);
}

void CAlarmLogFileRecord::ExchangeDisplay(CArchive& ar)
{
    Exchange(ar, &m_Display, sizeof m_Display);
}

bool CAlarmLogFileRecord::StoresLibraryBlock() const
{
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

uint32_t CAlarmLogFileRecord::GetRecordSize() const
{
    // Each design list entry counts 4 bytes, so counts of 3 and 2 add 4 * 5 = 20. The counts are
    // those in m_Design, which must match the lists.
    return kFamilyBlockSize + sizeof m_Class + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment) +
           kFixedSize + DisplaySize() + CaptionsSize() + 4u * (m_Design.m_Count1 + m_Design.m_Count2) +
           (StoresLibraryBlock() ? sizeof m_LibrarySecurity : 0);
}

BOOL CAlarmLogFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    ++summary.AlarmLogCount();
    CheckTagRefLimits({m_Display.m_ListArea[2], m_Display.m_ListArea[3]}, summary);
    if (Profile().recordFields.securityLevels && m_Display.m_Security != 0)
        registry.ForwardSecurityReference(
            {static_cast<int16_t>(m_Display.m_Security), CString(), m_ObjectName});
    return TRUE;
}

int32_t CAlarmLogFileRecord::AssignObjectNumber()
{
    CNoConditionPartFileRecord::AssignObjectNumber();
    // The number kept and returned is the kind number, cut to 16 bits; the result of the base call
    // is not passed on.
    m_Class.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Class.m_Head.m_Number;
}

void CAlarmLogFileRecord::ResetObjectNumbers()
{
    CNoConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CAlarmLogFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, kKindTag, m_Class.m_Head.m_Number);
}

void CAlarmLogFileRecord::SetLevelPair(int32_t, int32_t security)
{
    if (!Profile().recordFields.securityLevels)
        return;
    // A library screen keeps 300 whole, while the display block's byte keeps 300 & 0xFF = 44.
    if (KeepsLibraryGroupNumbers())
        m_LibrarySecurity.m_Level = security;
    else
        m_Display.m_Security = static_cast<uint8_t>(security & 0xFF);
}

void CAlarmLogFileRecord::GetLevelPair(ScreenObjectRecord& editorRecord) const
{
    AlarmPartFields::SecurityNumber(static_cast<PartsRecord&>(editorRecord)) =
        KeepsLibraryGroupNumbers() ? static_cast<uint32_t>(m_LibrarySecurity.m_Level) : m_Display.m_Security;
}
