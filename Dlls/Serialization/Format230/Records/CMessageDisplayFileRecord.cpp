/*
 * Reads a message display and joins its separate texts into the one message string the 2.60 record
 * holds. The body's counts drive what follows: the design lists, the value slots and the texts, in
 * that order. The texts are also kept as stored, because the joined string has a different length
 * and could not give the record's size.
 */
#include "Format230/Records/CMessageDisplayFileRecord.h"

#include <cstddef>

#include "CArchiveException.h"
#include "Format230/Records/BlockSpans230.h"
#include "Format260/Records/ActionBodies260.h"
#include "Records/InputsAndDisplays/MessageTextLayout.h"

namespace ser230
{
namespace
{
constexpr size_t kBytesBeforeMessages = offsetof(MessageDisplayBody, m_FromMessages);
constexpr size_t kDesignAt = offsetof(MessageDisplayBody, m_Width);
constexpr size_t kDesignBytes = sizeof(MessageDisplayBody) - kDesignAt;
// Leaves out the bytes from m_FromMessages up to m_Width, as the two spans in Serialize do; change
// both together.
constexpr uint32_t kDisplayBlockSize = static_cast<uint32_t>(kBytesBeforeMessages + kDesignBytes);
} // namespace

void CMessageDisplayFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.30 screen is never written
    ReadPartHead(ar);
    ar.ReadExact(&m_Head, sizeof m_Head);
    ReadPaddedString(ar, m_ObjectComment);
    m_Body = MessageDisplayBody();
    ReadSpans(ar, m_Body, {{0, kBytesBeforeMessages}, {kDesignAt, kDesignBytes}});
    // Bounds the read into m_Slots below, so it must come first.
    if (m_Body.m_ValueCount > kMostEmbeddedValues)
        throw new CArchiveException(CArchiveException::badIndex);
    // Both design kinds take a new body's value in place of whatever the spans brought in.
    m_Body.m_DesignKind1 = m_Body.m_DesignKind2 = MessageDisplayBody().m_DesignKind1;
    m_LibraryLevel = LibraryLevelBlock();
    // The list with count B is stored first, then the one with count A.
    SerializeDesignLists(ar, m_Body.m_CountB, m_Body.m_CountA);
    m_Slots.fill(EmbeddedValueSlot());
    ar.ReadExact(m_Slots.data(), static_cast<UINT>(m_Body.m_ValueCount * sizeof(EmbeddedValueSlot)));
    for (uint8_t i = 0; i < m_Body.m_ValueCount; ++i)
        ser260::ClearUnusedBytes(m_Slots[i].m_Address);
    m_Texts.assign(m_Body.m_PieceCount, CString());
    m_MessageText.Empty();
    for (size_t i = 0; i < m_Texts.size(); ++i)
    {
        ReadPaddedString(ar, m_Texts[i]);
        // With one value and the texts a\b and c, the first pass gives a\\b\@ and the second adds
        // c, making a\\b\@c. Doubling keeps a stored backslash apart from the placeholder's own.
        m_MessageText += i < m_Body.m_ValueCount ? MessageTextLayout::WithDoubledBackslashes(m_Texts[i]) + "\\@" : m_Texts[i];
    }
    ar.ReadExact(&m_Tail, sizeof m_Tail);
    ar.ReadExact(&m_ControlAddress1, sizeof m_ControlAddress1);
    ar.ReadExact(&m_ControlAddress2, sizeof m_ControlAddress2);
    ser260::ClearUnusedBytes(m_ControlAddress1);
    ser260::ClearUnusedBytes(m_ControlAddress2);
}

uint32_t CMessageDisplayFileRecord::GetRecordSize() const
{
    uint32_t texts = 0;
    // Measures the stored texts, not m_MessageText, which has gained backslashes and placeholders.
    for (const CString& text : m_Texts)
        texts += PaddedSize(text);
    return kPartHeadSize + sizeof m_Head + PaddedSize(m_ObjectComment) + kDisplayBlockSize +
           4u * (m_Body.m_CountA + m_Body.m_CountB) +
           static_cast<uint32_t>(sizeof(EmbeddedValueSlot)) * m_Body.m_ValueCount + texts + sizeof m_Tail +
           sizeof m_ControlAddress1 + sizeof m_ControlAddress2;
}
} // namespace ser230
