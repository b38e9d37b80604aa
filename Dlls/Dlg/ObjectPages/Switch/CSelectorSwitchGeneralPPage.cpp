/*
 * Edits a selector switch's notches on working copies in m_notches, of which the first
 * m_notchCount are shown. OnInitDialog loads the copies from the record, the list actions change
 * them, FillList redraws the grid from them, and CommitToRecord rebuilds the record's positions.
 * The sheet holds whether notches show message numbers or label texts, so the mode is asked
 * through MessageMode each time. In a tag-name project the address text identifies a notch until
 * ResolveAddresses turns it into a handle; otherwise the handle does. The type, text source and
 * position choice can reach the record before the commit.
 */
#include "ObjectPages/Switch/CSelectorSwitchGeneralPPage.h"

#include <commctrl.h>

#include "Frame/AddressCheck.h"
#include "CustomControls/CColorButton.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "TextInput/CTextInputReceiver.h"
#include "TextInput/CodexaLaunch.h"
#include "Frame/ColumnWidths.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/DeviceManager/AddressTextRequest.h"
#include "Contracts/DeviceManager/DeviceManagerMessages.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/Lamp/LabelTextControls.h"
#include "MessageBox.h"
#include "ObjectPages/Display/MessagePreview.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"
#include "SlotTable.h"
#include "Frame/TagNameMode.h"
#include "Frame/SeriesRequests.h"

IMPLEMENT_DYNAMIC(CSelectorSwitchGeneralPPage, CPartGeneralPage)

