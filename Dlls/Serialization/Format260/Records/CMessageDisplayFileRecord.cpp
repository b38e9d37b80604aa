/*
 * Reads a message display into the later display's members, resetting what 2.60 does not store,
 * and leaves the conversion to the later class. Two sets of counts in the body steer the read: the
 * design list counts and the number of embedded values. The same counts give the record size, so
 * it holds only once a record has been read.
 */
#include "Format260/Records/CMessageDisplayFileRecord.h"

#include "CArchiveException.h"
#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"

namespace ser260
{
void CMessageDisplayFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadPartHead(ar);
    m_MessageText.Empty();
    ar.ReadExact(&m_Head, sizeof m_Head);
    ReadPaddedString(ar, m_ObjectComment);
    ar.ReadExact(&m_Body, sizeof m_Body);
    // Checked before the count sizes the read into m_Slots; a larger count would run past the
    // accepted number of slots. The exception leaves the record partly filled.
    if (m_Body.m_ValueCount > kMostEmbeddedValues)
        throw new CArchiveException(CArchiveException::badIndex);
    m_Body.m_Level = 0;
    // Both kinds take the default of a fresh body, replacing whatever the stored bytes held.
    m_Body.m_DesignKind1 = m_Body.m_DesignKind2 = MessageDisplayBody().m_DesignKind1;
    m_LibraryLevel = LibraryLevelBlock();
    SerializeDesignLists(ar, m_Body.m_CountB, m_Body.m_CountA);
    // Slots beyond the count keep their defaults: with 3 values of 12 bytes, 36 bytes are read and
    // the fourth slot stays fresh.
    m_Slots.fill(EmbeddedValueSlot());
    ar.ReadExact(m_Slots.data(), static_cast<UINT>(m_Body.m_ValueCount * sizeof(EmbeddedValueSlot)));
    for (uint8_t i = 0; i < m_Body.m_ValueCount; ++i)
        ClearUnusedBytes(m_Slots[i].m_Address);
    ReadPaddedString(ar, m_MessageText);
    ar.ReadExact(&m_Tail, sizeof m_Tail);
    ar.ReadExact(&m_ControlAddress1, sizeof m_ControlAddress1);
    ar.ReadExact(&m_ControlAddress2, sizeof m_ControlAddress2);
    ClearUnusedBytes(m_ControlAddress1);
    ClearUnusedBytes(m_ControlAddress2);
}

uint32_t CMessageDisplayFileRecord::GetRecordSize() const
{
    return kPartHeadSize + sizeof m_Head + PaddedSize(m_ObjectComment) + sizeof m_Body +
           4u * (m_Body.m_CountA + m_Body.m_CountB) +
           static_cast<uint32_t>(sizeof(EmbeddedValueSlot)) * m_Body.m_ValueCount + PaddedSize(m_MessageText) +
           sizeof m_Tail + sizeof m_ControlAddress1 + sizeof m_ControlAddress2;
}

void CMessageDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    PartToEditor260(static_cast<MessageDisplayRecord&>(editorRecord), [this](MessageDisplayRecord& display)
                    { ser270::CMessageDisplayFileRecord::ToEditorObject(display); });
}
} // namespace ser260
