/*
 * Adapts the 4.70 message switch to format 4.10. Conversion from the editor runs the base class
 * first and then resets the bytes this format keeps fixed. The message limit depends on the stored
 * switching mode, so conversion, save and load all check against MostMessages.
 */
#include "Format410/Records/CMessageSwitchFileRecord.h"

#include "CArchiveException.h"
#include "Contracts/Serializer/SerializerTexts.h"
#include "Format410/Records/TextPartSteps.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"

namespace ser410
{
CMessageSwitchFileRecord::CMessageSwitchFileRecord()
{
    ClearReservedBytes();
    m_Body.m_VerticalScale = 1;
    m_Body.m_HorizontalScale = 1;
}

void CMessageSwitchFileRecord::ClearReservedBytes()
{
    m_Count.m_Fixed = 0;
    m_Body.m_DesignKind1 = m_Body.m_DesignKind2 = 0;
}

void CMessageSwitchFileRecord::TakeProfileDefaults()
{
    if (!TextPartSteps::KeepsSeriesTextSettings(*this))
        return;
    m_Body.m_VerticalScale = m_Body.m_HorizontalScale = 0;
    m_Body.m_DesignKind1 = m_Body.m_DesignKind2 = TextPartSteps::kSeriesDesignKind;
}

uint32_t CMessageSwitchFileRecord::MostMessages() const
{
    return static_cast<uint32_t>(MessageSwitchRecord::EntryLimitOf(m_Count.m_Source));
}

// The count is checked against the switching mode's table before anything is written, and after a
// load, so a file of more messages than the mode allows never reaches the editor.
void CMessageSwitchFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring() && m_Entries.size() > MostMessages())
        RefuseRecord(TXT_MSG_SER_TABLE_TOO_LONG);
    ExtendedInputRecord::Serialize(ar);
    // The limit comes from the mode just read, so this check can only follow the base load.
    if (!ar.IsStoring() && static_cast<uint32_t>(m_Count.m_Count) > MostMessages())
        AfxThrowArchiveException(CArchiveException::badIndex);
}

void CMessageSwitchFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    ::CMessageSwitchFileRecord::FromEditorObject(editorRecord);
    if (m_Entries.size() > MostMessages())
        RefuseRecord(TXT_MSG_SER_TABLE_TOO_LONG);
    // The order matters: this zeroes both design kinds, so the series' value has to be set
    // afterwards or it would be lost.
    ClearReservedBytes();
    if (TextPartSteps::KeepsSeriesTextSettings(*this))
        m_Body.m_DesignKind1 = m_Body.m_DesignKind2 = TextPartSteps::kSeriesDesignKind;
}

// The first number is dropped and the base gets 0 in its place, so only the level reaches the
// record.
void CMessageSwitchFileRecord::SetLevelPair(int32_t, int32_t level)
{
    ::CMessageSwitchFileRecord::SetLevelPair(0, level);
}
} // namespace ser410
