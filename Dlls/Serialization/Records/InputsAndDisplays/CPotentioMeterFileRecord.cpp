/*
 * Converts a potentiometer between the editor's record and the stored one, and moves the stored
 * one through an archive block by block. A save fills the blocks with FromEditorObject, which asks
 * the representation manager for the designs, and then writes them with Serialize; a load runs
 * Serialize first and ToEditorObject after it. Serialize and GetRecordSize describe the same
 * layout, so a change to one needs the same change in the other. The cross-reference and index
 * methods read the stored blocks rather than the editor's record, so the blocks must be filled
 * before they run.
 */
#include "Records/InputsAndDisplays/CPotentioMeterFileRecord.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "CCrossRefRegistry.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "FormatProfile.h"
#include "Records/PartBases/FixedBlockExchange.h"
#include "Records/PartBases/RecordColours.h"
#include "Records/ScreenObjects/DesignRectList.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/PartBases/SecurityGroupPair.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

using namespace FixedBlockExchange;

// One counter for all potentiometer records: AssignObjectNumber draws from it and
// ResetObjectNumbers sets it back to zero, so without a reset the next run of numbers continues
// the last one.
int32_t CPotentioMeterFileRecord::s_KindCounter = 0;

namespace
{
// The optional library block and the items of the design lists are not in this sum either;
// GetRecordSize adds them.
constexpr uint32_t kFixedSize = 175; // every block but the part header, the conditions and the texts
constexpr uint8_t kOptionA = 0x01;
constexpr uint8_t kOptionB = 0x02;
constexpr uint8_t kDataTypeBits = 0x0F;
constexpr int kUnsignedWordsType = 2;
constexpr int32_t kDesignFromLibrary = 0;

// The cast checks nothing, so the caller must pass a record that really is a PotentioMeterRecord.
// The result refers to the caller's own object, and a write through it changes the editor's record
// even though the parameter is const.
PotentioMeterRecord& AsPotentioMeter(const ScreenObjectRecord& editorRecord)
{
    return const_cast<PotentioMeterRecord&>(static_cast<const PotentioMeterRecord&>(editorRecord));
}

// A limit truncated towards zero and kept as the 32 bits the file holds, signed or unsigned.
int32_t StoredLimit(double value)
{
    // The range joins the lowest signed and the highest unsigned 32-bit value, because the data
    // type is not known here. -5.7 becomes -5, and 5000000000 becomes 4294967295.
    const double clamped = std::clamp(std::trunc(value), -2147483648.0, 4294967295.0);
    // Going through int64_t keeps the whole clamped range exact before it is cut to 32 bits: -1 is
    // kept as 0xFFFFFFFF, and 3000000000 as the bit pattern that reads as -1294967296 when signed.
    return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(clamped)));
}

// Undoes StoredLimit, which leaves no mark of the sign it was given, so the data type has to
// decide. The stored -1294967296 gives 3000000000 for kUnsignedWordsType and stays negative for
// the other types.
double LimitValue(int32_t stored, int dataType)
{
    return dataType == kUnsignedWordsType ? static_cast<double>(static_cast<uint32_t>(stored))
                                          : static_cast<double>(stored);
}

} // namespace

// Members are copied by hand, so a field added to the class must be added here too or a copy
// starts with its default value. The two texts are assigned in the body because they are not this
// class's own members.
CPotentioMeterFileRecord::CPotentioMeterFileRecord(const CPotentioMeterFileRecord& source)
    : CConditionPartFileRecord(source), m_Kind(source.m_Kind), m_Options(source.m_Options),
      m_LibraryGroups(source.m_LibraryGroups), m_Address(source.m_Address), m_Face(source.m_Face),
      m_Body(source.m_Body), m_BodyList1(source.m_BodyList1), m_BodyList2(source.m_BodyList2),
      m_Colours(source.m_Colours), m_Knobs(source.m_Knobs), m_DesignOffset(source.m_DesignOffset)
{
    m_ObjectName = source.m_ObjectName;
    m_ObjectComment = source.m_ObjectComment;
}