namespace
{
// page list 1081 (places from 0): the Trigger condition (4) and Option (5) pages come back before the Comment page (3)
const std::vector<int> kDetailOnlyPlaces = {4, 5};
constexpr int kCommentPlace = 3;
constexpr int kNameLength = 20;
constexpr int kAddressKind = 4;
constexpr WPARAM kAddressHelpFromDialog = 35;
constexpr uint32_t kButtonFace = 0xC8D0D4; // the colour a text label keeps as "none" (stored as 0)
constexpr int kLabelFontKind = 0;
constexpr int kMinimumWidth = 10;
constexpr LPCSTR kWidthsKey = "SELECTOR_SWITCH_NOTCH";
constexpr int kColumnHeadings[] = {TXT_UI_SELSW_COLUMN_NOTCH, TXT_UI_OBJLIST_ADDRESS, TXT_UI_OBJLIST_TEXT,
                                   TXT_UI_SELSW_COLUMN_COLOUR};
constexpr int kColumnCount = 4;
// The index of a text is the notch type stored in m_PositionMode, so the order must not change.
constexpr int kTypeTexts[] = {TXT_UI_SELSW_TYPE_0, TXT_UI_SELSW_TYPE_1, TXT_UI_SELSW_TYPE_2, TXT_UI_SELSW_TYPE_3,
                              TXT_UI_SELSW_TYPE_4, TXT_UI_SELSW_TYPE_5, TXT_UI_SELSW_TYPE_6};
constexpr int kTypeCount = 7;
// The positions both notch counts share; the fourth is added to the list only while the type has
// three notches.
constexpr int kPositionTexts[] = {TXT_UI_SELSW_POSITION_1, TXT_UI_SELSW_POSITION_2, TXT_UI_SELSW_POSITION_3};
constexpr LPCSTR kAllDesigns =
    "2-notch No-return, 3-notch No-return, 3-notch R-return, 3-notch L-return, 3-notch Both-return";

// The designs the representation manager offers for a notch type.
LPCSTR DesignFilterOf(int type)
{
    // Types 1 and 2 have one design each. Other values, including the -1 of a list without a
    // selection, get the full list.
    if (type == 1)
        return "2-notch R-return";
    if (type == 2)
        return "2-notch L-return";
    return kAllDesigns;
}

int ComboCount(HWND page, int combo)
{
    return static_cast<int>(::SendDlgItemMessageA(page, combo, CB_GETCOUNT, 0, 0));
}

int ComboSelection(HWND page, int combo)
{
    // Gives CB_ERR (-1) when nothing is selected; callers that store the value test for it or cast
    // it knowingly.
    return static_cast<int>(::SendDlgItemMessageA(page, combo, CB_GETCURSEL, 0, 0));
}

void AddComboText(HWND page, int combo, int text)
{
    ::SendDlgItemMessageA(page, combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
}

CString Number(uint32_t value, LPCSTR format)
{
    CString text;
    text.Format(format, value);
    return text;
}
} // namespace

CSelectorSwitchGeneralPPage::CSelectorSwitchGeneralPPage(SelectorSwitchRecord* record)
    : CPartGeneralPage(IDD_SEVA_SELECTOR_SWITCH_GENERAL, record, kDetailOnlyPlaces, kCommentPlace),
      m_noAddress(UiText(TXT_UI_LAMP_STATE)), m_notchCaption(UiText(TXT_UI_SELSW_NOTCH))
{
}

CSelectorSwitchGeneralPPage::~CSelectorSwitchGeneralPPage()
{
    // The page owns this font: RenewLabelFont creates it, and replaces it only after deleting the
    // previous one.
    if (m_gridFont != nullptr)
        ::DeleteObject(m_gridFont);
}

SelectorSwitchRecord& CSelectorSwitchGeneralPPage::Switch() const
{
    return *static_cast<SelectorSwitchRecord*>(Record());
}

bool CSelectorSwitchGeneralPPage::MessageMode() const
{
    // Without a sheet the record decides, so in that case the record must not be null.
    return m_sheet != nullptr ? m_sheet->m_MessageSource == 1 : Switch().m_TextSource == 1;
}

void CSelectorSwitchGeneralPPage::SetMessageMode(int mode)
{
    // Without a sheet nothing is kept, and MessageMode goes on reading the record.
    if (m_sheet != nullptr)
        m_sheet->m_MessageSource = mode;
}

bool CSelectorSwitchGeneralPPage::HasAddress(const Notch& notch) const
{
    // In a tag-name project the text counts, because a name can be entered before its handle is
    // known.
    return m_tagNames ? !notch.addressText.IsEmpty() : notch.handle != 0;
}

BOOL CSelectorSwitchGeneralPPage::OnInitDialog()
{
    CPartGeneralPage::OnInitDialog();
    if (Record() == nullptr)
        return TRUE;
    SelectorSwitchRecord& selector = Switch();
    // Needed before the notches are loaded, since address texts are fetched in advance only for
    // tag names.
    m_tagNames = AddressCheck::IsTagNameProject();
    m_grid.SubclassWindow(::GetDlgItem(m_hWnd, IDC_SELSW_NOTCHES));
    BeginInit(kHelpContext, TXT_UI_KIND_TEXT_SELECTOR_SWITCH);
    ShowInitialView(selector.m_CommentFlag);
    ::SetDlgItemTextA(m_hWnd, IDC_SELSW_NAME, selector.m_KindName);
    ::SendDlgItemMessageA(m_hWnd, IDC_SELSW_NAME, EM_LIMITTEXT, kNameLength, 0);
    // FillTypeLists needs the count to decide on the fourth position, and SendDesignFilter reads
    // the type list, so these steps must keep their order.
    m_notchCount = NotchCountOf(selector.m_PositionMode);
    FillTypeLists();
    SendDesignFilter(0);
    SetUpGrid();
    // Set before the first MessageMode call, which reads the sheet's copy of the mode.
    SetMessageMode(selector.m_TextSource == 1 ? 1 : 0);
    if (!MessageMode())
        RenewLabelFont();
    GeneralPageSteps::Check(*this, IDC_SELSW_MESSAGE_MODE, MessageMode());
    // the record may hold fewer notches than its type shows: the missing ones start empty
    for (int i = 0; i < kNotches && i < selector.m_Positions.GetSize(); ++i)
    {
        const StateTextRecord& stored = selector.m_Positions[i];
        Notch& notch = m_notches[static_cast<size_t>(i)];
        // The address text starts empty and is filled below only for a tag-name project with a
        // handle, so a notch without an address stays recognisable by its empty text.
        notch = {stored.m_Address, stored.m_Text, stored.m_Colour, stored.m_MessageNumber, CString()};
        if (m_tagNames && notch.handle != 0)
            SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, notch.handle, reinterpret_cast<LPARAM>(&notch.addressText));
    }
    FillList();
    // The list was empty before FillList, so there was no selection to restore and the first row
    // is chosen explicitly.
    SelectRow(0);
    ApplyRowRule();
    return TRUE;
}

