// The selector switch between its stored blocks and the editor's record: the options, the body and
// lever designs as the representation manager lays them out, the positions with their texts, font,
// colours and addresses, the face rectangle and both conditions.
#include <algorithm>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "FormatProfile.h"
#include "Records/LampsAndSwitches/CSelectorSwitchFileRecord.h"
#include "Records/PartBases/RecordCodes.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/PartBases/RecordLabelSteps.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SerializerSeries.h"
#include "SlotTable.h"

namespace
{
constexpr uint8_t kLastMode = 6;
constexpr uint8_t kCommonFlagBit = 0x01;
constexpr int32_t kDesignFromLibrary = 0;
constexpr WPARAM kScaleMagnification = 0;
constexpr WPARAM kScaleTextSize = 1;
constexpr int kLargestMagnification = 8;
constexpr int kSmallestTextSize = 8;
constexpr int kLargestTextSize = 128;

// The editor's words of a selector switch that have no name of their own on the shared record.
struct SelectorFields
{
    // the switch's serial number, which the editor takes from the project's second counter
    static int32_t& Serial(SelectorSwitchRecord& r) { return reinterpret_cast<int32_t&>(r.m_ObjectSerial); }
    static uint8_t& TextSize(SelectorSwitchRecord& r) { return r.PartsRecord::m_TextSize; }
};

// The editor's accessors hand out writable references, so even the saving direction, which
// receives a const record, needs a non-const one. The type is not checked: the record must be a
// selector switch.
SelectorSwitchRecord& AsSelectorSwitch(const ScreenObjectRecord& editorRecord)
{
    return const_cast<SelectorSwitchRecord&>(static_cast<const SelectorSwitchRecord&>(editorRecord));
}

// The pair is scaled in place by the project manager. Both floats must be set before the call,
// even if only the first one matters to the caller.
void ScaleReal(WPARAM kind, float pair[2])
{
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCALE_REAL_FOR_CONVERSION, kind, reinterpret_cast<LPARAM>(pair));
}

} // namespace

// The steps depend on each other. The options come first because the stored mode decides which
// lever sets are filled; the body follows because it yields the design offset for the levers and
// the face, and the width from which the text positions are worked out.
void CSelectorSwitchFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    SelectorSwitchRecord& selector = AsSelectorSwitch(editorRecord);
    m_ObjectComment = selector.m_Comment;
    m_Kind.m_CommentFlag = selector.m_CommentFlag == 1 ? 1 : 0;
    // The length counts the padded name and comment as well as the block, so both strings must be
    // in place before this line. Changing either afterwards would leave the stored length wrong.
    m_Kind.m_Head.m_Length =
        StoredBlockLength(sizeof m_Kind + PaddedSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    m_Kind.m_NumberValue = static_cast<uint16_t>(selector.FirstDesignNumber());
    OptionsFromEditor(selector);
    m_DesignOffset = BodyFromEditor(*this, selector, m_Body, m_BodyList1, m_BodyList2,
                                    Profile().recordFields.selectorBodySecondItems);
    // Mode 1 fills the second set alone, mode 2 the first alone, and modes 0 and 3 to 6 fill both.
    // A set the mode does not use is left untouched here and keeps what it held.
    if (UsesLeverSet1())
        m_Levers[0].FromEditor(*this, selector, m_DesignOffset, WM_REP_GET_ITEM_A1_RECT,
                               WM_REP_GET_ITEM_A1_ATTRIBUTES);
    if (UsesLeverSet2())
        m_Levers[1].FromEditor(*this, selector, m_DesignOffset, WM_REP_GET_ITEM_A0_RECT,
                               WM_REP_GET_ITEM_A0_ATTRIBUTES);
    PositionsFromEditor(selector);
    FaceFromEditor(selector);
    m_Tail.m_BodyColour = ColourNumberOf(selector.SecondPartColour());
    m_Tail.m_AddressOption = selector.m_SelectionByte;
    OperationConditionFromEditor(selector.m_Trigger);
    DisplayConditionFromEditor(selector.m_Trigger);
    // The size is taken only after the display condition has been filled from the editor, since it
    // is that condition's size which is stored ahead of it.
    m_DisplayConditionSize = {static_cast<uint16_t>(GetDisplayConditionSize()), 0};
}