// Rounds the length up to a multiple of four and adds one, so at least one zero byte always ends
// the name. Lengths 0, 3, 4 and 5 take 1, 5, 5 and 9 bytes.
uint32_t CPotentioMeterFileRecord::StoredNameSize(const CString& name)
{
    const uint32_t length = static_cast<uint32_t>(name.GetLength());
    return (length + 3) / 4 * 4 + 1;
}

// Writes or reads the name in the form that StoredNameSize measures. No length is stored: a load
// finds the end by the first zero byte and works out from the characters read how much padding is
// left.
void CPotentioMeterFileRecord::SerializeName(CArchive& ar, CString& name)
{
    static const char kZeros[4] = {};
    if (ar.IsStoring())
    {
        const UINT length = static_cast<UINT>(name.GetLength());
        ar.Write(static_cast<LPCSTR>(name), length);
        // The difference runs from 1 (lengths 0, 4, 8) to 4 (lengths 1, 5, 9), so four zeros are
        // enough.
        ar.Write(kZeros, StoredNameSize(name) - length);
        return;
    }
    std::string text;
    for (char c = 0; ar.ReadExact(&c, 1), c != 0;)
        text += c;
    name = text.c_str();
    // The loop has already taken one zero, so only the rest of the padding is skipped. Five
    // characters leave 3 - (4 & 3) = 3 bytes, and 5 + 1 + 3 gives the 9 bytes written; four
    // characters leave none. An empty name is a single zero byte and needs its own case, since
    // size() - 1 would wrap.
    const uint32_t skipped = text.empty() ? 0 : 3 - ((text.size() - 1) & 3);
    char padding[4];
    ar.ReadExact(padding, skipped);
}

void CPotentioMeterFileRecord::Serialize(CArchive& ar)
{
    CConditionPartFileRecord::Serialize(ar);
    SerializeOperationCondition(ar);
    SerializeKindPart(ar, true);
}

// Both directions run through the same sequence, so the order of the lines is the file layout. A
// block that holds counts has to come before the lists it measures, because on a load the counts
// have only just been read.
void CPotentioMeterFileRecord::SerializeKindPart(CArchive& ar, bool secondListsZeroed)
{
    Exchange(ar, &m_Kind, sizeof m_Kind);
    // The comment is cleared before a load so that no text from an earlier use of the record
    // remains; SerializeName replaces the name by itself.
    if (!ar.IsStoring())
        m_ObjectComment.Empty();
    SerializeName(ar, m_ObjectName);
    ExchangePaddedString(ar, m_ObjectComment);
    Exchange(ar, &m_Options, sizeof m_Options);
    if (StoresLibraryBlock())
        Exchange(ar, m_LibraryGroups.data(), sizeof m_LibraryGroups);
    Exchange(ar, &m_Address, sizeof m_Address);
    Exchange(ar, &m_Face, sizeof m_Face);
    Exchange(ar, &m_Body, sizeof m_Body);
    // The counts come from m_Body, exchanged just above. The zeroing flag changes the content of
    // the second list and not its count, so its items still take up room in the file.
    m_BodyList1.Serialize(ar, m_Body.m_Count1);
    m_BodyList2.Serialize(ar, m_Body.m_Count2, secondListsZeroed);
    Exchange(ar, &m_Colours, sizeof m_Colours);
    for (PotentioKnobSet& knob : m_Knobs)
        knob.Serialize(ar, secondListsZeroed);
    Exchange(ar, m_DisplayConditionSize.data(), sizeof m_DisplayConditionSize);
    SerializeDisplayCondition(ar);
}