void CSelectorSwitchGeneralPPage::FillTypeLists()
{
    // A stored type outside 1 to 6 is shown as type 0.
    const uint32_t type = Switch().m_PositionMode;
    for (int text : kTypeTexts)
        AddComboText(m_hWnd, IDC_SELSW_TYPE, text);
    ::SendDlgItemMessageA(m_hWnd, IDC_SELSW_TYPE, CB_SETCURSEL, type >= 1 && type <= 6 ? type : 0, 0);
    for (int text : kPositionTexts)
        AddComboText(m_hWnd, IDC_SELSW_POSITION, text);
    if (m_notchCount == 3)
        AddComboText(m_hWnd, IDC_SELSW_POSITION, TXT_UI_SELSW_POSITION_4);
    ::SendDlgItemMessageA(m_hWnd, IDC_SELSW_POSITION, CB_SETCURSEL, Switch().m_SelectionByte, 0);
}

void CSelectorSwitchGeneralPPage::SendDesignFilter(int flag)
{
    // The filter follows the type shown in the list, which may differ from the record until the
    // page is left or committed.
    CString names = DesignFilterOf(ComboSelection(m_hWnd, IDC_SELSW_TYPE));
    SendToSlot(SLOT_REPRESENTATION, WM_REP_SELECT_DESIGN_GROUP, static_cast<WPARAM>(flag), reinterpret_cast<LPARAM>(&names));
}

void CSelectorSwitchGeneralPPage::SetUpGrid()
{
    // Loaded under the key SaveWidths writes. The result is indexed by column, so it has to hold
    // kColumnCount widths.
    const std::vector<int> widths = ColumnWidths::Load(kWidthsKey, kColumnCount, kMinimumWidth);
    for (int column = 0; column < kColumnCount; ++column)
        m_grid.InsertColumn(column, UiText(kColumnHeadings[column]), LVCFMT_LEFT, widths[static_cast<size_t>(column)]);
    m_grid.SetRowHeight(CListGridCtrl::WorkspaceRowHeight());
}

void CSelectorSwitchGeneralPPage::RenewLabelFont()
{
    const int kind = kLabelFontKind;
    const int number = static_cast<int>(Switch().m_FontNumber);
    // Fills m_labelFont, which FillList gives to the label cells, so the list has to be filled
    // again before a new font shows.
    CPartsObjectPSheet::GetPanelFont(m_labelFont, &kind, &number, 0);
    if (m_gridFont != nullptr)
        ::DeleteObject(m_gridFont);
    m_gridFont = ::CreateFontIndirectA(&m_labelFont);
}

// The selected row stays selected where the list still has it.
void CSelectorSwitchGeneralPPage::FillList()
{
    // Read before the rows are deleted, since the selection goes with them.
    const int selected = SelectedRow();
    m_grid.DeleteAllItems();
    for (int row = 0; row < m_notchCount; ++row)
    {
        const Notch& notch = m_notches[static_cast<size_t>(row)];
        m_grid.InsertItem(row, m_notchCaption + Number(static_cast<uint32_t>(row + 1), "%u"));
        CString address = m_noAddress;
        if (m_tagNames ? !notch.addressText.IsEmpty() : notch.handle != 0)
        {
            // A tag-name project shows the notch's own text; otherwise the device manager writes
            // the text of the handle over it.
            address = notch.addressText;
            if (!m_tagNames)
                SendToDeviceManager(WM_DM_GET_ADDRESS_TEXT, notch.handle, reinterpret_cast<LPARAM>(&address));
        }
        m_grid.SetItemText(row, 1, address);
        m_grid.SetItemText(row, 2, MessageMode() ? Number(notch.messageNumber, "%d")
                                                 : CPartsObjectPSheet::EscapeLineBreaks(notch.label));
        if (!MessageMode())
            m_grid.SetCellFont(m_labelFont, 2, row);
        m_grid.SetItemText(row, 3, ColourText(notch.colour));
    }
    // A selection beyond the new end moves to the last row: row 2 becomes row 1 when only two
    // notches remain. A missing selection stays -1, which SelectRow ignores.
    SelectRow(selected < m_notchCount ? selected : m_notchCount - 1);
}

// The colour as the colour buttons name it (its number in the project's colour table); a colour the
// table cannot name, and "no colour", keep the value itself.
CString CSelectorSwitchGeneralPPage::ColourText(uint32_t colour)
{
    TextItemRecord entry;
    // "No colour" is not sent to the database at all. A name is used only when the answer is 1 and
    // the text is not empty.
    if (colour != kNoColour &&
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_COLOUR_NAME, static_cast<WPARAM>(colour), reinterpret_cast<LPARAM>(&entry)) == 1 &&
        !entry.m_Text.IsEmpty())
        return entry.m_Text;
    return Number(colour, "%u");
}

