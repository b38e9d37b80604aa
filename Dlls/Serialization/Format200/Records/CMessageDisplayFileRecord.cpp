/*
 * Reads a message display whose sources and texts are counted separately, and joins the texts into
 * the one string the editor keeps. The counts are checked first, because they size the slot read
 * and the text list. Serialize builds the joined text at once, so the conversion only copies it,
 * while the addresses stay in their stored form until the conversion or the cross references need
 * them.
 */
#include "Format200/Records/CMessageDisplayFileRecord.h"

#include "Records/InputsAndDisplays/MessageTextLayout.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"

namespace ser200
{
namespace
{
// The first control address needs both of its bits: flags 0x06 turn it on, 0x02 or 0x04 alone do
// not. The second needs only bit 0.
constexpr uint8_t kFirstControlBits = 0x06, kSecondControlBit = 0x01;
const char kPlaceholder[] = "\\@";
} // namespace

void CMessageDisplayFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadLead(ar);
    ar.ReadExact(&m_Counts, sizeof m_Counts);
    // Both checks come before the counts are used: the first bounds the bytes read into m_Slots,
    // the second the number of texts.
    CheckCount(m_Counts.m_SourceCount);
    CheckCount(m_Counts.m_TextCount);
    ReadStyle(ar);
    m_Body.m_ValueCount = m_Counts.m_SourceCount;
    // Slots past the source count are reset too, so a second read into the same object leaves no
    // old source behind.
    m_Slots.fill(EmbeddedValueSlot());
    ar.ReadExact(m_Slots.data(), static_cast<UINT>(m_Counts.m_SourceCount * sizeof(EmbeddedValueSlot)));
    ReadTexts(ar, m_Counts.m_TextCount);
    BuildMessageText();
    ar.ReadExact(&m_Tail, sizeof m_Tail);
    ar.ReadExact(&m_ControlAddress1, sizeof m_ControlAddress1);
    ar.ReadExact(&m_ControlAddress2, sizeof m_ControlAddress2);
}

// Doubling the backslashes keeps a "\@" typed in a source's text apart from a real placeholder.
// With two sources and the texts A\B, C and D the result is A\\B\@C\@D. The loop runs over the
// texts, so a source without a text gets no placeholder.
void CMessageDisplayFileRecord::BuildMessageText()
{
    m_MessageText.Empty();
    for (size_t i = 0; i < m_Texts200.size(); ++i)
        m_MessageText += i < m_Counts.m_SourceCount ? MessageTextLayout::WithDoubledBackslashes(m_Texts200[i]) + kPlaceholder
                                                    : m_Texts200[i];
}

uint32_t CMessageDisplayFileRecord::GetRecordSize() const
{
    return LeadSize() + sizeof m_Counts + StyleAndTextsSize() +
           static_cast<uint32_t>(sizeof(EmbeddedValueSlot)) * m_Counts.m_SourceCount + sizeof m_Tail +
           sizeof m_ControlAddress1 + sizeof m_ControlAddress2;
}

void CMessageDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& display = static_cast<MessageDisplayRecord&>(editorRecord);
    MessagePartToEditor(display, kKindCode);
    NumericEditorFields::HeadFlag(display) = m_Kind.m_FlagValue == 1 ? 1 : 0;
    SourcesToEditor(display);
    display.DisplayText() = m_MessageText;
    ControlsToEditor(display);
}

void CMessageDisplayFileRecord::SourcesToEditor(MessageDisplayRecord& display) const
{
    // The list is emptied first, so converting into a record that already has sources does not
    // append to them.
    display.m_Variables.RemoveAll();
    for (size_t i = 0; i < m_Counts.m_SourceCount; ++i)
    {
        MessageItem item;
        item.AddressHandle() = RegisterTagRef(m_Slots[i].m_Address);
        item.Number() = m_Slots[i].m_WordCount; // the source's code byte
        display.m_Variables.Add(item);
    }
}

void CMessageDisplayFileRecord::ControlsToEditor(MessageDisplayRecord& display) const
{
    display.FirstAddressFlag() = (m_Tail.m_ControlFlags & kFirstControlBits) == kFirstControlBits ? 1 : 0;
    display.SecondAddressFlag() = (m_Tail.m_ControlFlags & kSecondControlBit) ? 1 : 0;
    // The editor's present colour is handed in along with the stored code, here and for the second
    // colour.
    display.FirstColour() = ColourValueOf(m_Tail.m_Colour1, display.FirstColour());
    display.SecondColour() = ColourValueOf(m_Tail.m_Colour2, display.SecondColour());
    display.FirstAddressHandle() = RegisterTagRef(m_ControlAddress1);
    display.SecondAddressHandle() = RegisterTagRef(m_ControlAddress2);
}

BOOL CMessageDisplayFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    // Only the slots that were read count; the rest of the array holds defaults, not addresses.
    for (size_t i = 0; i < m_Counts.m_SourceCount; ++i)
        AddAddressUse(registry, m_Slots[i].m_Address);
    AddAddressUse(registry, m_ControlAddress1);
    AddAddressUse(registry, m_ControlAddress2);
    return TRUE;
}
} // namespace ser200