// Has to add up to the bytes that Serialize writes, so it tests the same StoresLibraryBlock and
// counts four bytes for each list item, the zeroed second lists included. Two body items and three
// knob items in all add 20 bytes.
uint32_t CPotentioMeterFileRecord::GetRecordSize() const
{
    uint32_t counts = m_Body.m_Count1 + m_Body.m_Count2;
    for (const PotentioKnobSet& knob : m_Knobs)
        counts += knob.m_Block.m_Count1 + knob.m_Block.m_Count2;
    return CConditionPartFileRecord::GetRecordSize() + StoredOperationConditionSize() + StoredDisplayConditionSize() +
           kFixedSize + StoredNameSize(m_ObjectName) + PaddedSize(m_ObjectComment) + 4 * counts +
           (StoresLibraryBlock() ? sizeof m_LibraryGroups : 0);
}

// Fills the stored blocks from the editor's record. The order matters in three places: the texts
// before the kind block's length, the body before the face and the knobs, and the display
// condition before its size.
void CPotentioMeterFileRecord::FromEditorObject(const ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::FromEditorObject(editorRecord);
    PotentioMeterRecord& meter = AsPotentioMeter(editorRecord);
    m_ObjectComment = meter.m_Comment;
    m_Kind.m_CommentFlag = meter.m_CommentFlag == 1 ? 1 : 0;
    // The length covers the kind block and both texts, so it is right only once the name and the
    // comment have their final values; the name is not set in this method and must be in place
    // after the base call.
    m_Kind.m_Head.m_Length =
        StoredBlockLength(sizeof m_Kind + StoredNameSize(m_ObjectName) + PaddedSize(m_ObjectComment));
    m_Kind.m_DesignNumber = static_cast<uint16_t>(meter.FirstDesignNumber());
    // Only a value of exactly 1 sets a bit. Option A alone gives 1, option B alone 2, both
    // together 3.
    m_Options.m_Flags = static_cast<uint8_t>((meter.OptionFlagA() == 1 ? kOptionA : 0) |
                                             (meter.OptionFlagB() == 1 ? kOptionB : 0));
    // the code replaces the low four bits; the high four stay as they are
    m_Options.m_DataTypeBits = static_cast<uint8_t>((m_Options.m_DataTypeBits & ~kDataTypeBits) |
                                                    (SubKindToBits(meter.DataType()) & kDataTypeBits));
    m_Options.m_Colour1 = ColourNumberOf(meter.PartColour());
    SetSecurityNumbers(meter.m_FirstUserGroup, meter.m_SecondUserGroup);
    // Fractions are lost here: a limit of 99.9 is stored as 99.
    m_Options.m_UpperLimit = StoredLimit(meter.UpperLimit());
    m_Options.m_LowerLimit = StoredLimit(meter.LowerLimit());
    m_Address = TagRefFromAddress(meter.AddressHandle());
    // the second list is stored as zeros whatever it holds
    m_DesignOffset = BodyFromEditor(*this, meter, m_Body, m_BodyList1, m_BodyList2, true);
    // The face and both knobs are placed relative to m_DesignOffset, which BodyFromEditor has just
    // returned; run earlier, they would use the offset of a previous conversion or zero.
    FaceFromEditor(meter);
    m_Colours.m_Colour2 = ColourNumberOf(meter.SecondColour());
    m_Knobs[0].FromEditor(*this, meter, m_DesignOffset, WM_REP_GET_ITEM_A1_RECT, WM_REP_GET_ITEM_A1_ATTRIBUTES);
    m_Knobs[1].FromEditor(*this, meter, m_DesignOffset, WM_REP_GET_ITEM_A0_RECT, WM_REP_GET_ITEM_A0_ATTRIBUTES);
    OperationConditionFromEditor(meter.m_Trigger);
    DisplayConditionFromEditor(meter.m_Trigger);
    // The size is taken after DisplayConditionFromEditor has built the condition, and it precedes
    // the condition in the file.
    m_DisplayConditionSize = {static_cast<uint16_t>(GetDisplayConditionSize()), 0};
}

