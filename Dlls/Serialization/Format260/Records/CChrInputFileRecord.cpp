#include "Format260/Records/CChrInputFileRecord.h"

#include <cstddef>

#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/ChrInputRecord.h"

namespace ser260
{
namespace
{
// The option bytes and the second address: the later address block up to its third address.
constexpr UINT kStoredAddressBytes = static_cast<UINT>(offsetof(ChrInputAddressBlock, m_ThirdAddress));
// The option bits 2.60 knows: the first two options and the part without an address.
constexpr uint8_t kStoredOptionBits = 0x07;
} // namespace

void CChrInputFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadHeadAndComment(ar, m_Head);
    ar.ReadExact(&m_Offsets, sizeof m_Offsets);
    ar.ReadExact(&m_Body, sizeof m_Body);
    ar.ReadExact(&m_Point, sizeof m_Point);
    ar.ReadExact(&m_Setting, sizeof m_Setting);
    ar.ReadExact(&m_InputAddress, sizeof m_InputAddress);
    ClearUnusedBytes(m_InputAddress);
    ar.ReadExact(&m_Colours, sizeof m_Colours);
    m_Colours.m_Levels = 0; // 2.60 keeps no levels
    ReadFieldDesign(ar, m_Field);
    m_Addresses = ChrInputAddressBlock();
    ar.ReadExact(&m_Addresses, kStoredAddressBytes);
    m_Addresses.m_OptionBits &= kStoredOptionBits;
    ClearUnusedBytes(m_Addresses.m_SecondAddress);
    ReadTrailingCondition(ar);
}

uint32_t CChrInputFileRecord::GetRecordSize() const
{
    return kPartHeadSize + sizeof m_Head + PaddedSize(m_ObjectComment) + sizeof m_Offsets + sizeof m_Body +
           sizeof m_Point + sizeof m_Setting + sizeof m_InputAddress + sizeof m_Colours + sizeof m_Field +
           4u * (m_Field.m_CountB + m_Field.m_CountA) + kStoredAddressBytes + TrailingConditionSize();
}

void CChrInputFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ConditionPartToEditor260(static_cast<ChrInputRecord&>(editorRecord));
}
} // namespace ser260
