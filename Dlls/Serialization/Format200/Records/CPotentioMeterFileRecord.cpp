/*
 * Loads a potentiometer with its three drawing layers and converts it to the editor's record.
 * Serialize reads the blocks in stream order, taking the length of each design list from the block
 * before it. ToEditorObject sets the plain fields first and then sends the layers to the
 * representation manager by message, along with the part they belong to. The layer rectangles
 * follow in a later step, OnObjectCreated.
 */
#include "Format200/Records/CPotentioMeterFileRecord.h"

#include "Records/ChartsAndGraphs/ChartDataCodes.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/StoredValueRule.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/SideFileRecords/PaddedText.h"

namespace ser200
{
namespace
{
// A layer's design as the representation manager takes it: its counts, design number and lists.
CByteTripleArrays LayerDesign(uint8_t firstCount, uint8_t secondCount, uint16_t designNumber,
                              const DesignItemList& firstList, const DesignItemList& secondList)
{
    CByteTripleArrays design;
    design.m_FirstCount = firstCount;
    design.m_SecondCount = secondCount;
    design.m_FirstValue = designNumber;
    // The lists do not carry their own length here, so the count passed must be the one stored in
    // the same layer's block.
    firstList.ToItems(design.m_FirstItems, firstCount);
    secondList.ToItems(design.m_SecondItems, secondCount);
    return design;
}

void SendLayer(PartsRecord& part, UINT message, CByteTripleArrays design)
{
    // The message carries a pointer to this function's own copy of the design, which is gone once
    // the function returns.
    SendToSlot(SLOT_REPRESENTATION, message, reinterpret_cast<WPARAM>(&design),
               reinterpret_cast<LPARAM>(&part));
}
} // namespace

void CPotentioMeterFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadHeader(ar);
    ar.ReadExact(&m_Head200, sizeof m_Head200);
    // The padding depends on where the comment starts, so the offset must match the bytes read so
    // far, and GetRecordSize must use the same one.
    ReadCommentAt(ar, kCommentOffset);
    ar.ReadExact(&m_Options, sizeof m_Options);
    ar.ReadExact(&m_Address, sizeof m_Address);
    ar.ReadExact(m_ReservedBlock.data(), static_cast<UINT>(m_ReservedBlock.size()));
    ar.ReadExact(&m_Body, sizeof m_Body);
    m_BodyList1.Serialize(ar, m_Body.m_Count1);
    m_BodyList2.Serialize(ar, m_Body.m_Count2);
    ar.ReadExact(&m_Colours, sizeof m_Colours);
    for (PotentioKnobSet& layer : m_Knobs)
    {
        layer.Serialize(ar);
        // Done after the layer is read, since the load would otherwise overwrite the corrected
        // left.
        layer.m_Block.m_Rect.m_Left = layer.m_Block.m_LeftAgain;
    }
}

uint32_t CPotentioMeterFileRecord::GetRecordSize() const
{
    return kHeaderSize + sizeof m_Head200 + PaddedText::StoredSizeAt(m_ObjectComment, kCommentOffset) +
           sizeof m_Options + sizeof m_Address + sizeof m_ReservedBlock + sizeof m_Body +
           4u * (m_Body.m_Count1 + m_Body.m_Count2) + sizeof m_Colours + m_Knobs[0].StoredSize() +
           m_Knobs[1].StoredSize();
}

void CPotentioMeterFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& meter = static_cast<PotentioMeterRecord&>(editorRecord);
    DataPartToEditor(meter);
    // A flag value other than 1 clears the comment flag.
    meter.m_CommentFlag = m_Head200.m_FlagValue == 1 ? 1 : 0;
    meter.m_TypeCode = kKindCode;
    // Both design numbers take the one stored knob number; a negative one is sign-extended, so -1
    // becomes 0xFFFFFFFF.
    meter.SecondDesignNumber() = meter.FirstDesignNumber() = static_cast<uint32_t>(m_Head200.m_KnobNumber);
    meter.DesignKind() = 0;
    RectangleToEditor(meter);
    meter.PartColour() = ColourValueOf(m_Options.m_Colour1, meter.PartColour());
    // A value above 1 leaves the editor's option as it was.
    if (m_Options.m_Flags <= 1)
        meter.OptionFlagA() = m_Options.m_Flags;
    // Must be set before the two limits, which are converted by the data type read back from the
    // meter. The current type goes in as the second argument.
    meter.DataType() = static_cast<int32_t>(
        ChartDataCodes::TypeOf(m_Options.m_DataTypeBits, static_cast<uint32_t>(meter.DataType())));
    meter.UpperLimit() =
        StoredValueRule::ToEditor(static_cast<uint32_t>(m_Options.m_UpperLimit), meter.DataType());
    meter.SetLowerLimit(
        StoredValueRule::ToEditor(static_cast<uint32_t>(m_Options.m_LowerLimit), meter.DataType()));
    meter.PartColour() = ColourValueOf(m_Options.m_Colour1, meter.PartColour());
    meter.AddressHandle() = RegisterTagRef(m_Address);
    meter.SecondColour() = ColourValueOf(m_Colours.m_Colour2, meter.SecondColour());
    LayersToEditor(meter);
}

// The first layer as the part's own design, the second and third as its two item layers.
void CPotentioMeterFileRecord::LayersToEditor(PartsRecord& part) const
{
    SendLayer(part, WM_REP_APPLY_LAYER_DESIGN,
              LayerDesign(m_Body.m_Count1, m_Body.m_Count2, m_Body.m_DesignValue, m_BodyList1, m_BodyList2));
    // Matched to m_Knobs by index: the first knob set goes out with the A1 message, the second
    // with A0. Another knob set would need its own entry here.
    const UINT layerMessages[] = {WM_REP_SET_ITEM_A1_ATTRIBUTES, WM_REP_SET_ITEM_A0_ATTRIBUTES};
    for (size_t i = 0; i < m_Knobs.size(); ++i)
    {
        const PotentioKnobSet& layer = m_Knobs[i];
        SendLayer(part, layerMessages[i],
                  LayerDesign(layer.m_Block.m_Count1, layer.m_Block.m_Count2, layer.m_Block.m_FirstValue,
                              layer.m_List1, layer.m_List2));
    }
}

BOOL CPotentioMeterFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    AddAddressUse(registry, m_Address);
    return TRUE;
}

BOOL CPotentioMeterFileRecord::OnObjectCreated(const ScreenObjectRecord& editorRecord)
{
    // The qualified name is needed: the 2.00 base overrides RegisterDesignRects to call
    // OnObjectCreated, so a plain call would recurse without end.
    return ::CPotentioMeterFileRecord::RegisterDesignRects(editorRecord);
}
} // namespace ser200