// Asks the representation manager for the part's laid out area, moves it so that it counts from
// the body's offset, scales it and keeps it as 16-bit corners.
void CPotentioMeterFileRecord::FaceFromEditor(PartsRecord& part)
{
    int32_t face[4] = {};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN_ITEMS, reinterpret_cast<WPARAM>(&part),
               reinterpret_cast<LPARAM>(face));
    // The offset is taken off before the scaling, so both corners are scaled as distances from the
    // body. With an offset of 10, a left edge at 25 goes into the scaling as 15.
    std::array<int32_t, 2> topLeft = {face[0] - m_DesignOffset[0], face[1] - m_DesignOffset[1]};
    std::array<int32_t, 2> bottomRight = {face[2] - m_DesignOffset[0], face[3] - m_DesignOffset[1]};
    ScaleWhileConverting(topLeft);
    ScaleWhileConverting(bottomRight);
    m_Face = {static_cast<int16_t>(topLeft[0]), static_cast<int16_t>(topLeft[1]),
              static_cast<int16_t>(bottomRight[0]), static_cast<int16_t>(bottomRight[1])};
}

// Fills the editor's record from the stored blocks. The data type has to be set before the limits,
// and the rectangle and part colour are in place before the designs are sent to the representation
// manager.
void CPotentioMeterFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    CConditionPartFileRecord::ToEditorObject(editorRecord);
    PotentioMeterRecord& meter = AsPotentioMeter(editorRecord);
    meter.m_CommentFlag = m_Kind.m_CommentFlag == 1 ? 1 : 0;
    meter.m_TypeCode = kKindCode;
    meter.m_Comment = m_ObjectComment;
    meter.DesignKind() = kDesignFromLibrary;
    // The file holds one design number, so both of the editor's numbers receive it.
    meter.SecondDesignNumber() = meter.FirstDesignNumber() = m_Kind.m_DesignNumber;
    RectangleToEditor(meter);
    meter.OptionFlagA() = (m_Options.m_Flags & kOptionA) ? 1 : 0;
    meter.OptionFlagB() = (m_Options.m_Flags & kOptionB) ? 1 : 0;
    // The high four bits are masked off before the lookup. A negative answer means that the code
    // has no data type, and the editor's record then keeps the one it has.
    const int dataType = BitsToSubKind(m_Options.m_DataTypeBits & kDataTypeBits);
    if (dataType >= 0)
        meter.DataType() = dataType;
    meter.PartColour() = ColourValueOf(m_Options.m_Colour1, meter.PartColour());
    uint32_t groupA = 0, groupB = 0;
    GetSecurityNumbers(groupA, groupB);
    meter.m_FirstUserGroup = groupA;
    meter.m_SecondUserGroup = groupB;
    // Reads the type back from the editor's record rather than from the stored bits, so the limits
    // follow the type that is really in force, also when an unknown code left it unchanged.
    meter.UpperLimit() = LimitValue(m_Options.m_UpperLimit, meter.DataType());
    meter.SetLowerLimit(LimitValue(m_Options.m_LowerLimit, meter.DataType()));
    meter.AddressHandle() = RegisterTagRef(m_Address);
    DesignsToEditor(meter);
    OperationConditionToEditor(meter.m_Trigger);
    DisplayConditionToEditor(meter.m_Trigger);
}

// Builds the smallest rectangle around the body and both knobs. The file holds no such rectangle,
// only the anchor, the body's size and knob corners relative to the anchor.
void CPotentioMeterFileRecord::RectangleToEditor(PartsRecord& part) const
{
    const int32_t x = m_Anchor[0];
    const int32_t y = m_Anchor[1];
    int32_t left = x, top = y;
    // Edges are inclusive, hence the minus one: an anchor at 100 and a width of 40 end at 139. A
    // knob from -10 to 45 then widens the span to 90 to 145. The lower bound of 0 keeps a body
    // without width at the anchor 0 from ending at -1.
    int32_t right = std::max(0, x + m_Body.m_Width - 1);
    int32_t bottom = std::max(0, y + m_Body.m_Height - 1);
    for (const PotentioKnobSet& knob : m_Knobs)
    {
        left = std::min(left, x + knob.m_Block.m_Rect.m_Left);
        top = std::min(top, y + knob.m_Block.m_Rect.m_Top);
        right = std::max(right, x + knob.m_Block.m_Rect.m_Right);
        bottom = std::max(bottom, y + knob.m_Block.m_Rect.m_Bottom);
    }
    part.m_StartPoint = CPoint(left, top);
    part.m_EndPoint = CPoint(right, bottom);
}