void CSelectorSwitchFileRecord::OptionsFromEditor(SelectorSwitchRecord& selector)
{
    // A mode above 6 is not taken over; the record keeps its earlier mode, and the lever and
    // position choices follow that one.
    if (selector.m_PositionMode <= kLastMode)
        m_Options.m_Mode = static_cast<uint8_t>(selector.m_PositionMode);
    m_Options.m_OptionFlag = selector.MessageTextFlag() == 1 ? 1 : 0;
    // Only the low 16 bits are stored. Values from -32768 to 32767 come back unchanged, because
    // the load extends the sign: -1 is stored as 0xFFFF and read as -1.
    m_Options.m_OptionValue = static_cast<uint16_t>(SelectorFields::Serial(selector));
    // Only bit 0 follows the editor; the other bits keep their stored values. Flags of 0x06 become
    // 0x07 with the editor's flag set and stay 0x06 without it.
    m_Options.m_Flags =
        static_cast<uint8_t>(selector.Row3255Flag() != 0 ? m_Options.m_Flags | kCommonFlagBit
                                                         : m_Options.m_Flags & ~kCommonFlagBit);
    SetSecurityNumbers(selector.m_FirstUserGroup, selector.m_SecondUserGroup);
}

void CSelectorSwitchFileRecord::PositionsFromEditor(SelectorSwitchRecord& selector)
{
    // The font must be worked out before the blocks are cleared below: when the font manager gives
    // no answer, the type already stored in the first block is used.
    const PositionFont font = FontFromEditor(selector);
    const int entries = std::min<int>(selector.m_Positions.GetSize(), selector.GetPositionCount());
    const int textNumberMode = static_cast<int>(selector.MessageTextFlag());
    m_Positions = {};
    // This matters for a block that no entry fills, such as the middle one of a two-position
    // switch; the loop below overwrites the alignment of the others with the font's bytes.
    if (Series().freshLabelScalesOne)
        for (SelectorPositionBlock& block : m_Positions)
            block.m_Alignment = {1, 1};
    m_PositionTexts = {};
    m_Addresses = {};
    for (int entry = 0; entry < entries; ++entry)
    {
        const StateTextRecord& position = selector.m_Positions[entry];
        // Blocks go by place, addresses by entry. With two entries, the second fills block 2, the
        // right-hand one, while its address goes to m_Addresses[1]. With three entries both
        // indexes are the same. PositionsToEditor relies on the same split.
        const int block = BlockOfEntry(entry, entries);
        PositionFromEditor(position, block, textNumberMode);
        m_Positions[block].m_FontSelector[1] = font.type;
        m_Positions[block].m_Code = font.code;
        m_Positions[block].m_Alignment = font.alignment;
        m_Addresses[entry] = TagRefFromAddress(position.m_Address);
    }
}

void CSelectorSwitchFileRecord::PositionFromEditor(const StateTextRecord& entry, int block,
                                                   int textNumberMode)
{
    SelectorPositionBlock& stored = m_Positions[block];
    stored.m_Index = static_cast<uint8_t>(block);
    stored.m_Colour = ColourNumberOf(entry.m_Colour);
    stored.m_TextNumber = static_cast<uint16_t>(entry.m_MessageNumber);
    const int width = m_Body.m_Width;
    // The left, middle and right text positions follow from the body's width: a width of 100 gives
    // 3, 49 and 96. The body must therefore have been filled already.
    const int textLefts[kPositions] = {3, (width - 1) / 2, width - 4};
    stored.m_TextLeft = static_cast<uint16_t>(textLefts[block]);
    // With texts given by number the stored text is empty and the text number alone names it. The
    // number itself is stored in both cases.
    m_PositionTexts[block] = textNumberMode == 1 ? CString() : entry.m_Text;
}

