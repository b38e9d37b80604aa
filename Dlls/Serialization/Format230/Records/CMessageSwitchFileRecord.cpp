/*
 * Reads a message switch into the 2.60 record and then adjusts its entries. The entry count and
 * switch address come before the body, and the inherited reader takes in the entries with their
 * texts. The colour flag lies where the later entry has its text offset, so a last pass moves it
 * to its own field.
 */
#include "Format230/Records/CMessageSwitchFileRecord.h"

#include <cstddef>

#include "CArchiveException.h"
#include "Format230/Records/BlockSpans230.h"
#include "Format260/Records/ActionBodies260.h"

namespace ser230
{
namespace
{
constexpr size_t kBytesBeforeFlag = offsetof(MessageSwitchBody, m_FromMessages);
constexpr size_t kDesignAt = offsetof(MessageSwitchBody, m_Width);
constexpr uint16_t kFlagBits = 0x00FF;
// Counts the same two spans that Serialize reads, without the bytes between m_FromMessages and
// m_Width.
constexpr uint32_t kSwitchBlockSize =
    static_cast<uint32_t>(kBytesBeforeFlag + sizeof(MessageSwitchBody) - kDesignAt);
} // namespace

void CMessageSwitchFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.30 screen is never written
    ReadPartHead(ar);
    ar.ReadExact(&m_Head, sizeof m_Head);
    ReadPaddedString(ar, m_ObjectComment);
    ar.ReadExact(&m_Count, sizeof m_Count);
    // The count is signed, so negative values are refused as well as those above kMostEntries,
    // before any entry is read.
    if (m_Count.m_Count < 0 || m_Count.m_Count > kMostEntries)
        throw new CArchiveException(CArchiveException::badIndex);
    ar.ReadExact(&m_SwitchAddress, sizeof m_SwitchAddress);
    ser260::ClearUnusedBytes(m_SwitchAddress);
    m_Body = MessageSwitchBody();
    ReadSpans(ar, m_Body, {{0, kBytesBeforeFlag}, {kDesignAt, sizeof(MessageSwitchBody) - kDesignAt}});
    m_Body.m_DesignKind1 = m_Body.m_DesignKind2 = MessageSwitchBody().m_DesignKind1;
    m_LibraryLevel = LibraryLevelBlock();
    SerializeDesignLists(ar, m_Body.m_CountB, m_Body.m_CountA);
    ReadEntriesAndTexts(ar);
    for (MessageSwitchEntry& entry : m_Entries)
    {
        // Take the flag before the offset is zeroed: a stored 0x1201 gives m_OwnColours 0x01, and
        // the upper byte is dropped.
        entry.m_OwnColours = static_cast<uint8_t>(entry.m_TextOffset & kFlagBits); // 2.30's flag is byte 0
        entry.m_TextOffset = 0;
    }
}

uint32_t CMessageSwitchFileRecord::GetRecordSize() const
{
    uint32_t texts = 0;
    for (const CString& text : m_Texts)
        texts += PaddedSize(text);
    // Entries are counted from the list itself, so the size follows what m_Entries and m_Texts
    // hold now.
    return kPartHeadSize + sizeof m_Head + PaddedSize(m_ObjectComment) + sizeof m_Count +
           sizeof m_SwitchAddress + kSwitchBlockSize + 4u * (m_Body.m_CountA + m_Body.m_CountB) +
           static_cast<uint32_t>(sizeof(MessageSwitchEntry) * m_Entries.size()) + texts;
}
} // namespace ser230
