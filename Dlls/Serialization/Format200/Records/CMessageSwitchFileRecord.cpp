/*
 * Reads a message switch and gives the editor one entry for each state, with its flag, colours and
 * text. The single state count sizes both the state list and the text list, so the two run in step
 * and the conversion can take both by the same index.
 */
#include "Format200/Records/CMessageSwitchFileRecord.h"

#include "Records/ScreenObjects/MessageSwitchRecord.h"

namespace ser200
{
void CMessageSwitchFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadLead(ar);
    ar.ReadExact(&m_States, sizeof m_States);
    // The check has to come before the cast to size_t below, where a negative count would turn
    // into a huge size.
    CheckCount(m_States.m_StateCount);
    ar.ReadExact(&m_SwitchAddress, sizeof m_SwitchAddress);
    ReadStyle(ar);
    // Sizing the list first gives the block read its room; a count of 0 reads no states and no
    // texts.
    m_States200.assign(static_cast<size_t>(m_States.m_StateCount), SwitchState200());
    ar.ReadExact(m_States200.data(), static_cast<UINT>(m_States200.size() * sizeof(SwitchState200)));
    ReadTexts(ar, m_States200.size());
}

uint32_t CMessageSwitchFileRecord::GetRecordSize() const
{
    return LeadSize() + sizeof m_States + sizeof m_SwitchAddress + StyleAndTextsSize() +
           static_cast<uint32_t>(m_States200.size() * sizeof(SwitchState200));
}

void CMessageSwitchFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& messages = static_cast<MessageSwitchRecord&>(editorRecord);
    MessagePartToEditor(messages, kKindCode);
    // Modes 0 and 1 are taken as they are; a higher one leaves the editor's switch kind unchanged.
    if (m_States.m_SwitchMode <= 1)
        messages.SwitchKind() = m_States.m_SwitchMode;
    messages.SwitchAddressHandle() = RegisterTagRef(m_SwitchAddress);
    StatesToEditor(messages);
}

void CMessageSwitchFileRecord::StatesToEditor(MessageSwitchRecord& messages) const
{
    // Old entries go first, so the editor's list ends up with exactly the states of this record,
    // in stored order.
    messages.m_Entries.RemoveAll();
    for (size_t i = 0; i < m_States200.size(); ++i)
    {
        const SwitchState200& state = m_States200[i];
        TextBlockRecord entry;
        entry.EntryFlag() = state.m_Flag == 1 ? 1 : 0;
        // The entry is new and has no earlier colour to hand in, so 0 is passed instead.
        entry.FirstColour() = ColourValueOf(state.m_FirstColour, 0);
        entry.SecondColour() = ColourValueOf(state.m_SecondColour, 0);
        entry.EntryText() = m_Texts200[i];
        messages.m_Entries.Add(entry);
    }
}

BOOL CMessageSwitchFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    AddAddressUse(registry, m_SwitchAddress);
    return TRUE;
}
} // namespace ser200
