/*
 * Reads a lamp block by block, reports its stored size and turns it into the editor's lamp. The
 * display mode m_DesignSource steers the later steps: in pictures both stored numbers go through
 * the renumbering list and into the cross references, otherwise a design is built from the two
 * lists and sent to the representation slot. The conversion writes into the editor record in
 * steps, and some of them read what an earlier step put there. A stored code without a match
 * leaves the editor's value as it was.
 */
#include "Format200/Records/CLampFileRecord.h"

#include "CCrossRefRegistry.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Format200/Records/ButtonConversion200.h"
#include "Format230/Records/CLampFileRecord.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTable.h"

namespace ser200
{
namespace
{
constexpr int32_t kDesignKind = 0;
constexpr int32_t kPictureKind = 1;
constexpr uint32_t kLampCommandMode = 1; // every converted lamp's, once the command step ran
constexpr uint32_t kAddressLampMode = 2;

struct LampModeRow
{
    uint8_t stored;
    uint32_t editor;
};
// Stored mode 1 becomes 0 and 3 becomes 2; a code that is not in the table, such as 2, changes
// nothing in the editor's lamp.
constexpr LampModeRow kLampModes[] = {{1, 0}, {3, kAddressLampMode}};
} // namespace

void CLampFileRecord::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        return; // a 2.00 screen is never written
    ReadHeader(ar);
    ar.ReadExact(&m_LampKind, sizeof m_LampKind);
    ReadComment(ar);
    // The block starts from its defaults, so a field that the read below does not fill cannot keep
    // a value from an earlier read.
    m_State = LampStateBlock();
    ser230::CLampFileRecord::ReadLampBlock(ar, m_State);
    // The lamp block has no address of its own here, so the one in the part header stands in for
    // it.
    m_State.m_StateRef = m_Header.m_Address;
    // The counts come from the lamp block just read, so the lists cannot be read before it.
    SerializeDesignLists(ar, m_State.m_CountA, m_State.m_CountB);
    ar.ReadExact(&m_Style, sizeof m_Style);
    ReadPaddedString(ar, m_Label1Text);
    ReadPaddedString(ar, m_Label2Text);
}

uint32_t CLampFileRecord::GetRecordSize() const
{
    // The terms follow the blocks of Serialize and must change with them. A design list entry
    // takes 4 bytes, so counts of 2 and 3 add 20.
    return kHeaderSize + sizeof m_LampKind + PaddedSize(m_ObjectComment) + ser230::CLampFileRecord::kLampBlockSize +
           4u * (m_State.m_CountA + m_State.m_CountB) + sizeof m_Style + PaddedSize(m_Label1Text) +
           PaddedSize(m_Label2Text);
}

void CLampFileRecord::ToEditorObject(ScreenObjectRecord& editorRecord)
{
    auto& lamp = static_cast<LampRecord&>(editorRecord);
    lamp.m_Comment = m_ObjectComment;
    lamp.m_OperationKind = -1;
    lamp.m_TypeCode = kKindCode;
    lamp.m_StartPoint = CPoint(m_Anchor[0], m_Anchor[1]);
    // The end point is the last dot inside the lamp: an anchor of 10 and a width of 100 give 109.
    lamp.m_EndPoint = CPoint(m_Anchor[0] + static_cast<int16_t>(m_State.m_Width) - 1,
                             m_Anchor[1] + static_cast<int16_t>(m_State.m_Height) - 1);
    for (const LampModeRow& row : kLampModes)
        if (row.stored == m_State.m_LampFlags)
            lamp.LampKind() = row.editor;
    lamp.LabelOptionFlag() = m_State.m_ThirdOption == 1 ? 1 : 0;
    DisplayToEditor(lamp);
    ButtonStyleToEditor(m_Style, lamp);
    lamp.FirstStateLabel() = m_Label1Text;
    lamp.SecondStateLabel() = m_Label2Text;
    // The lamp's own address is the command's: registered once, it serves both steps.
    const uint32_t address = RegisterTagRef(m_Header.m_Address);
    // This tests the mode now in the editor's lamp, so it has to follow the table lookup above.
    if (lamp.LampKind() == kAddressLampMode)
        lamp.MainAddressHandle() = address;
    CommandToEditor(m_Header.m_CommandModeFlag, address, lamp);
    lamp.ConditionKind() = kLampCommandMode;
}

// Plain: the lists' design, whose number (the first stored) is the one the editor keeps for both states
// of a lamp of a library design, and the one a save stores: the second stored number is a picture's and
// means nothing here. Pictures: both numbers converted.
void CLampFileRecord::DisplayToEditor(LampRecord& lamp) const
{
    int32_t& first = ButtonEditorFields::DesignA(lamp);
    int32_t& second = ButtonEditorFields::DesignB(lamp);
    if (m_State.m_DesignSource == kPlainDisplay)
    {
        lamp.DesignKind() = kDesignKind;
        first = second = FirstNumber();
    }
    else if (m_State.m_DesignSource == kPicturesDisplay)
    {
        lamp.DesignKind() = kPictureKind;
        first = PictureNumberToEditor(FirstNumber(), first, m_Pictures);
        second = PictureNumberToEditor(SecondNumber(), second, m_Pictures);
        return;
    }
    // Reached by each mode except pictures, which has returned above. The design is a local
    // object, so the pointer sent below is good only until this function returns.
    CByteTripleArrays design =
        DesignAttributesFromLists(m_State.m_CountA, m_State.m_CountB, static_cast<uint16_t>(FirstNumber()));
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DESIGN, reinterpret_cast<WPARAM>(&design),
               reinterpret_cast<LPARAM>(&lamp));
}

BOOL CLampFileRecord::AddCrossReferences(int unused, CCrossRefRegistry& registry)
{
    CCommandFileRecord<::CLampFileRecord>::AddCrossReferences(unused, registry);
    // Outside pictures the two numbers do not name pictures, so none is registered. The numbers go
    // in as stored, before any renumbering.
    if (m_State.m_DesignSource == kPicturesDisplay)
        for (const int16_t number : {FirstNumber(), SecondNumber()})
            registry.ForwardPictureReference({number, m_ObjectComment});
    return TRUE;
}
} // namespace ser200