// Hands the stored designs to the representation manager, the body first and then each knob. The
// structures are locals passed by address, so they last only for the duration of these calls.
void CPotentioMeterFileRecord::DesignsToEditor(PartsRecord& part)
{
    CByteTripleArrays body;
    body.m_FirstCount = m_Body.m_Count1;
    body.m_SecondCount = m_Body.m_Count2;
    body.m_FirstValue = m_Body.m_DesignValue;
    m_BodyList1.ToItems(body.m_FirstItems, m_Body.m_Count1);
    m_BodyList2.ToItems(body.m_SecondItems, m_Body.m_Count2);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_LAYER_DESIGN, reinterpret_cast<WPARAM>(&body),
               reinterpret_cast<LPARAM>(&part));
    // colour 2 is the potentiometer's second colour, its View page's third colour
    part.m_ThirdColour = ColourValueOf(m_Colours.m_Colour2, part.m_ThirdColour);
    // Knob 0 goes with the A1 messages and knob 1 with the A0 messages, the same pairing as in
    // FromEditorObject; swapping one side alone would exchange the knobs on a save and load.
    CByteTripleArrays knob1 = m_Knobs[0].Design();
    SendToSlot(SLOT_REPRESENTATION, WM_REP_SET_ITEM_A1_ATTRIBUTES, reinterpret_cast<WPARAM>(&knob1),
               reinterpret_cast<LPARAM>(&part));
    CByteTripleArrays knob2 = m_Knobs[1].Design();
    SendToSlot(SLOT_REPRESENTATION, WM_REP_SET_ITEM_A0_ATTRIBUTES, reinterpret_cast<WPARAM>(&knob2),
               reinterpret_cast<LPARAM>(&part));
}

// The number of words the value takes up follows from its data type. Cross references and used
// tags both ask here, so they cover the same range.
int CPotentioMeterFileRecord::AddressWords() const
{
    return WordCount(m_Options.m_DataTypeBits);
}

BOOL CPotentioMeterFileRecord::AddCrossReferences(int, CCrossRefRegistry& registry)
{
    ObjectListsRecord& summary = registry.m_ScreenSummary;
    ForwardAddress(registry, m_Address);
    ++summary.PotentioMeterCount();
    // The face is stored relative to the anchor, so the anchor is added to get the screen position
    // of its lower right corner.
    CheckTagRefLimits({m_Anchor[0] + m_Face.m_Right, m_Anchor[1] + m_Face.m_Bottom}, summary);
    if (m_Address.m_DeviceNumber == 0)
        CountMissingAddress(registry);
    else
    {
        // The same range is registered twice, once for each access kind. A device number of 0
        // means that no address is set, and it is counted as missing instead.
        CollectTagRefRange(m_Address, 1, registry, AddressWords());
        CollectTagRefRange(m_Address, 2, registry, AddressWords());
    }
    AddDisplayConditionCrossRefs(registry);
    AddOperationConditionCrossRefs(registry);
    AddDisplayConditionReference(registry);
    AddOperationConditionReference(registry);
    // Group A is in the low half and group B in the high half: 0x53 gives 3 and 5. A half of 0
    // means no group and is not forwarded.
    const uint8_t groups[2] = {static_cast<uint8_t>(m_Options.m_SecurityGroups & 0x0F),
                               static_cast<uint8_t>(m_Options.m_SecurityGroups >> 4)};
    for (uint8_t group : groups)
        if (group != 0)
            registry.ForwardSecurityReference({static_cast<int16_t>(group), CString(), m_ObjectName});
    return TRUE;
}