int CSelectorSwitchGeneralPPage::SelectedRow() const
{
    // Gives -1 when no row is selected, which callers test before indexing m_notches.
    return m_grid.GetNextItem(-1, LVNI_SELECTED);
}

void CSelectorSwitchGeneralPPage::SelectRow(int row)
{
    // Rows out of range are ignored, so callers may pass -1 or a row the list no longer has.
    if (row < 0 || row >= m_grid.GetItemCount())
        return;
    m_grid.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_grid.EnsureVisible(row, FALSE);
}

// Only the first notch without an address may be chosen after the notches with one.
void CSelectorSwitchGeneralPPage::ApplyRowRule()
{
    const int selected = SelectedRow();
    if (selected < 0)
        return;
    // Looks upward for the nearest notch with an address and takes the row below it. With an
    // address only in row 0, a click on row 2 goes to row 1; with no address above, it goes to row
    // 0.
    int row = 0;
    for (int above = selected - 1; above >= 0; --above)
        if (HasAddress(m_notches[static_cast<size_t>(above)]))
        {
            row = above + 1;
            break;
        }
    if (row != selected)
        SelectRow(row);
    if (!HasAddress(m_notches[static_cast<size_t>(selected)]))
        GeneralPageSteps::Enable(*this, {IDC_SELSW_DELETE, IDC_SELSW_INSERT}, false);
    else
    {
        GeneralPageSteps::Enable(*this, {IDC_SELSW_EDIT, IDC_SELSW_INSERT, IDC_SELSW_DELETE}, true);
        // Inserting pushes the last shown notch out of the list, so it is offered only while that
        // notch has no address.
        if (HasAddress(m_notches[static_cast<size_t>(m_notchCount - 1)]))
            GeneralPageSteps::Enable(*this, {IDC_SELSW_INSERT}, false);
    }
}

void CSelectorSwitchGeneralPPage::ApplyTypeChange()
{
    // The notches themselves are not touched: after a change from three to two, the third stays in
    // m_notches and shows again when a three-notch type is chosen.
    m_notchCount = NotchCountOf(static_cast<uint32_t>(ComboSelection(m_hWnd, IDC_SELSW_TYPE)));
    const int positions = ComboCount(m_hWnd, IDC_SELSW_POSITION);
    if (m_notchCount == 3 && positions < 4)
        AddComboText(m_hWnd, IDC_SELSW_POSITION, TXT_UI_SELSW_POSITION_4);
    else if (m_notchCount == 2 && positions >= 4)
    {
        // Deleting the selected entry would leave the list without a selection, so position 4
        // falls back to the first. This sends no CBN_SELCHANGE; the record gets the new position
        // in CommitToRecord.
        if (ComboSelection(m_hWnd, IDC_SELSW_POSITION) == 3)
            ::SendDlgItemMessageA(m_hWnd, IDC_SELSW_POSITION, CB_SETCURSEL, 0, 0);
        ::SendDlgItemMessageA(m_hWnd, IDC_SELSW_POSITION, CB_DELETESTRING, 3, 0);
    }
    FillList();
    SelectRow(0);
    ApplyRowRule();
}

bool CSelectorSwitchGeneralPPage::OnControl(int id, int code)
{
    // The position choice is written to the record at once, unlike the notch edits, which wait in
    // m_notches for the commit.
    if (id == CPartsObjectPSheet::ID_EXTRA_BUTTON)
        ToggleView();
    else if (id == IDC_SELSW_TYPE && code == CBN_SELCHANGE)
        ApplyTypeChange();
    else if (id == IDC_SELSW_POSITION && code == CBN_SELCHANGE)
        Switch().m_SelectionByte = static_cast<uint8_t>(ComboSelection(m_hWnd, IDC_SELSW_POSITION));
    else if (id == IDC_SELSW_EDIT && code == BN_CLICKED)
        EditSelected();
    else if (id == IDC_SELSW_INSERT && code == BN_CLICKED)
        InsertNotch();
    else if (id == IDC_SELSW_DELETE && code == BN_CLICKED)
        DeleteNotch();
    else if (id == IDC_SELSW_MESSAGE_MODE && code == BN_CLICKED)
        OnMessageModeBox();
    else
        return false;
    return true;
}

BOOL CSelectorSwitchGeneralPPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (Record() != nullptr && header != nullptr && header->idFrom == IDC_SELSW_NOTCHES)
    {
        OnListNotice(header->code, header);
        if (pResult != nullptr)
            *pResult = 0;
        // Only the notices handled by OnListNotice are reported as processed; others from the list
        // still get a zero result.
        return header->code == NM_CLICK || header->code == NM_RCLICK || header->code == NM_DBLCLK ||
               header->code == LVN_KEYDOWN || header->code == LVN_BEGINDRAG || header->code == LVN_BEGINRDRAG;
    }
    return CPartGeneralPage::OnNotify(wParam, lParam, pResult);
}

void CSelectorSwitchGeneralPPage::OnListNotice(UINT code, const NMHDR* header)
{
    // A click or the start of a drag can select a row the address rule does not allow, so the rule
    // is applied after each.
    if (code == NM_CLICK || code == NM_RCLICK || code == LVN_BEGINDRAG || code == LVN_BEGINRDRAG)
        ApplyRowRule();
    else if (code == NM_DBLCLK)
        OnDoubleClick();
    else if (code == LVN_KEYDOWN)
    {
        const WORD key = reinterpret_cast<const NMLVKEYDOWN*>(header)->wVKey;
        const int row = SelectedRow();
        // The row is moved first so that ApplyRowRule judges the new selection. The first and last
        // rows stop the movement.
        if (key == VK_UP && row > 0)
            SelectRow(row - 1);
        else if (key == VK_DOWN && row >= 0 && row + 1 < m_grid.GetItemCount())
            SelectRow(row + 1);
        ApplyRowRule();
    }
}

void CSelectorSwitchGeneralPPage::OnDoubleClick()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    Notch& notch = m_notches[static_cast<size_t>(row)];
    // The clicked column decides what is edited. Column 0 returns directly because EditSelected
    // refills the list and moves the selection on, which the common ending would undo.
    switch (m_grid.GetEditColumn())
    {
    case 0:
        EditSelected();
        return;
    case 1:
        BrowseNotchAddress(notch);
        break;
    case 2:
        EditLabel(notch);
        break;
    case 3:
        ChooseColour(notch);
        break;
    default:
        return;
    }
    // Runs after a cancelled edit too, which simply redraws the unchanged values.
    FillList();
    SelectRow(row);
}

// Dialog 80 on a request filled from the notch; true after OK, the notch then taking its results.
bool CSelectorSwitchGeneralPPage::EditNotch(Notch& target)
{
    NotchRequestRecord request;
    request.m_AddressHandle = target.handle;
    request.m_Colour = target.colour;
    // The dialog gets only the value of the current mode, the message number or the label, and
    // only that one is taken back; the notch's other value stays as it was.
    request.m_MessageMode = MessageMode() ? 1 : 0;
    if (MessageMode())
        request.m_MessageNumber = target.messageNumber;
    else
        request.m_LabelText = target.label;
    request.m_LabelFont = m_labelFont;
    request.m_LabelFontNumber = Switch().m_FontNumber;
    if (m_tagNames)
        request.m_AddressText = target.addressText;
    LRESULT answer = 0;
    {
        // The mode object lives just for this block, so it covers the dialog run and nothing after
        // it.
        TagNameMode mode(m_tagNames);
        answer = SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_SELECTOR_SWITCH_NOTCH, reinterpret_cast<LPARAM>(&request));
    }
    // Nothing has been written to the notch yet, so a cancelled dialog leaves it unchanged.
    if (answer != IDOK)
        return false;
    if (MessageMode())
        target.messageNumber = request.m_MessageNumber;
    else
        target.label = request.m_LabelText;
    target.handle = request.m_AddressHandle;
    target.colour = request.m_Colour;
    target.addressText = request.m_AddressText;
    return true;
}

void CSelectorSwitchGeneralPPage::EditSelected()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    if (EditNotch(m_notches[static_cast<size_t>(row)]))
        FillList();
    GeneralPageSteps::Enable(*this, {IDC_SELSW_DELETE}, true);
    // Moves on to the next notch, also after a cancelled dialog, so that notches can be set one
    // after another; the last row stays selected.
    SelectRow(row + 1 < m_notchCount ? row + 1 : row);
}

