// The arrangement and drawing-style commands of the screen view. Each hands a copy of the selection
// to the screen-object library in one request inside an undo entry; their update handlers ask the
// library what the selected objects carry. The colour commands start their dialog from the main
// frame's current colour and keep the chosen one there.
#include "CCmdUI.h"
#include "Contracts/DialogLibrary/ColourChoiceRecord.h"
#include "Contracts/DialogLibrary/PatternChoiceRecord.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/UndoRedoManager/UndoRedoManagerMessages.h"
#include "Frame/CSevaMainFrame.h"
#include "MessageParam.h"
#include "Screens/CScreenDocBase.h"
#include "Screens/CSevaScreenView.h"
#include "Screens/CommandRows.h"
#include "Screens/ScreenViewCommands.h"
#include "Screens/SelectionStyle.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
// A command of one library request on the selection, with no value of its own.
struct ArrangeRow
{
    UINT command;
    UINT request;
    uint32_t undo;
};
constexpr ArrangeRow kArrangeRows[] = {
    {CMD_ROTATE_MINUS_90, WM_SE_ROTATE_MINUS_90, UNDO_OP_ROTATE},
    {CMD_ROTATE_PLUS_90, WM_SE_ROTATE_PLUS_90, UNDO_OP_ROTATE},
    {CMD_FLIP_90, WM_SE_FLIP_90, UNDO_OP_FLIP},
    {CMD_FLIP_0, WM_SE_FLIP_0, UNDO_OP_FLIP},
    {CMD_ALIGN_LEFT, WM_SE_ALIGN_LEFT, UNDO_OP_ALIGN},
    {CMD_ALIGN_CENTER, WM_SE_ALIGN_CENTER, UNDO_OP_ALIGN},
    {CMD_ALIGN_RIGHT, WM_SE_ALIGN_RIGHT, UNDO_OP_ALIGN},
    {CMD_ALIGN_TOP, WM_SE_ALIGN_TOP, UNDO_OP_ALIGN},
    {CMD_ALIGN_MIDDLE, WM_SE_ALIGN_MIDDLE, UNDO_OP_ALIGN},
    {CMD_ALIGN_BOTTOM, WM_SE_ALIGN_BOTTOM, UNDO_OP_ALIGN},
    {CMD_SAME_WIDTH, WM_SE_SAME_WIDTH, UNDO_OP_SAME_SIZE},
    {CMD_SAME_HEIGHT, WM_SE_SAME_HEIGHT, UNDO_OP_SAME_SIZE},
    {CMD_DISTRIBUTE_HORIZONTALLY, WM_SE_DISTRIBUTE_HORIZONTALLY, UNDO_OP_DISTRIBUTE},
    {CMD_DISTRIBUTE_VERTICALLY, WM_SE_DISTRIBUTE_VERTICALLY, UNDO_OP_DISTRIBUTE},
};

// A command that gives the selection one value of a drawing property.
struct StyleRow
{
    UINT command;
    int property;
    int32_t value;
};
constexpr int kLineWidth = 12;
constexpr int kLineType = 13;
constexpr int kTextEffect = 17;
constexpr int kFillPattern = 11;
constexpr int kRotating = 72;
constexpr StyleRow kStyleRows[] = {
    {CMD_LINE_TYPE_1, kLineType, 1},     {CMD_LINE_TYPE_2, kLineType, 2},
    {CMD_LINE_TYPE_3, kLineType, 3},     {CMD_LINE_TYPE_5, kLineType, 5},
    {CMD_LINE_WIDTH_0, kLineWidth, 0},   {CMD_LINE_WIDTH_1, kLineWidth, 1},
    {CMD_LINE_WIDTH_2, kLineWidth, 2},   {CMD_LINE_WIDTH_3, kLineWidth, 3},
    {CMD_LINE_WIDTH_4, kLineWidth, 4},   {CMD_LINE_WIDTH_5, kLineWidth, 5},
    {CMD_TEXT_EFFECT_1, kTextEffect, 1}, {CMD_TEXT_EFFECT_2, kTextEffect, 2},
    {CMD_TEXT_EFFECT_3, kTextEffect, 3},
};

