/*
 * Loads a 2.60 numeric input into the 2.70 record's blocks, leaving a gap in the input block where
 * the later layout has four more bytes, and hands the editor conversion to the condition-input
 * base. The option block must be read before the limits, because its limit bits are passed to the
 * limit reader.
 */
#include "Format260/Records/CNumInputFileRecord.h"

#include "Format260/Records/ActionBodies260.h"
#include "Records/ScreenObjects/NumInputRecord.h"

namespace ser260
{
namespace
{
// The input block is the later setting block without its four bytes from the decimal-point character.
constexpr UINT kBytesBeforeDecimalPoint = 16, kDecimalPointBytes = 4;
constexpr UINT kInputBlockSize = sizeof(NumInputBody) - kDecimalPointBytes;
} // namespace

void CNumInputFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.60 screen is never written
    ReadHeadAndComment(ar, m_Head);
    ar.ReadExact(&m_Offsets, sizeof m_Offsets);
    auto* body = reinterpret_cast<uint8_t*>(&m_Body);
    // Of the 24 stored bytes, 0 to 15 keep their offsets and the last 8 go to offsets 20 to 27;
    // one single read would put those 8 four bytes too low.
    ar.ReadExact(body, kBytesBeforeDecimalPoint);
    ar.ReadExact(body + kBytesBeforeDecimalPoint + kDecimalPointBytes, kInputBlockSize - kBytesBeforeDecimalPoint);
    m_Body.m_Levels = 0; // 2.60 keeps no levels
    ar.ReadExact(&m_KeypadPosition, sizeof m_KeypadPosition);
    ar.ReadExact(&m_Setting, sizeof m_Setting);
    ar.ReadExact(&m_InputAddress, sizeof m_InputAddress);
    ar.ReadExact(&m_SecondAddress, sizeof m_SecondAddress);
    ClearUnusedBytes(m_InputAddress);
    ClearUnusedBytes(m_SecondAddress);
    ReadFieldDesign(ar, m_Field);
    ar.ReadExact(&m_Options, sizeof m_Options);
    ReadLimitPair(ar, m_Options.m_LimitBits, m_UpperLimit, m_LowerLimit);
    ReadTrailingCondition(ar);
}

uint32_t CNumInputFileRecord::GetRecordSize() const
{
    // kInputBlockSize is used because sizeof m_Body would count four bytes that are not in the
    // file.
    return kPartHeadSize + sizeof m_Head + PaddedSize(m_ObjectComment) + sizeof m_Offsets + kInputBlockSize +
           sizeof m_KeypadPosition + sizeof m_Setting + sizeof m_InputAddress + sizeof m_SecondAddress +
           sizeof m_Field + 4u * (m_Field.m_CountB + m_Field.m_CountA) + sizeof m_Options + sizeof m_UpperLimit +
           sizeof m_LowerLimit + TrailingConditionSize();
}

void CNumInputFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    ConditionPartToEditor260(static_cast<NumInputRecord&>(editorRecord));
}
} // namespace ser260