void CSelectorSwitchGeneralPPage::InsertNotch()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // The dialog works on a copy that starts with the selected notch's values, so cancelling
    // leaves the list as it was.
    Notch edited = m_notches[static_cast<size_t>(row)];
    if (!EditNotch(edited))
        return;
    // Shifts from the end downward so that no notch is overwritten before it is copied. With three
    // notches and row 0 selected, 1 goes to 2 and 0 to 1, then the edited copy takes 0; the former
    // last notch drops out.
    for (int i = m_notchCount - 1; i > row; --i)
        m_notches[static_cast<size_t>(i)] = m_notches[static_cast<size_t>(i - 1)];
    m_notches[static_cast<size_t>(row)] = edited;
    FillList();
    SelectRow(row);
    GeneralPageSteps::Enable(*this, {IDC_SELSW_INSERT}, !HasAddress(m_notches[static_cast<size_t>(m_notchCount - 1)]));
}

void CSelectorSwitchGeneralPPage::DeleteNotch()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    // Closes the gap upward: deleting row 0 of three moves 1 to 0 and 2 to 1, and the last shown
    // notch starts afresh with colour 0.
    for (int i = row; i + 1 < m_notchCount; ++i)
        m_notches[static_cast<size_t>(i)] = m_notches[static_cast<size_t>(i + 1)];
    Notch& last = m_notches[static_cast<size_t>(m_notchCount - 1)];
    last = Notch();
    last.colour = 0;
    FillList();
    SelectRow(row);
    GeneralPageSteps::Enable(*this, {IDC_SELSW_INSERT}, true);
    // If the notch that moved up has an address, the row remains a valid selection and nothing
    // more is needed.
    if (HasAddress(m_notches[static_cast<size_t>(row)]))
        return;
    GeneralPageSteps::Enable(*this, {IDC_SELSW_DELETE, IDC_SELSW_INSERT}, false);
    // The row now has no address, so the addresses after it are cleared too, including those of
    // notches not shown. Labels, colours and message numbers stay.
    for (int i = row; i < kNotches; ++i)
    {
        m_notches[static_cast<size_t>(i)].handle = 0;
        m_notches[static_cast<size_t>(i)].addressText.Empty();
    }
}

void CSelectorSwitchGeneralPPage::OnMessageModeBox()
{
    const bool messages = GeneralPageSteps::IsChecked(*this, IDC_SELSW_MESSAGE_MODE);
    // Must come before FillList, which picks number or label by this mode.
    SetMessageMode(messages ? 1 : 0);
    // Goes over the hidden notches as well. Switching to messages gives each notch number 1, which
    // passes the zero test in OnApply; switching back empties the labels and turns the button-face
    // colour into 0.
    for (Notch& notch : m_notches)
        if (messages)
            notch.messageNumber = 1;
        else
        {
            notch.label.Empty();
            if (notch.colour == kButtonFace)
                notch.colour = 0;
        }
    FillList();
}

void CSelectorSwitchGeneralPPage::BrowseNotchAddress(Notch& notch)
{
    AddressTextRequest request;
    request.m_Usage = kAddressKind;
    request.m_TextKind = 1;
    // Tag names come from the notch; otherwise the text shown in the list's address column is
    // passed.
    request.m_AddressText = m_tagNames ? notch.addressText : m_grid.GetItemText(SelectedRow(), 1);
    LRESULT answer = 0;
    {
        TagNameMode mode(m_tagNames);
        answer = SendToDeviceManager(WM_DM_SHOW_ADDRESS_HELP, kAddressHelpFromDialog, reinterpret_cast<LPARAM>(&request));
    }
    // Any answer but 1 leaves the notch as it was.
    if (answer != 1)
        return;
    int32_t kind = 1;
    AskTagProtocolKind(kind);
    notch.addressText = request.m_AddressText;
    // The handle changes only when the sheet finds the name. In a tag-name project
    // ResolveAddresses looks the text up once more before the page is applied.
    AddressHandle handle = 0;
    if (m_sheet != nullptr && m_sheet->FindTagByName(kAddressKind, notch.addressText, &handle) == 1)
        notch.handle = handle;
}

