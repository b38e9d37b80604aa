/*
 * Reads a message switch: a checked entry count, the switch address, the body with its design
 * lists, then the entries and their texts. The count fixes the length of both vectors, which stay
 * parallel, one text for each entry. The later class does the conversion, and the record size is
 * summed from what was read.
 */
#include "Format260/Records/CMessageSwitchFileRecord.h"

#include "CArchiveException.h"
#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"

namespace ser260
{
void CMessageSwitchFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadPartHead(ar);
    ar.ReadExact(&m_Head, sizeof m_Head);
    ReadPaddedString(ar, m_ObjectComment);
    ar.ReadExact(&m_Count, sizeof m_Count);
    // The count is signed, so a negative one is refused too; cast to size_t, -1 would ask for an
    // enormous vector.
    if (m_Count.m_Count < 0 || m_Count.m_Count > kMostEntries)
        throw new CArchiveException(CArchiveException::badIndex);
    ar.ReadExact(&m_SwitchAddress, sizeof m_SwitchAddress);
    ClearUnusedBytes(m_SwitchAddress);
    ar.ReadExact(&m_Body, sizeof m_Body);
    m_Body.m_Level = 0;
    m_Body.m_DesignKind1 = m_Body.m_DesignKind2 = MessageSwitchBody().m_DesignKind1;
    m_LibraryLevel = LibraryLevelBlock();
    SerializeDesignLists(ar, m_Body.m_CountB, m_Body.m_CountA);
    ReadEntriesAndTexts(ar);
}

// The entries stand together as one block, with the texts after them in the same order, so the two
// need separate passes. A count of zero leaves both vectors empty.
void CMessageSwitchFileRecord::ReadEntriesAndTexts(CArchive& ar)
{
    m_Entries.assign(static_cast<size_t>(m_Count.m_Count), MessageSwitchEntry());
    ar.ReadExact(m_Entries.data(), static_cast<UINT>(m_Entries.size() * sizeof(MessageSwitchEntry)));
    for (MessageSwitchEntry& entry : m_Entries)
        entry.m_MessageNumber = 0; // 2.60's bytes 6 and 7 are kept, not a message number
    m_Texts.assign(m_Entries.size(), CString());
    for (CString& text : m_Texts)
        ReadPaddedString(ar, text);
}

uint32_t CMessageSwitchFileRecord::GetRecordSize() const
{
    // Padding applies to each text separately, so the padded sizes are added up rather than the
    // total length padded once.
    uint32_t texts = 0;
    for (const CString& text : m_Texts)
        texts += PaddedSize(text);
    return kPartHeadSize + sizeof m_Head + PaddedSize(m_ObjectComment) + sizeof m_Count + sizeof m_SwitchAddress +
           sizeof m_Body + 4u * (m_Body.m_CountA + m_Body.m_CountB) +
           static_cast<uint32_t>(sizeof(MessageSwitchEntry) * m_Entries.size()) + texts;
}

void CMessageSwitchFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    PartToEditor260(static_cast<MessageSwitchRecord&>(editorRecord), [this](MessageSwitchRecord& messages)
                    { ser410::CMessageSwitchFileRecord::ToEditorObject(messages); });
}
} // namespace ser260
