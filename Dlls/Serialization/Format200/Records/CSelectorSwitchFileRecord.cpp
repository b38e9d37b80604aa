/*
 * Loads a 2.00 selector switch and rebuilds it as an editor object with a rectangle, designs and
 * two or three positions. Serialize must run first, because the position mode and list counts it
 * stores steer the size, the conversion and the cross references. The full 32-bit mode decides how
 * many addresses there are, while its low byte decides which state blocks count. Designs are not
 * copied into the editor object here but sent to the representation manager as messages.
 */
#include "Format200/Records/CSelectorSwitchFileRecord.h"

#include <algorithm>

#include "CCrossRefRegistry.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Format200/Records/RunningNumbers200.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

namespace ser200
{
namespace
{
// A stored mode above this leaves the editor's mode as it was.
constexpr uint32_t kHighestEditorMode = 6;
constexpr int32_t kDesignFromLibrary = 0;

// Both pointers travel as message parameters. The design tables are locals of DesignsToEditor, so
// they are valid only until that function returns; the const_cast is there because the parameter
// carries a plain address.
LRESULT AskRepresentation(UINT message, void* data, const ScreenObjectRecord& editorRecord)
{
    return SendToSlot(SLOT_REPRESENTATION, message, reinterpret_cast<WPARAM>(data),
                      reinterpret_cast<LPARAM>(&const_cast<ScreenObjectRecord&>(editorRecord)));
}
} // namespace

void CSelectorSwitchFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadKindLead(ar, m_Kind);
    ar.ReadExact(&m_PositionMode, sizeof m_PositionMode);
    // Kept before the state blocks are read, since the mode selects them. The two widths can
    // differ: m = 257 gives mode 1 here, yet it is above 2 and so still brings a third address.
    m_Options.m_Mode = static_cast<uint8_t>(m_PositionMode & 0xFF);
    ar.ReadExact(&m_Body, sizeof m_Body);
    // The list lengths come from the body block just read, so the block has to be read first.
    m_BodyList1.Serialize(ar, m_Body.m_Count1);
    m_BodyList2.Serialize(ar, m_Body.m_Count2);
    // Clears both sets, so a state block the mode does not read counts as zero offsets and empty
    // lists in the later conversion.
    m_Levers = {};
    ReadOlderLeverSets(ar);
    ReadLabelsAndAddresses(ar);
    ar.ReadExact(&m_Tail, sizeof m_Tail);
}

void CSelectorSwitchFileRecord::ReadLabelsAndAddresses(CArchive& ar)
{
    // All three labels are stored whatever the mode; only the number of addresses after them
    // varies.
    for (int index = 0; index < kPositions; ++index)
    {
        ar.ReadExact(&m_Labels[index], sizeof m_Labels[index]);
        ReadPaddedString(ar, m_PositionTexts[index]);
    }
    ReadOlderPositionAddresses(ar, AddressCount());
}

uint32_t CSelectorSwitchFileRecord::GetRecordSize() const
{
    // Each design list entry takes 4 bytes, so counts of 3 and 2 add 20. The sum has to follow
    // Serialize: a block added there needs its size here.
    uint32_t size = kHeaderSize + sizeof m_Kind + PaddedSize(m_ObjectComment) + sizeof m_PositionMode +
                    sizeof m_Body + 4u * (m_Body.m_Count1 + m_Body.m_Count2) + sizeof m_Tail;
    if (UsesLeverSet1())
        size += m_Levers[0].StoredSize();
    if (UsesLeverSet2())
        size += m_Levers[1].StoredSize();
    for (int index = 0; index < kPositions; ++index)
        size += sizeof(SelectorLabel200) + PaddedSize(m_PositionTexts[index]);
    return size + AddressCount() * (sizeof(SelectorAddressOption) + sizeof(UsedTagEntry));
}

void CSelectorSwitchFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    // The cast is unchecked, so the caller must pass the selector switch's own editor record.
    auto& selector = static_cast<SelectorSwitchRecord&>(editorRecord);
    DataPartToEditor(selector);
    selector.m_TypeCode = kKindCode;
    if (m_PositionMode <= kHighestEditorMode)
        selector.m_PositionMode = m_PositionMode;
    RectangleToEditor(selector);
    selector.m_ObjectSerial = NextRunningNumber(RunningNumber::SelectorObject);
    DesignsToEditor(selector);
    PositionsToEditor(selector);
    selector.SecondPartColour() = ColourValueOf(m_Tail.m_BodyColour, selector.SecondPartColour());
    MarkedAddressToEditor(selector, AddressCount());
}

