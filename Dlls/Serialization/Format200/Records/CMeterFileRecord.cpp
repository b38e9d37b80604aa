/*
 * Reads a meter through the later format's value block and converts it into the editor's meter,
 * whose design is requested last. The order of the conversion matters: the data type must be
 * settled before the two range ends, which are stored values read by that type. Mode and data type
 * start from what the editor record already holds, so an unusable mode leaves its old value in
 * place.
 */
#include "Format200/Records/CMeterFileRecord.h"

#include "Format230/Records/CMeterFileRecord.h"
#include "Records/ChartsAndGraphs/ChartDataCodes.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/StoredValueRule.h"
#include "Records/ScreenObjects/MeterRecord.h"
#include "Records/SideFileRecords/PaddedText.h"

namespace ser200
{
namespace
{
constexpr uint8_t kHighestMode = 3;
} // namespace

using namespace NumericEditorFields;

void CMeterFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadHeader(ar);
    ar.ReadExact(&m_Head, sizeof m_Head);
    // The comment starts at 33, which is not a multiple of four, so its padding is counted from
    // the record's start and not from the comment's own.
    ReadCommentAt(ar, kCommentOffset);
    ser230::ReadMeterValueBlock(ar, m_Body);
    ar.ReadExact(&m_ValueAddress, sizeof m_ValueAddress);
    ar.ReadExact(&m_TextArea, sizeof m_TextArea);
    ar.ReadExact(&m_Design, sizeof m_Design);
    // The list counted by m_CountB is stored first; the design request at the end of the
    // conversion passes the counts in the same order.
    SerializeDesignLists(ar, m_Design.m_CountB, m_Design.m_CountA);
}

uint32_t CMeterFileRecord::GetRecordSize() const
{
    constexpr uint32_t valueBlockSize = 12;
    // The comment's size has to be taken at its offset, as the read does, or the padding and with
    // it the whole size would differ.
    return kHeaderSize + sizeof m_Head + PaddedText::StoredSizeAt(m_ObjectComment, kCommentOffset) +
           valueBlockSize + sizeof m_ValueAddress + sizeof m_TextArea + sizeof m_Design +
           4u * (m_Design.m_CountB + m_Design.m_CountA);
}

void CMeterFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& meter = static_cast<MeterRecord&>(editorRecord);
    DataPartToEditor(meter);
    meter.m_TypeCode = kKindCode;
    DesignType(meter) = 0;
    // the first colour is converted and then replaced by the second
    PlateColour(meter) = ColourValueOf(m_Head.m_PlateColour, PlateColour(meter));
    // The result of the first conversion goes in here as the current colour, so the two lines
    // cannot change places.
    PlateColour(meter) = ColourValueOf(m_Body.m_PlateColour, PlateColour(meter));
    // Stored modes 1 to 3 become 0 to 2; the lower bound also keeps a stored 0 from wrapping round
    // in the unsigned subtraction.
    if (m_Body.m_MeterKind >= 1 && m_Body.m_MeterKind <= kHighestMode)
        meter.MeterKind() = m_Body.m_MeterKind - 1u;
    meter.DataKind() = ChartDataCodes::TypeOf(m_Body.m_DataType, meter.DataKind());
    // The type is read back from the editor's meter, so the range ends follow the type it really
    // ends up with.
    const int dataType = static_cast<int>(meter.DataKind());
    meter.SetScaleMinimum(StoredValueRule::ToEditor(m_Body.m_RangeMin, dataType));
    meter.ScaleMaximum() = StoredValueRule::ToEditor(m_Body.m_RangeMax, dataType);
    meter.m_ReferenceHandle = RegisterTagRef(m_ValueAddress);
    meter.SecondPartColour() = ColourValueOf(m_TextArea.m_AreaColour, meter.SecondPartColour());
    // Width and height count dots, so the last one is at anchor plus size less one: 20 and 50 give
    // 69.
    meter.m_EndPoint = CPoint(m_Anchor[0] + m_Design.m_Width - 1, m_Anchor[1] + m_Design.m_Height - 1);
    SendDesign(meter, static_cast<uint16_t>(m_Design.m_DesignWord), m_Design.m_CountB, m_Design.m_CountA);
}

BOOL CMeterFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    AddAddressUse(registry, m_ValueAddress);
    return TRUE;
}
} // namespace ser200