void CPotentioMeterFileRecord::CollectUsedTagRefs(CUsedTagSet& usedTags)
{
    AddUsedTagRef(m_Address, usedTags, 1, AddressWords());
    CollectDisplayConditionTags(usedTags);
    CollectOperationConditionTags(usedTags);
}

// The base class assigns its own number first; the number returned is the one within this kind,
// cut to the 16 bits the block holds.
int32_t CPotentioMeterFileRecord::AssignObjectNumber()
{
    CConditionPartFileRecord::AssignObjectNumber();
    m_Kind.m_Head.m_Number = static_cast<uint16_t>(NextCount(s_KindCounter));
    return m_Kind.m_Head.m_Number;
}

void CPotentioMeterFileRecord::ResetObjectNumbers()
{
    CConditionPartFileRecord::ResetObjectNumbers();
    s_KindCounter = 0;
}

void CPotentioMeterFileRecord::FillIndexEntry(ObjectIndexEntry& entry, uint32_t position)
{
    FillKindIndexEntry(entry, position, m_Kind.m_Head.m_Code, m_Kind.m_Head.m_Number, GetOperationConditionSize());
}

// Sends the body and the two knobs as absolute, inclusive rectangles, body first. They are
// computed from the stored blocks, so the record must already be filled; the editor's record is
// only passed along.
BOOL CPotentioMeterFileRecord::RegisterDesignRects(const ScreenObjectRecord& editorRecord)
{
    const int32_t x = m_Anchor[0];
    const int32_t y = m_Anchor[1];
    DesignRectList rects;
    DesignRectItem body;
    body.m_ElementNumber = m_Body.m_DesignValue;
    body.m_Left = x;
    body.m_Top = y;
    body.m_Right = x + m_Body.m_Width - 1;
    body.m_Bottom = y + m_Body.m_Height - 1;
    rects.m_Items.Add(body);
    for (const PotentioKnobSet& knob : m_Knobs)
    {
        DesignRectItem item;
        item.m_ElementNumber = knob.m_Block.m_FirstValue;
        item.m_Left = x + knob.m_Block.m_Rect.m_Left;
        item.m_Top = y + knob.m_Block.m_Rect.m_Top;
        item.m_Right = x + knob.m_Block.m_Rect.m_Right;
        item.m_Bottom = y + knob.m_Block.m_Rect.m_Bottom;
        rects.m_Items.Add(item);
    }
    return static_cast<BOOL>(SendToSlot(SLOT_REPRESENTATION, WM_REP_BUILD_LAYOUT_FROM_RECTS,
                                        reinterpret_cast<WPARAM>(&rects),
                                        reinterpret_cast<LPARAM>(&const_cast<ScreenObjectRecord&>(editorRecord))));
}

BOOL CPotentioMeterFileRecord::GetSecurityNumbers(uint32_t& first, uint32_t& second) const
{
    ReadSecurityGroupPair(KeepsLibraryGroupNumbers(), m_LibraryGroups, m_Options.m_SecurityGroups, first, second);
    return TRUE;
}

// Serialize and GetRecordSize both ask this one test, which keeps the size in step with the bytes
// written.
bool CPotentioMeterFileRecord::StoresLibraryBlock() const
{
    return KeepsLibraryGroupNumbers() && Profile().recordFields.securityLevels;
}

// In a format without security levels the call changes nothing, and the stored groups keep the
// values they had.
void CPotentioMeterFileRecord::SetSecurityNumbers(uint32_t first, uint32_t second)
{
    if (!Profile().recordFields.securityLevels)
        return;
    WriteSecurityGroupPair(KeepsLibraryGroupNumbers(), m_LibraryGroups, m_Options.m_SecurityGroups, first, second);
}