// The font manager names the stored font type of the editor's font; texts given by number take the
// type the project database names for them. A font sized in points stores its point size in the
// second code byte, every other font its two magnifications.
CSelectorSwitchFileRecord::PositionFont
CSelectorSwitchFileRecord::FontFromEditor(SelectorSwitchRecord& selector)
{
    PositionFont font;
    ScreenRecord request =
        PanelFontRequest::Make(PanelFontRequest::kOwnTexts, static_cast<int32_t>(selector.PanelFontNumber()),
                               static_cast<int32_t>(selector.FontSizeNumber()));
    // Two types are kept apart: this one, from the font manager, decides below between point size
    // and magnifications, while font.type is what gets stored and may be replaced by the project
    // database's answer.
    uint8_t managerType = m_Positions[0].m_FontSelector[1];
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_TYPE, 0, reinterpret_cast<LPARAM>(&request)) == 1)
        managerType = PanelFontRequest::ReadFontType(request);
    font.type = managerType;
    if (selector.MessageTextFlag() == 1)
    {
        int32_t value = 0;
        // Any value other than 0 selects type 1, and 0 selects type 2. Without an answer of 1 the
        // font manager's type stays.
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_TEXT_KIND, 0, reinterpret_cast<LPARAM>(&value)) == 1)
            font.type = value != 0 ? 1 : 2;
    }
    font.code = static_cast<uint8_t>(DecrementCode(static_cast<int>(selector.TextAttribute())));
    if (RecordLabelSteps::IsPointSizedFontKind(managerType, Series()))
    {
        float size[2] = {static_cast<float>(SelectorFields::TextSize(selector)), 0.0f};
        ScaleReal(kScaleTextSize, size);
        // The scaled size loses its fraction and is then held within 8 to 128: 12.7 is stored as
        // 12, 4 as 8 and 200 as 128. The limit comes after the scaling, so the stored value is
        // always in range.
        font.alignment = {0, static_cast<uint8_t>(
                                 std::clamp(static_cast<int>(size[0]), kSmallestTextSize, kLargestTextSize))};
        return font;
    }
    float codes[2] = {static_cast<float>(KeepListedCodeToModel(static_cast<int>(selector.HeightScale()))),
                      static_cast<float>(KeepListedCodeToModel(static_cast<int>(selector.WidthScale())))};
    ScaleReal(kScaleMagnification, codes);
    // The height goes into the first byte and the width into the second, each cut to a whole
    // number and limited to 0 to 8, so 10.5 becomes 8. FontToEditor reads them in the same order.
    font.alignment = {static_cast<uint8_t>(std::clamp(static_cast<int>(codes[0]), 0, kLargestMagnification)),
                      static_cast<uint8_t>(std::clamp(static_cast<int>(codes[1]), 0, kLargestMagnification))};
    return font;
}

// The face lies relative to the design offset; its corner and its size each follow a model conversion.
void CSelectorSwitchFileRecord::FaceFromEditor(SelectorSwitchRecord& selector)
{
    int32_t face[4] = {};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN_ITEMS, reinterpret_cast<WPARAM>(&selector),
               reinterpret_cast<LPARAM>(face));
    std::array<int32_t, 2> corner = {face[0] - m_DesignOffset[0], face[1] - m_DesignOffset[1]};
    // The right and bottom edges belong to the face, so this is the distance between edges, one
    // less than the size. The 1 is added after the conversion and is not scaled itself. Edges 110
    // and 189 with an offset of 100 give a left of 10 and, unscaled, a width of 79 + 1 = 80.
    std::array<int32_t, 2> size = {face[2] - face[0], face[3] - face[1]};
    ScaleWhileConverting(corner);
    ScaleWhileConverting(size);
    m_Tail.m_FaceLeft = static_cast<int16_t>(corner[0]);
    m_Tail.m_FaceTop = static_cast<int16_t>(corner[1]);
    m_Tail.m_FaceWidth = static_cast<int16_t>(size[0] + 1);
    m_Tail.m_FaceHeight = static_cast<int16_t>(size[1] + 1);
}

void CSelectorSwitchFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    SelectorSwitchRecord& selector = AsSelectorSwitch(editorRecord);
    selector.m_CommentFlag = m_Kind.m_CommentFlag == 1 ? 1 : 0;
    selector.m_TypeCode = kKindCode;
    selector.m_Comment = m_ObjectComment;
    selector.DesignKind() = kDesignFromLibrary;
    // The record stores a single design number, so both of the editor's numbers receive it.
    selector.SecondDesignNumber() = selector.FirstDesignNumber() = m_Kind.m_NumberValue;
    RectangleToEditor(selector);
    OptionsToEditor(selector);
    DesignsToEditor(selector);
    PositionsToEditor(selector);
    FontToEditor(selector);
    selector.SecondPartColour() = ColourValueOf(m_Tail.m_BodyColour, selector.SecondPartColour());
    selector.m_SelectionByte = m_Tail.m_AddressOption;
    OperationConditionToEditor(selector.m_Trigger);
    DisplayConditionToEditor(selector.m_Trigger);
}

// The part reaches over its body and every lever set in use; only the first set may lie left of or
// above the body.
void CSelectorSwitchFileRecord::RectangleToEditor(SelectorSwitchRecord& selector) const
{
    const int32_t x = m_Anchor[0];
    const int32_t y = m_Anchor[1];
    int32_t left = x, top = y;
    // Edges are inclusive and the lever rectangles count from the anchor. With the anchor at x =
    // 100 and a body 60 wide, right is 159; a first set reaching from -5 to 64 widens the part to
    // 95 to 164.
    int32_t right = x + m_Body.m_Width - 1;
    int32_t bottom = y + m_Body.m_Height - 1;
    for (int set = 0; set < 2; ++set)
    {
        if (set == 0 ? !UsesLeverSet1() : !UsesLeverSet2())
            continue;
        const PotentioRect& rect = m_Levers[set].m_Block.m_Rect;
        right = std::max(right, x + rect.m_Right);
        bottom = std::max(bottom, y + rect.m_Bottom);
        if (set == 0)
        {
            left = std::min(left, x + rect.m_Left);
            top = std::min(top, y + rect.m_Top);
        }
    }
    selector.m_StartPoint = CPoint(left, top);
    selector.m_EndPoint = CPoint(right, bottom);
}

void CSelectorSwitchFileRecord::OptionsToEditor(SelectorSwitchRecord& selector) const
{
    // A stored mode above 6 leaves the editor's mode as it is, just as saving ignores such a mode
    // of the editor.
    if (m_Options.m_Mode <= kLastMode)
        selector.m_PositionMode = m_Options.m_Mode;
    selector.MessageTextFlag() = m_Options.m_OptionFlag != 0 ? 1 : 0;
    SelectorFields::Serial(selector) = static_cast<int16_t>(m_Options.m_OptionValue);
    // Where the format stores only the front of the option block, the flags byte does not come
    // from the file, so the editor's flag is left alone.
    if (OptionBlockSize() == sizeof m_Options)
        selector.Row3255Flag() = (m_Options.m_Flags & kCommonFlagBit) ? 1 : 0;
    uint32_t groupA = 0, groupB = 0;
    GetSecurityNumbers(groupA, groupB);
    selector.m_FirstUserGroup = groupA;
    selector.m_SecondUserGroup = groupB;
}

