// The State page's editors, by the column of the cell double-clicked, and its buttons: the state
// dialog (code 79), the look, the text, colours, pattern, flag and Windows font, insert and clear.
#include "ObjectPages/Lamp/CMultiStateLampStatePPage.h"

#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "TextInput/CTextInputReceiver.h"
#include "TextInput/CodexaLaunch.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogLibraryState.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/Lamp/LabelTextControls.h"
#include "ObjectPages/Lamp/LampStateFonts.h"
#include "ObjectPages/Lamp/StateDesignColours.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/FontRecord.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/PictureChoice.h"
#include "Records/Values/PatternChoice.h"
#include "SlotTable.h"

namespace
{
constexpr WPARAM kPictureCallerKind = 32;
constexpr int kOwnTextFonts = 2;
} // namespace

// Applies one edit to the row's state and, with the box checked, to the states below it up to the
// count: for row 3 of 5 StateOfRow gives m_states[2], and the loop adds m_states[3] and
// m_states[4]. The change can run many times, so it has to set captured values, not derive them
// from the state it is given. An edit of the default state in row 0 does not spread.
template <class Change> void CMultiStateLampStatePPage::ChangeState(int row, Change change)
{
    change(StateOfRow(row));
    if (row > 0 && Following())
        for (int i = row; i < Count(); ++i)
            change(m_states[static_cast<size_t>(i)]);
    RedrawFrom(row);
}

void CMultiStateLampStatePPage::OnDoubleClick()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    switch (m_grid.GetEditColumn())
    {
    case 0:
        EditState(row);
        break;
    case 1:
        ChooseLook(row);
        break;
    case 2:
        EditText(row);
        break;
    case 3:
    case 4:
    case 6:
        ChooseColour(row, m_grid.GetEditColumn());
        break;
    case 5:
        ChoosePattern(row);
        break;
    case 7:
        ToggleFlag(row);
        break;
    case 8:
        ChooseFont(row);
        break;
    default:
        break;
    }
}

// The state dialog edits the record's state at the row: the working state goes in first (a state
// row's copy inserted at its place, also past the end of a shorter list), and comes back after OK.
bool CMultiStateLampStatePPage::EditState(int row)
{
    if (row < 0)
        return false;
    MultiLampRecord& lamp = Lamp();
    if (row == 0)
        lamp.m_DefaultStateText = ToRecordState(m_default, false);
    else
        lamp.m_StateTexts.InsertAt(row - 1, ToRecordState(m_states[static_cast<size_t>(row - 1)], false));
    // The dialog finds its state by this index, 0 for the default state and n for list entry n -
    // 1, so it must match the place filled above.
    lamp.m_EditStateIndex = static_cast<uint32_t>(row);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_MULTI_STATE_LAMP_STATE, reinterpret_cast<LPARAM>(&lamp)) != IDOK)
        return false;
    SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW_FOR_GROUP, reinterpret_cast<WPARAM>(&lamp), 0);
    const LampStateRecord& edited = row == 0 ? lamp.m_DefaultStateText : lamp.m_StateTexts[row - 1];
    // A copy, so that the picture look is not written into the record's entry, which is still read
    // for the font below.
    LampStateRecord taken = edited;
    if (PictureView())
        GivePictureLook(taken);
    ChangeState(row, [&taken](LampStateRecord& state) { state = taken; });
    if (row == 0)
        m_defaultEdited = 1;
    // The mark is cleared once the font is taken over, so that a later edit does not take one over
    // again on the strength of it.
    if (lamp.m_FontTaken == 1)
    {
        m_currentFont = {edited.TextFont(), edited.m_FontValue1, edited.m_FontValue2};
        lamp.m_FontTaken = 0;
    }
    // The default state's name may have changed, and EnableStep decides by it whether Clear is
    // offered.
    if (row == 0)
        EnableStep();
    SelectionChanged();
    return true;
}

// Lets the user choose a picture or a design, depending on the view, and gives its number and name
// to the row through ChangeState. The picture chooser starts from m_currentDesign, so
// SelectionChanged must have set it for this row. After a cancel no state changes, but
// SelectionChanged still puts the selected row's look back into the record.
void CMultiStateLampStatePPage::ChooseLook(int row)
{
    MultiLampRecord& lamp = Lamp();
    bool chosen = false;
    if (PictureView())
    {
        PictureChoice choice;
        choice.m_PictureNumber = static_cast<int32_t>(m_currentDesign);
        if (SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHOOSE, kPictureCallerKind, reinterpret_cast<LPARAM>(&choice)) == 1)
        {
            m_currentDesign = static_cast<uint32_t>(choice.m_PictureNumber);
            lamp.FirstDesignNumber() = lamp.SecondDesignNumber() = m_currentDesign;
            m_currentName = choice.m_Text;
            chosen = true;
        }
    }
    else
    {
        PartRepresentationRecord request(lamp);
        SendToSlot(SLOT_REPRESENTATION, WM_REP_FILL_DESIGN_NAME, reinterpret_cast<WPARAM>(&request), 0);
        if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_DESIGN_CHOOSER, reinterpret_cast<LPARAM>(&request)) == IDOK)
        {
            m_currentDesign = request.m_DesignNumbers[0];
            lamp.FirstDesignNumber() = lamp.SecondDesignNumber() = m_currentDesign;
            m_currentName = request.m_DesignName;
            lamp.m_StartPoint = request.m_StartPoint;
            lamp.m_EndPoint = request.m_EndPoint;
            SendToSlot(SLOT_REPRESENTATION, WM_REP_REBUILD_PREVIEW_FOR_GROUP, reinterpret_cast<WPARAM>(&lamp), 0);
            chosen = true;
        }
    }
    if (chosen)
    {
        const uint32_t design = m_currentDesign;
        const CString name = m_currentName;
        ChangeState(row, [design, &name](LampStateRecord& state) {
            state.m_DesignNumber = design;
            state.m_Name = name;
        });
        if (row == 0)
            m_defaultEdited = 1;
    }
    SelectionChanged();
    if (row == 0)
        EnableStep();
    ::UpdateWindow(m_hWnd);
}