// The switch's own rectangle (its right and bottom 0 where not positive) and the first state block's;
// for every mode but 1 the second state block's too, which counts with zero offsets when not read.
void CSelectorSwitchFileRecord::RectangleToEditor(SelectorSwitchRecord& selector) const
{
    const int32_t x = m_Anchor[0], y = m_Anchor[1];
    int32_t left = x, top = y;
    // The editor's corners are inclusive: x = 10 with width 100 gives right = 109. A sum below 0
    // becomes 0.
    int32_t right = std::max(x + m_Body.m_Width - 1, 0);
    int32_t bottom = std::max(y + m_Body.m_Height - 1, 0);
    const size_t states = m_Options.m_Mode == 1 ? 1 : 2;
    for (size_t state = 0; state < states; ++state)
    {
        const PotentioRect& rect = m_Levers[state].m_Block.m_Rect;
        // State rectangles are offsets from the anchor and can only widen the result: with x = 10,
        // a left offset of -5 moves left to 5, while an offset of 3 leaves it at 10.
        left = std::min(left, x + rect.m_Left);
        top = std::min(top, y + rect.m_Top);
        right = std::max(right, x + rect.m_Right);
        bottom = std::max(bottom, y + rect.m_Bottom);
    }
    selector.m_StartPoint = CPoint(left, top);
    selector.m_EndPoint = CPoint(right, bottom);
}

// The switch's lists as a layer design, the first state block's as item A1 and, unless m is 1, the
// second's as item A0 (empty lists when that block was not read).
void CSelectorSwitchFileRecord::DesignsToEditor(SelectorSwitchRecord& selector) const
{
    CByteTripleArrays body = BodyDesign();
    AskRepresentation(WM_REP_APPLY_LAYER_DESIGN, &body, selector);
    CByteTripleArrays first = m_Levers[0].Design();
    AskRepresentation(WM_REP_SET_ITEM_A1_ATTRIBUTES, &first, selector);
    if (m_Options.m_Mode == 1)
        return;
    CByteTripleArrays second = m_Levers[1].Design();
    AskRepresentation(WM_REP_SET_ITEM_A0_ATTRIBUTES, &second, selector);
}

// Two positions, three when m > 2, each with its address; the texts and colours come from the labels
// as the editor places them: of two positions the second takes the right-hand (third) label.
void CSelectorSwitchFileRecord::PositionsToEditor(SelectorSwitchRecord& selector)
{
    const int entries = static_cast<int>(AddressCount());
    selector.m_Positions.RemoveAll();
    for (int entry = 0; entry < entries; ++entry)
    {
        // With two positions entry 1 maps to label 2, and label 1 is read but not shown. With
        // three positions each entry takes the label of its own index.
        const int label = entries == 2 && entry == 1 ? 2 : entry;
        StateTextRecord position;
        position.m_Address = RegisterTagRef(m_Addresses[static_cast<size_t>(entry)]);
        position.m_Text = m_PositionTexts[static_cast<size_t>(label)];
        position.m_Colour = ColourValueOf(m_Labels[static_cast<size_t>(label)].m_Colour, position.m_Colour);
        selector.m_Positions.Add(position);
    }
    selector.DesignKind() = kDesignFromLibrary;
}

BOOL CSelectorSwitchFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    AddAddressUse(registry, m_Addresses[0]);
    registry.RaiseMinimum2(NextRunningNumber(RunningNumber::SelectorSecond));
    AddAddressUse(registry, m_Addresses[1]);
    if (HasThirdAddress())
        AddAddressUse(registry, m_Addresses[2]);
    return TRUE;
}

// The leading :: is needed, because the unqualified name means this class inside ser200.
BOOL CSelectorSwitchFileRecord::OnObjectCreated(const ScreenObjectRecord& editorRecord)
{
    return ::CSelectorSwitchFileRecord::RegisterDesignRects(editorRecord);
}
} // namespace ser200