// A colour command: its property and the second option byte of its dialog.
struct ColourRow
{
    UINT command;
    int property;
    uint8_t secondOption;
};
constexpr ColourRow kColourRows[] = {
    {CMD_LINE_COLOUR, 9, 0},     {CMD_FILL_COLOUR, 10, 0},    {CMD_TEXT_COLOUR_14, 14, 0},
    {CMD_TEXT_COLOUR_15, 15, 1}, {CMD_TEXT_COLOUR_16, 16, 0},
};

// The set-style request of each property from 9 to 17.
constexpr UINT kSetStyleRequests[] = {WM_SE_SET_STYLE_9,  WM_SE_SET_STYLE_10, WM_SE_SET_STYLE_11,
                                      WM_SE_SET_STYLE_12, WM_SE_SET_STYLE_13, WM_SE_SET_STYLE_14,
                                      WM_SE_SET_STYLE_15, WM_SE_SET_STYLE_16, WM_SE_SET_STYLE_17};
constexpr int kFirstStyleProperty = 9;

UINT SetStyleRequest(int property)
{
    return kSetStyleRequests[property - kFirstStyleProperty];
}

// The main frame's current value of a property; 0 without a main frame.
int32_t CurrentDrawingValue(int property)
{
    CSevaMainFrame* frame = CSevaMainFrame::Current();
    return frame != nullptr ? frame->GetDrawingValue(property) : 0;
}

void StoreDrawingValue(int property, int32_t value)
{
    if (CSevaMainFrame* frame = CSevaMainFrame::Current())
        frame->SetDrawingValue(property, &value);
}

// The Shift key's state as the sizing requests take it: the high bit set while it is down.
WPARAM ShiftState()
{
    return static_cast<WPARAM>(static_cast<uint16_t>(::GetKeyState(VK_SHIFT)));
}

struct StyleState
{
    bool enabled;
    bool checked;
};

// Line types 3 and 5 only combine with the thinnest line width, the wider widths only with the other
// line types.
StyleState StyleCommandState(const StyleRow& row, const SelectionStyle& style, bool selected)
{
    int current = -1;
    bool enabled = false;
    if (row.property == kLineType)
    {
        current = selected && style.LineTypeApplies(row.value) != 0 ? style.Get(kLineType) : -1;
        const int width = style.Get(kLineWidth);
        const bool thinOnly = row.value == 3 || row.value == 5;
        enabled = current != -1 && !(thinOnly && width != 0 && width != -1);
    }
    else if (row.property == kLineWidth)
    {
        current = style.GetIfAny(kLineWidth);
        const int type = style.Get(kLineType);
        enabled = current != -1 && !(row.value != 0 && (type == 3 || type == 5 || type == -1));
    }
    else
    {
        current = style.GetIfAny(kTextEffect);
        enabled = current != -1;
    }
    return {enabled, current == row.value};
}
} // namespace

const CObjectGroupList* CSevaScreenView::SelectionOrNull()
{
    CScreenDocBase* document = GetScreenDocument();
    return document != nullptr ? &document->GetSelection() : nullptr;
}

// Nothing changes without a selection: an empty list is no change to record.
void CSevaScreenView::ApplyToSelection(UINT request, WPARAM wParam, uint32_t undo)
{
    CScreenDocBase* document = GetScreenDocument();
    if (document == nullptr || document->GetSelection().GetItemCount() == 0)
        return;
    ScreenObjectRecord packet;
    packet.m_Objects = document->GetSelection();
    // An entry the manager refused is not withdrawn: the newest would be another change's.
    const bool pushed = PushUndo(undo, packet) != 0;
    if (SendToSlot(SLOT_SCREEN_ENTITIES, request, wParam, Ptr(packet)) == 0 && pushed)
        DropNewestUndo(undo);
    Invalidate(TRUE);
    document->SetModifiedFlag(TRUE);
}

void CSevaScreenView::OnArrange(UINT commandId)
{
    const ArrangeRow* row = FindCommandRow(kArrangeRows, commandId);
    if (row == nullptr)
        return;
    const bool sizing = row->command == CMD_SAME_WIDTH || row->command == CMD_SAME_HEIGHT;
    ApplyToSelection(row->request, sizing ? ShiftState() : 0, row->undo);
}

void CSevaScreenView::OnUpdateRotate(CCmdUI* pCmdUI)
{
    const CObjectGroupList* selection = SelectionOrNull();
    pCmdUI->Enable(selection != nullptr && SelectionStyle(*selection).AnyHas(kRotating) == 1);
}

