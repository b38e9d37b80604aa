/*
 * Reads a lamp into the 2.60 record, whose blocks are longer than the stored ones. The address
 * block comes first and becomes the part's condition; the lamp block may then borrow that address.
 * Shortened blocks are set to defaults before the read, so the fields they lack have known values.
 * GetRecordSize adds up the stored lengths, not those of the 2.60 blocks.
 */
#include "Format230/Records/CLampFileRecord.h"

#include <cstddef>

#include "Format230/Records/BlockSpans230.h"
#include "Format260/Records/ActionBodies260.h"
#include "Records/PartBases/PartFamilyHeader.h"

namespace ser230
{
namespace
{
constexpr size_t kAddressAt = offsetof(LampStateBlock, m_StateRef);
constexpr size_t kSizeAt = offsetof(LampStateBlock, m_Width);
constexpr size_t kStoredLabelBytes = offsetof(LampLabelBlock, m_LabelValue1);
constexpr uint8_t kWordStateMode = 3;
} // namespace

void CLampFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.30 screen is never written
    PartFamilyHeader lead;
    ar.ReadExact(&lead, sizeof lead);
    m_PartHeader = lead;
    ReadAddressBlock(ar);
    m_ObjectName.Empty();
    ar.ReadExact(&m_Kind, sizeof m_Kind);
    ReadPaddedString(ar, m_ObjectComment);
    m_State = LampStateBlock();
    ReadLampBlock(ar, m_State);
    // The lamp block has no address of its own, so this needs ReadAddressBlock to have run. In
    // other modes the reference keeps its default.
    if (m_State.m_LampFlags == kWordStateMode)
        m_State.m_StateRef = m_Condition.m_Head.m_Address;
    SerializeDesignLists(ar, m_State.m_CountA, m_State.m_CountB);
    ar.ReadExact(&m_Colours, sizeof m_Colours);
    m_Label = LampLabelBlock();
    // Stops short of m_LabelValue1, so that field and those after it keep the defaults set just
    // above.
    ar.ReadExact(&m_Label, kStoredLabelBytes);
    m_Label.m_Security = 0;
    m_LabelFontValid = 0;
    m_Label1Text.Empty();
    m_Label2Text.Empty();
    ReadPaddedString(ar, m_Label1Text);
    ReadPaddedString(ar, m_Label2Text);
}

void CLampFileRecord::ReadLampBlock(CArchive& ar, LampStateBlock& block)
{
    // The second span starts right after the gap: 12 bytes from 0 and 12 from 20 make the 24 of
    // kLampBlockSize.
    ReadSpans(ar, block, {{0, kAddressAt}, {kSizeAt, sizeof(LampStateBlock) - kSizeAt}});
}

// The address block is a condition head whose kind is always the address condition.
void CLampFileRecord::ReadAddressBlock(CArchive& ar)
{
    ser260::ConditionHead260 head;
    ar.ReadExact(&head, sizeof head);
    ser260::ClearUnusedBytes(head.m_Address);
    // Overrides the stored kind before the head is copied, so IntoPart works from the address
    // condition.
    head.m_Kind = kAddressConditionKind;
    m_Condition.m_Head = head;
    m_Condition.m_Code.RemoveAll();
    m_Condition.m_TextCount = m_Condition.m_Value = 0;
    m_Condition.m_Text.Empty();
    m_Condition.IntoPart(*this);
}

uint32_t CLampFileRecord::GetRecordSize() const
{
    return sizeof(PartFamilyHeader) + sizeof(ser260::ConditionHead260) + sizeof m_Kind +
           PaddedSize(m_ObjectComment) + kLampBlockSize + 4u * (m_State.m_CountA + m_State.m_CountB) +
           sizeof m_Colours + static_cast<uint32_t>(kStoredLabelBytes) + PaddedSize(m_Label1Text) +
           PaddedSize(m_Label2Text);
}
} // namespace ser230