// Takes one of three ways: in message mode the user chooses a message and its text is copied into
// the state; with version 2 to 4 the whole state dialog opens; with 5 to 8 a separate text input
// is started, whose answer comes later as WM_COPYDATA. Any other version, such as the 0 that stays
// when the query is not answered, does nothing.
void CMultiStateLampStatePPage::EditText(int row)
{
    MultiLampRecord& lamp = Lamp();
    if (MessageMode())
    {
        int chosen = static_cast<int>(StateOfRow(row).m_MessageNumber);
        if (!MessagePreview::Choose(chosen))
            return;
        TextFontRecord message;
        LabelTextControls::FetchMessage(chosen, message);
        const uint32_t number = static_cast<uint32_t>(chosen);
        // Copied out before the message record is reset below.
        const CString text = message.m_Text;
        CPartsObjectPSheet::ResetTextFontRecord(message);
        ChangeState(row, [number, &text](LampStateRecord& state) {
            state.m_MessageNumber = number;
            state.m_Text = text;
        });
        return;
    }
    int32_t version = 0;
    SendToSlot(SLOT_HUB, WM_HUB_GET_OS_VERSION, 0, reinterpret_cast<LPARAM>(&version));
    if (version >= 2 && version <= 4)
    {
        EditState(row);
        return;
    }
    CPartsObjectPSheet* sheet = PartSheet();
    if (version < 5 || version > 8 || sheet == nullptr)
        return;
    const LampStateRecord& state = StateOfRow(row);
    sheet->m_ExchangeText = state.m_Text;
    // A Windows font belongs to the state, so the input gets that one; otherwise the font is
    // looked up by the lamp's font number and is the same for its states.
    if (LampStateFonts::IsWindowsFont(kOwnTextFonts, static_cast<int>(lamp.m_FontNumber)))
        sheet->m_ExchangeFont = state.TextFont();
    else
    {
        const int kind = 0;
        const int number = static_cast<int>(lamp.m_FontNumber);
        CPartsObjectPSheet::GetPanelFont(sheet->m_ExchangeFont, &kind, &number, 0);
    }
    StartCodexaInput(*sheet);
}

// Only the answer of this page's own launch is taken (the receiver checks the window, the kind and
// the length); it becomes the selected state's text.
LRESULT CMultiStateLampStatePPage::OnTextInputAnswer(const COPYDATASTRUCT* data)
{
    // The row is asked for when the answer arrives, and ChangeState reads the box at that moment
    // too. With no row selected 0 goes back; otherwise the result is 1, also when Take refuses the
    // data.
    const int row = SelectedRow();
    if (row < 0)
        return 0;
    CString text;
    if (!CTextInputReceiver::Take(m_hWnd, data, text))
        return 1;
    ChangeState(row, [&text](LampStateRecord& state) { state.m_Text = text; });
    return 1;
}

// A state drawn in a library design keeps only the colours and pattern its design's OFF shapes take:
// the others are not offered (0 colour 1, 1 colour 2, 2 the pattern).
bool CMultiStateLampStatePPage::KeepsInDesign(int row, size_t which)
{
    // In the picture view m_DesignNumber holds a picture number, so 0 is passed there instead of
    // having it looked up as a design.
    return StateDesignColours::Kept(DesignView() ? StateOfRow(row).m_DesignNumber : 0)[which];
}

void CMultiStateLampStatePPage::ChooseColour(int row, int column)
{
    // Column 6, colour 3, is open in any view. Columns 3 and 4 are closed in the picture view and
    // need a design that takes the colour: column 4 asks for index 1.
    if ((PictureView() || !KeepsInDesign(row, column == 3 ? 0 : 1)) && column != 6)
        return;
    LampStateRecord& state = StateOfRow(row);
    const uint32_t current = column == 3 ? state.m_Colour1 : column == 4 ? state.m_Colour2 : state.m_Colour3;
    // A local button lends its colour chooser; whatever GetColor returns afterwards is written,
    // even the starting colour, which with the box checked also reaches the following states.
    CColorButton button(current, 0);
    button.SetColor(current, FALSE);
    button.ChooseColor(0, 0, MessageMode() ? 1 : 0, 0);
    const uint32_t chosen = button.GetColor();
    ChangeState(row, [column, chosen](LampStateRecord& target) {
        (column == 3 ? target.m_Colour1 : column == 4 ? target.m_Colour2 : target.m_Colour3) = chosen;
    });
    SelectionChanged();
}