// Aligning and sizing alike need two objects, distributing three, and never one group as a whole.
void CSevaScreenView::OnUpdateAlign(CCmdUI* pCmdUI)
{
    CScreenDocBase* document = GetScreenDocument();
    const bool distribute =
        pCmdUI->m_nID == CMD_DISTRIBUTE_HORIZONTALLY || pCmdUI->m_nID == CMD_DISTRIBUTE_VERTICALLY;
    const int needed = distribute ? 3 : 2;
    pCmdUI->Enable(document != nullptr && document->GetSelection().GetObjectCount() >= needed &&
                   document->GetSelectionState() == 0);
}

void CSevaScreenView::OnStyle(UINT commandId)
{
    const StyleRow* row = FindCommandRow(kStyleRows, commandId);
    const CObjectGroupList* selection = SelectionOrNull();
    if (row == nullptr || selection == nullptr || selection->GetItemCount() == 0)
        return;
    int32_t value = row->value;
    ApplyToSelection(SetStyleRequest(row->property), reinterpret_cast<WPARAM>(&value), UNDO_OP_PROPERTIES);
}

void CSevaScreenView::OnUpdateStyle(CCmdUI* pCmdUI)
{
    const StyleRow* row = FindCommandRow(kStyleRows, pCmdUI->m_nID);
    const CObjectGroupList* selection = SelectionOrNull();
    if (row == nullptr || selection == nullptr)
    {
        pCmdUI->Enable(FALSE);
        return;
    }
    const StyleState state =
        StyleCommandState(*row, SelectionStyle(*selection), selection->GetItemCount() > 0);
    pCmdUI->Enable(state.enabled);
    pCmdUI->SetCheck(state.checked ? 1 : 0);
}

void CSevaScreenView::OnColour(UINT commandId)
{
    const ColourRow* row = FindCommandRow(kColourRows, commandId);
    if (row == nullptr)
        return;
    ColourChoiceRecord choice;
    choice.m_Colour = static_cast<uint32_t>(CurrentDrawingValue(row->property));
    choice.m_SecondOption = row->secondOption;
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_COLOUR_CHOICE, Ptr(choice)) != IDOK)
        return;
    auto chosen = static_cast<int32_t>(choice.m_Colour);
    if (chosen == CurrentDrawingValue(row->property))
        return;
    StoreDrawingValue(row->property, chosen);
    ApplyToSelection(SetStyleRequest(row->property), reinterpret_cast<WPARAM>(&chosen), UNDO_OP_PROPERTIES);
}

// The main frame's colour follows a common colour of the selection, so that the next dialog starts
// from it; a mixed selection (-1) leaves it.
void CSevaScreenView::OnUpdateColour(CCmdUI* pCmdUI)
{
    const ColourRow* row = FindCommandRow(kColourRows, pCmdUI->m_nID);
    const CObjectGroupList* selection = SelectionOrNull();
    if (row == nullptr || selection == nullptr)
    {
        pCmdUI->Enable(FALSE);
        return;
    }
    const SelectionStyle style(*selection);
    const int has = style.Has(row->property);
    if (has != 0)
    {
        const int common = style.Get(row->property);
        if (common != -1 && common != CurrentDrawingValue(row->property))
            StoreDrawingValue(row->property, common);
    }
    pCmdUI->Enable(has == 1);
}

void CSevaScreenView::OnFillPattern()
{
    const CObjectGroupList* selection = SelectionOrNull();
    if (selection == nullptr)
        return;
    PatternChoice choice;
    const int before = SelectionStyle(*selection).Get(kFillPattern);
    choice.m_PatternNumber = before;
    // The chooser closes itself on a pick, so it answers IDCANCEL and tells the pick by its flag.
    const LRESULT answer =
        SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PATTERN_CHOOSER, Ptr(choice));
    if ((answer != IDOK && choice.m_ChosenFlag != 1) || choice.m_PatternNumber == before)
        return;
    int32_t pattern = choice.m_PatternNumber;
    ApplyToSelection(WM_SE_SET_STYLE_11, reinterpret_cast<WPARAM>(&pattern), UNDO_OP_PROPERTIES);
}

void CSevaScreenView::OnUpdateFillPattern(CCmdUI* pCmdUI)
{
    const CObjectGroupList* selection = SelectionOrNull();
    pCmdUI->Enable(selection != nullptr && SelectionStyle(*selection).GetIfAny(kFillPattern) != -1);
}
