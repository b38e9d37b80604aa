/*
 * Reads a 2.60 numeric display into the 2.70 record's members and lets the 2.70 conversion fill
 * the editor object from them. Members that get no bytes from the file are reset along the way, so
 * they keep nothing from an earlier load.
 */
#include "Format260/Records/CNumDisplayFileRecord.h"

#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"

namespace ser260
{
void CNumDisplayFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadHeadAndComment(ar, m_Head);
    ar.ReadExact(&m_ValueAddress, sizeof m_ValueAddress);
    ClearUnusedBytes(m_ValueAddress);
    ar.ReadExact(m_KeptAddresses.data(), sizeof m_KeptAddresses);
    m_Reserved.fill(0);
    m_Format = NumDisplayFormatBlock();
    m_Format.m_DecimalPoint = 0; // 2.60 has no decimal-point character
    ar.ReadExact(&m_Body, sizeof m_Body);
    m_Body.m_Level = 0;
    // The limit bits come from the body block, so the body has to be read before the limits.
    ReadLimitPair(ar, m_Body.m_LimitBits, m_UpperLimit, m_LowerLimit);
    // The file holds the third address before the design block and the second one after the lists;
    // the reads must keep that order.
    ar.ReadExact(&m_ThirdAddress, sizeof m_ThirdAddress);
    ClearUnusedBytes(m_ThirdAddress);
    ReadFieldDesign(ar, m_Field);
    ar.ReadExact(&m_SecondAddress, sizeof m_SecondAddress);
    ClearUnusedBytes(m_SecondAddress);
    ar.ReadExact(&m_Colours, sizeof m_Colours);
}

uint32_t CNumDisplayFileRecord::GetRecordSize() const
{
    // m_Reserved and m_Format are left out because no bytes are read for them.
    return kPartHeadSize + sizeof m_Head + PaddedSize(m_ObjectComment) + sizeof m_ValueAddress +
           sizeof m_KeptAddresses + sizeof m_Body + sizeof m_UpperLimit + sizeof m_LowerLimit +
           sizeof m_ThirdAddress + sizeof m_Field + 4u * (m_Field.m_CountB + m_Field.m_CountA) +
           sizeof m_SecondAddress + sizeof m_Colours;
}

void CNumDisplayFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    PartToEditor260(static_cast<NumDisplayRecord&>(editorRecord), [this](NumDisplayRecord& display)
                    { ser270::CNumDisplayFileRecord::ToEditorObject(display); });
}
} // namespace ser260