void CMultiStateLampStatePPage::ChoosePattern(int row)
{
    if (PictureView() || !KeepsInDesign(row, 2))
        return;
    PatternChoice choice;
    choice.m_PatternNumber = static_cast<int32_t>(StateOfRow(row).m_Pattern);
    choice.m_ShowFlag = 1;
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PATTERN_CHOOSER, reinterpret_cast<LPARAM>(&choice));
    // The choice is recognised by the flag in the record, not by the dialog's result.
    if (choice.m_ChosenFlag == 0)
        return;
    const uint32_t pattern = static_cast<uint32_t>(choice.m_PatternNumber);
    ChangeState(row, [pattern](LampStateRecord& state) { state.m_Pattern = pattern; });
    SelectionChanged();
}

void CMultiStateLampStatePPage::ToggleFlag(int row)
{
    if (row == 0)
        return;
    // Worked out once from the edited row and then set, not toggled state by state: flags 1, 0, 1
    // from this row down become 0, 0, 0 while the box is checked.
    const uint32_t flag = StateOfRow(row).m_StateFlag == 1 ? 0 : 1;
    ChangeState(row, [flag](LampStateRecord& state) { state.m_StateFlag = flag; });
}

void CMultiStateLampStatePPage::ChooseFont(int row)
{
    // Message texts and fonts other than Windows fonts have no font to choose per state.
    if (MessageMode() || !LampStateFonts::IsWindowsFont(kOwnTextFonts, static_cast<int>(Lamp().m_FontNumber)))
        return;
    const LampStateRecord& state = StateOfRow(row);
    FontRecord request;
    request.m_LogFont = state.TextFont();
    request.m_CharacterSpacing = static_cast<int32_t>(state.m_FontValue1);
    request.m_LineSpacing = static_cast<int32_t>(state.m_FontValue2);
    if (SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_WINDOWS_FONT, reinterpret_cast<LPARAM>(&request)) != IDOK)
        return;
    const LOGFONTA font = request.m_LogFont;
    const uint32_t value1 = static_cast<uint32_t>(request.m_CharacterSpacing);
    const uint32_t value2 = static_cast<uint32_t>(request.m_LineSpacing);
    ChangeState(row, [&font, value1, value2](LampStateRecord& target) {
        target.SetTextFont(font);
        target.m_FontValue1 = value1;
        target.m_FontValue2 = value2;
        // Both names are derived from the chosen font here, so that they agree with its weight,
        // italic and character set.
        target.m_StyleName = LampStateFonts::PageStyleText(font.lfWeight, font.lfItalic);
        target.m_ScriptName = LampStateFonts::ScriptText(font.lfCharSet);
    });
    m_currentFont = {font, value1, value2};
    HandOverCurrentFont();
}

// The edited state and the selected one's former look take two rows, the states below moving down
// one place: the edited state at the row and the old one after it, or (where the series inserts after
// the selected state) the other way round. A full table takes no insert, which would push its last
// state out. Without the series' rule an edit that reached the following states inserts nothing.
void CMultiStateLampStatePPage::InsertState()
{
    const int row = SelectedRow();
    if (row < 1 || Count() >= kMostStates)
        return;
    const size_t place = static_cast<size_t>(row - 1);
    // Saved before EditState overwrites the slot with the edited state.
    const LampStateRecord kept = m_states[place];
    const bool afterSelected = DialogLibraryState::Series().lampInsertAfterSelected;
    // EditState stands first so that the dialog runs whichever rule holds; after a cancel no state
    // moves.
    if (EditState(row) && (afterSelected || !Following()))
    {
        // Runs from the end so that no state is overwritten before it is copied. With A, B, C and
        // B edited to X, the loop gives A, X, X, C; putting B back yields A, X, B, C, or A, B, X,
        // C when inserting after the selected state.
        for (size_t i = kMostStates - 1; i > place; --i)
            m_states[i] = m_states[i - 1];
        m_states[afterSelected ? place : place + 1] = kept;
    }
    FillList();
    SelectRow(afterSelected ? row : row - 1);
    SelectionChanged();
    EnableStep();
}

void CMultiStateLampStatePPage::ClearState()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    if (row == 0)
    {
        // Clearing the default state also takes back the mark that it was edited.
        m_default = FreshState();
        m_default.m_Name = UiText(TXT_UI_MLAMP_DEFAULT_STATE_NAME);
        m_defaultEdited = 0;
    }
    else if (row == Count())
        m_states[static_cast<size_t>(row - 1)] = FreshState();
    else
        m_states[static_cast<size_t>(row - 1)] = m_states[static_cast<size_t>(row)];
    FillList();
    SelectRow(row == 0 ? 0 : row - 1);
    SelectionChanged();
    if (row == 0)
        EnableStep();
}