void CSelectorSwitchGeneralPPage::EditLabel(Notch& notch)
{
    // There are three ways to edit: message mode picks a number, the old system opens the notch
    // dialog, and otherwise an external text input is started.
    if (MessageMode())
    {
        int number = static_cast<int>(notch.messageNumber);
        if (MessagePreview::Choose(number))
        {
            notch.messageNumber = static_cast<uint32_t>(number);
            TextFontRecord message;
            // The label takes the message's text only if the message could be fetched; the number
            // is kept either way.
            if (LabelTextControls::FetchMessage(number, message))
                notch.label = message.m_Text;
            CPartsObjectPSheet::ResetTextFontRecord(message);
        }
        return;
    }
    if (LabelTextControls::IsOldSystem())
    {
        EditNotch(notch);
        return;
    }
    if (m_sheet == nullptr)
        return;
    // Text and font travel through the sheet, so they must be set before the launch. The call
    // brings no result here: the new label arrives later as WM_COPYDATA and is handled in
    // OnTextInputAnswer.
    m_sheet->m_ExchangeText = notch.label;
    m_sheet->m_ExchangeFont = m_labelFont;
    StartCodexaInput(*m_sheet);
}

void CSelectorSwitchGeneralPPage::ChooseColour(Notch& notch)
{
    // The button is a temporary object used for its colour chooser, which starts from the notch's
    // colour.
    CColorButton button(notch.colour, 0);
    button.SetColor(notch.colour, FALSE);
    button.ChooseColor(0, 0, MessageMode() ? 1 : 0, 0);
    notch.colour = button.GetColor();
}

// Only the answer of this page's own launch is taken; it becomes the selected notch's label.
LRESULT CSelectorSwitchGeneralPPage::OnTextInputAnswer(const COPYDATASTRUCT* data)
{
    CString text;
    const int row = SelectedRow();
    // With no row selected the answer is not taken up at all. The result is 1 in either case.
    if (row < 0 || !CTextInputReceiver::Take(m_hWnd, data, text))
        return 1;
    m_notches[static_cast<size_t>(row)].label = text;
    FillList();
    SelectRow(row);
    return 1;
}

LRESULT CSelectorSwitchGeneralPPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // While there is a record, WM_COPYDATA goes only to this page's handler and does not reach the
    // base class.
    if (message == WM_COPYDATA && Record() != nullptr)
        return OnTextInputAnswer(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    return CPartGeneralPage::WindowProc(message, wParam, lParam);
}

BOOL CSelectorSwitchGeneralPPage::OnSetActive()
{
    // The font number is read from the record again, so a change made there while another page was
    // active shows in the labels.
    if (Record() != nullptr && !MessageMode())
    {
        RenewLabelFont();
        FillList();
    }
    RefreshExtraButton();
    return CPartGeneralPage::OnSetActive();
}

BOOL CSelectorSwitchGeneralPPage::OnKillActive()
{
    if (Record() == nullptr)
        return TRUE;
    SelectorSwitchRecord& selector = Switch();
    const int type = ComboSelection(m_hWnd, IDC_SELSW_TYPE);
    // The type and text source go to the record on leaving the page, so code reading the record
    // from another page finds the current choice. The design filter is sent again only when the
    // type really changed.
    if (type >= 0 && static_cast<uint32_t>(type) != selector.m_PositionMode)
    {
        selector.m_PositionMode = static_cast<uint32_t>(type);
        SendDesignFilter(1);
    }
    RefreshExtraButton();
    selector.m_TextSource = MessageMode() ? 1 : 0;
    return TRUE;
}

// Passed to ConfirmSimpleView as a callback; clears the trigger, option and user groups in the
// record.
void CSelectorSwitchGeneralPPage::ResetDetailSettings()
{
    SelectorSwitchRecord& selector = Switch();
    GeneralPageSteps::ResetDetailTrigger(selector.m_Trigger);
    selector.m_CheckOption = 0;
    selector.m_FirstUserGroup = 0;
    selector.m_SecondUserGroup = 0;
}

// With a tag-name protocol every shown notch's text is looked up again: a text the device manager no
// longer registers would otherwise keep a stale handle.
bool CSelectorSwitchGeneralPPage::ResolveAddresses()
{
    if (!m_tagNames)
        return true;
    // Stops at the first name that cannot be found, or at once without a sheet; handles already
    // renewed in earlier rows stay renewed.
    for (int row = 0; row < m_notchCount; ++row)
    {
        Notch& notch = m_notches[static_cast<size_t>(row)];
        AddressHandle handle = 0;
        if (m_sheet == nullptr || m_sheet->FindTagByName(kAddressKind, notch.addressText, &handle) != 1)
            return false;
        notch.handle = handle;
    }
    return true;
}