CByteTripleArrays CSelectorSwitchFileRecord::BodyDesign() const
{
    CByteTripleArrays body;
    body.m_FirstCount = m_Body.m_Count1;
    body.m_SecondCount = m_Body.m_Count2;
    body.m_FirstValue = m_Body.m_DesignValue;
    // The counts go along with the lists, so the number of items handed over agrees with the
    // counts set above.
    m_BodyList1.ToItems(body.m_FirstItems, m_Body.m_Count1);
    m_BodyList2.ToItems(body.m_SecondItems, m_Body.m_Count2);
    return body;
}

void CSelectorSwitchFileRecord::DesignsToEditor(SelectorSwitchRecord& selector) const
{
    CByteTripleArrays body = BodyDesign();
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_LAYER_DESIGN, reinterpret_cast<WPARAM>(&body),
               reinterpret_cast<LPARAM>(&selector));
    // The order pairs set 0 with the A1 items and set 1 with the A0 items, as FromEditorObject
    // does when it asks for their rectangles and attributes. Swapping one side alone would
    // exchange the two levers on a load.
    const UINT messages[2] = {WM_REP_SET_ITEM_A1_ATTRIBUTES, WM_REP_SET_ITEM_A0_ATTRIBUTES};
    for (int set = 0; set < 2; ++set)
    {
        if (set == 0 ? !UsesLeverSet1() : !UsesLeverSet2())
            continue;
        CByteTripleArrays design = m_Levers[set].Design();
        SendToSlot(SLOT_REPRESENTATION, messages[set], reinterpret_cast<WPARAM>(&design),
                   reinterpret_cast<LPARAM>(&selector));
    }
}

void CSelectorSwitchFileRecord::PositionsToEditor(SelectorSwitchRecord& selector)
{
    // The count comes from the stored mode, and the editor's list is emptied and rebuilt to it, so
    // no entry from before the load remains.
    const int entries = SelectorSwitchRecord::PositionCountOf(m_Options.m_Mode);
    selector.m_Positions.RemoveAll();
    for (int entry = 0; entry < entries; ++entry)
    {
        const int block = BlockOfEntry(entry, entries);
        StateTextRecord position;
        position.m_Address = RegisterTagRef(m_Addresses[entry]);
        position.m_Text = m_PositionTexts[block];
        position.m_Colour = ColourValueOf(m_Positions[block].m_Colour, position.m_Colour);
        // Going through int16_t keeps a negative number intact: a stored 0xFFFF becomes
        // 0xFFFFFFFF, the editor's 32-bit form of -1, instead of 65535.
        position.m_MessageNumber = static_cast<uint32_t>(static_cast<int16_t>(m_Positions[block].m_TextNumber));
        selector.m_Positions.Add(position);
    }
}

// The first position's font bytes stand for the texts of every position.
void CSelectorSwitchFileRecord::FontToEditor(SelectorSwitchRecord& selector) const
{
    // Block 0 is filled for two and for three positions alike, and saving writes the same font
    // bytes into each block in use, so reading one block is enough.
    const SelectorPositionBlock& first = m_Positions[0];
    const uint8_t type = first.m_FontSelector[1];
    int32_t fontNumber = 0;
    // The editor's font number changes only when the font manager finds one for the stored type;
    // otherwise the earlier font stays.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_FIND_NUMBER_OF_TYPE, type,
                   reinterpret_cast<LPARAM>(&fontNumber)) == 1)
        selector.PanelFontNumber() = static_cast<uint32_t>(fontNumber);
    selector.TextAttribute() = static_cast<uint32_t>(IncrementCode(first.m_Code));
    // The second alignment byte has two meanings, a point size or the width's magnification, and
    // the font type decides which. Only the matching fields are written; the editor's other size
    // fields keep their values.
    if (RecordLabelSteps::IsPointSizedFontKind(type, Series()))
        SelectorFields::TextSize(selector) = first.m_Alignment[1];
    else
    {
        selector.HeightScale() = static_cast<uint32_t>(KeepListedCodeToRecord(first.m_Alignment[0]));
        selector.WidthScale() = static_cast<uint32_t>(KeepListedCodeToRecord(first.m_Alignment[1]));
    }
}