BOOL CSelectorSwitchGeneralPPage::OnApply()
{
    if (Record() == nullptr)
        return TRUE;
    if (!ConfirmSimpleView([this] { ResetDetailSettings(); }))
        return FALSE;
    // Brings this page to the front before the message, then selects the refused row. A row of -1
    // leaves the selection alone, for failures not tied to one row.
    auto refuse = [this](int message, UINT type, int row) {
        if (m_sheet != nullptr)
            m_sheet->SetActivePage(0);
        AfxShowMessageBox(m_hWnd, MessageText(message), nullptr, type, 0);
        if (row >= 0)
            SelectRow(row);
        // the notch list, where the refused notch is set
        m_grid.SetFocus();
        return FALSE;
    };
    // Missing addresses are reported first because this test can name the row; ResolveAddresses
    // answers only yes or no. Notches beyond the shown count are not examined.
    for (int row = 0; row < m_notchCount; ++row)
        if (!HasAddress(m_notches[static_cast<size_t>(row)]))
            return refuse(TXT_MSG_SELSW_NOTCH_ADDRESS_MISSING, MB_OK | MB_ICONSTOP, row);
    if (!ResolveAddresses())
        return refuse(TXT_MSG_SELSW_NOTCH_ADDRESS_MISSING, MB_OK | MB_ICONSTOP, -1);
    for (int row = 0; row < m_notchCount; ++row)
    {
        const Notch& notch = m_notches[static_cast<size_t>(row)];
        // A message number must not be 0. A missing colour matters only for label texts, so it is
        // not tested in message mode.
        if (MessageMode() && notch.messageNumber == 0)
            return refuse(TXT_MSG_MESSAGE_NUMBER_RANGE, MB_OK, row);
        if (!MessageMode() && notch.colour == kNoColour)
            return refuse(TXT_MSG_SELSW_NOTCH_COLOUR_MISSING, MB_OK, row);
    }
    return TRUE;
}

// Every shown notch keeps its place, also one without a handle.
void CSelectorSwitchGeneralPPage::CommitToRecord()
{
    if (Record() == nullptr)
        return;
    SelectorSwitchRecord& selector = Switch();
    selector.m_KindName = GeneralPageSteps::TextOf(*this, IDC_SELSW_NAME);
    const int type = ComboSelection(m_hWnd, IDC_SELSW_TYPE);
    if (type >= 0)
        selector.m_PositionMode = static_cast<uint32_t>(type);
    // Counted again from the stored type, so the number of positions written agrees with the type
    // in the record.
    m_notchCount = NotchCountOf(selector.m_PositionMode);
    selector.m_TextSource = MessageMode() ? 1 : 0;
    selector.m_Positions.RemoveAll();
    for (int row = 0; row < m_notchCount; ++row)
    {
        const Notch& notch = m_notches[static_cast<size_t>(row)];
        StateTextRecord stored;
        stored.m_Address = notch.handle;
        stored.m_Text = notch.label;
        // The button-face colour is stored as 0 only for label texts; in message mode the colour
        // is stored unchanged. The label is written in both modes, the message number only in
        // message mode.
        stored.m_Colour = !MessageMode() && notch.colour == kButtonFace ? 0 : notch.colour;
        stored.m_MessageNumber = MessageMode() ? notch.messageNumber : 0;
        selector.m_Positions.Add(stored);
    }
    selector.m_CommentFlag = IsDetail() ? 1 : 0;
    const int position = ComboSelection(m_hWnd, IDC_SELSW_POSITION);
    // A list without a selection is stored as the first position.
    selector.m_SelectionByte = static_cast<uint8_t>(position >= 0 ? position : 0);
}

void CSelectorSwitchGeneralPPage::SaveWidths()
{
    std::vector<int> widths;
    for (int column = 0; column < kColumnCount; ++column)
        widths.push_back(m_grid.GetColumnWidth(column));
    ColumnWidths::Save(kWidthsKey, widths);
}

void CSelectorSwitchGeneralPPage::OnOK()
{
    CommitToRecord();
    CPartGeneralPage::OnOK();
    // Without a record OnInitDialog returned before the grid was attached and given columns, so
    // there are no widths to save.
    if (Record() != nullptr)
        SaveWidths();
}

CPropertyPage* __cdecl CreateSelectorSwitchGeneralPage(void* record)
{
    // The caller must pass a SelectorSwitchRecord, since the cast from void* checks nothing. The
    // page is created with new and nothing here deletes it.
    return new CSelectorSwitchGeneralPPage(static_cast<SelectorSwitchRecord*>(record));
}
