/*
 * Edits a single line record: two end points, width, dash style, colour and one option. Width,
 * dash, colour and option are kept in members while the dialog is open, whereas the coordinates
 * live only in their edits until they are written. OnOK and OnApply both call CheckCoordinates and
 * then WriteBack, so the record changes only after all four coordinates have passed. Small tables
 * tie each control to its value, and the loops over them fill, check and store in the same order.
 */
#include "Figures/CLinePropertiesDlg.h"

#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Module.h"
#include "SlotTable.h"

namespace
{
constexpr DWORD kLinePropertiesHelp = 0x30069;

// The width buttons and the dash buttons, each with its value and picture.
struct StyleButton
{
    int id;
    int32_t value;
    int icon;
};
// OnCommand recognises these buttons by the id range from IDC_LINE_WIDTH_1 to IDC_LINE_WIDTH_5, so
// all four ids must lie within it. The value is looked up here, because the widths skip 4.
constexpr StyleButton kWidthButtons[] = {{IDC_LINE_WIDTH_1, 1, IDI_SEVA_LINE_WIDTH_1},
                                         {IDC_LINE_WIDTH_2, 2, IDI_SEVA_LINE_WIDTH_2},
                                         {IDC_LINE_WIDTH_3, 3, IDI_SEVA_LINE_WIDTH_3},
                                         {IDC_LINE_WIDTH_5, 5, IDI_SEVA_LINE_WIDTH_5}};
// Unlike the widths, ChooseDash computes the value as the id's distance from IDC_LINE_DASH_0, so
// ids and values must rise together.
constexpr StyleButton kDashButtons[] = {{IDC_LINE_DASH_0, 0, IDI_SEVA_LINE_DASH_0},     {IDC_LINE_DASH_0 + 1, 1, IDI_SEVA_LINE_DASH_1},
                                        {IDC_LINE_DASH_0 + 2, 2, IDI_SEVA_LINE_DASH_2}, {IDC_LINE_DASH_0 + 3, 3, IDI_SEVA_LINE_DASH_3},
                                        {IDC_LINE_DASH_0 + 4, 4, IDI_SEVA_LINE_DASH_4}, {IDC_LINE_DASH_5, 5, IDI_SEVA_LINE_DASH_5}};

// Widths that are drawn only solid; ChooseWidth and ApplyEnablingRules both rely on this test.
bool IsWide(int32_t width)
{
    return width == 3 || width == 5;
}

// The coordinate edits in the order they are checked, with their spins and whether they are x values.
struct CoordinateEdit
{
    int edit;
    int spin;
    bool horizontal;
};
// The order decides which empty edit is reported first: start x, start y, end x, end y.
constexpr CoordinateEdit kCoordinates[] = {{IDC_LINE_START_X, IDC_LINE_START_X_SPIN, true},
                                           {IDC_LINE_START_Y, IDC_LINE_START_Y_SPIN, false},
                                           {IDC_LINE_END_X, IDC_LINE_END_X_SPIN, true},
                                           {IDC_LINE_END_Y, IDC_LINE_END_Y_SPIN, false}};

// Returns a reference into the record, so the same lookup serves for reading the old value and for
// storing the new one. Any id other than the first three gives the end point's y.
LONG& CoordinateOf(ColouredFigureRecord& record, int edit)
{
    switch (edit)
    {
    case IDC_LINE_START_X:
        return record.m_StartPoint.x;
    case IDC_LINE_START_Y:
        return record.m_StartPoint.y;
    case IDC_LINE_END_X:
        return record.m_EndPoint.x;
    default:
        return record.m_EndPoint.y;
    }
}
} // namespace

// OnCommand has no branch of its own for the apply button; the click goes on to the base class and
// reaches OnApply through this map.
BEGIN_MESSAGE_MAP(CLinePropertiesDlg, CBaseDlg)
    ON_COMMAND(IDC_LINE_APPLY, OnApply)
END_MESSAGE_MAP()

CLinePropertiesDlg::CLinePropertiesDlg(ColouredFigureRecord* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_LINE_PROPERTIES, pParentWnd), m_record(record), m_width(record->m_LineWidth),
      m_dash(record->m_LineStyle), m_colour(record->m_LineColour), m_option(record->OptionFlag() == 1 ? 1 : 0)
{
}

// The swatch is created in OnInitDialog, and the pointer is null if the dialog was never opened.
CLinePropertiesDlg::~CLinePropertiesDlg()
{
    delete m_colourButton;
}

BOOL CLinePropertiesDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kLinePropertiesHelp);
    // Must come before the loop over the coordinates, which derives the spin ranges from the size.
    ReadScreenSize();
    ApplyEnablingRules();
    for (const StyleButton& button : kWidthButtons)
        ::SendDlgItemMessageA(m_hWnd, button.id, BM_SETIMAGE, IMAGE_ICON,
                              reinterpret_cast<LPARAM>(::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(button.icon))));
    for (const StyleButton& button : kDashButtons)
        ::SendDlgItemMessageA(m_hWnd, button.id, BM_SETIMAGE, IMAGE_ICON,
                              reinterpret_cast<LPARAM>(::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(button.icon))));
    ShowPressed();
    for (const CoordinateEdit& coordinate : kCoordinates)
    {
        ::SendDlgItemMessageA(m_hWnd, coordinate.edit, EM_LIMITTEXT, 3, 0);
        // The spins stop at the last visible pixel, 319 on a screen 320 wide, while
        // CheckCoordinates also accepts a typed 320.
        const int32_t highest = (coordinate.horizontal ? m_screenWidth : m_screenHeight) - 1;
        ::SendDlgItemMessageA(m_hWnd, coordinate.spin, UDM_SETRANGE32, 0, highest);
        // One entry of one unit keeps the spin from speeding up while an arrow is held.
        UDACCEL step = {1, 1};
        ::SendDlgItemMessageA(m_hWnd, coordinate.spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
        CString text;
        text.Format("%d", static_cast<int>(CoordinateOf(*m_record, coordinate.edit)));
        SetDlgItemText(coordinate.edit, text);
    }
    m_colourButton = new CColorButton(m_colour, 0);
    // Attaches to the control from the template, so the base class must have set up the dialog
    // before.
    m_colourButton->SubclassWindow(::GetDlgItem(m_hWnd, IDC_LINE_COLOUR));
    m_colourButton->SetColor(m_colour, TRUE);
    SetWindowText(UiText(TXT_UI_SHEET_TITLE_PREFIX) + UiText(TXT_UI_FIGURE_LINE));
    ::CheckDlgButton(m_hWnd, IDC_LINE_OPTION, m_option == 1 ? BST_CHECKED : BST_UNCHECKED);
    m_keys.Load(IDR_SEVA_LINE_KEYS);
    return TRUE;
}

// Asks the main window for the screen size. Without a main window, or if either number stays 0,
// the members keep the values they had.
void CLinePropertiesDlg::ReadScreenSize()
{
    int32_t size[2] = {0, 0};
    CWnd* main = AfxGetMainWnd();
    if (main != nullptr && main->GetSafeHwnd() != nullptr)
        ::SendMessageA(main->GetSafeHwnd(), WM_CORE_MAIN_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(size));
    if (size[0] != 0 && size[1] != 0)
    {
        m_screenWidth = size[0];
        m_screenHeight = size[1];
    }
}

BOOL CLinePropertiesDlg::PreTranslateMessage(MSG* pMsg)
{
    // The line keys are tried first, and a message they consume does not reach the base class.
    if (m_keys.IsLoaded() && m_keys.Translate(m_hWnd, pMsg))
        return TRUE;
    return CBaseDlg::PreTranslateMessage(pMsg);
}

BOOL CLinePropertiesDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Only clicks on the dialog's own controls are taken here; the rest, such as OK and the edits'
    // notifications, goes to the base class.
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (code == BN_CLICKED && id >= IDC_LINE_WIDTH_1 && id <= IDC_LINE_WIDTH_5)
        ChooseWidth(id);
    else if (code == BN_CLICKED && id >= IDC_LINE_DASH_0 && id <= IDC_LINE_DASH_5)
        ChooseDash(id);
    else if (code == BN_CLICKED && id == IDC_LINE_COLOUR)
        ChooseColour();
    else if (code == BN_CLICKED && id == IDC_LINE_OPTION)
        m_option = ::IsDlgButtonChecked(m_hWnd, IDC_LINE_OPTION) == BST_CHECKED ? 1 : 0;
    else
        return CBaseDlg::OnCommand(wParam, lParam);
    return TRUE;
}

// A button id missing from the table leaves the width unchanged. The dash is reset before the
// display is refreshed: with dash 3 active, choosing width 5 gives width 5 and dash 0.
void CLinePropertiesDlg::ChooseWidth(int button)
{
    for (const StyleButton& width : kWidthButtons)
        if (width.id == button)
            m_width = width.value;
    if (IsWide(m_width))
        m_dash = 0;
    ShowPressed();
    ApplyEnablingRules();
}

void CLinePropertiesDlg::ChooseDash(int button)
{
    m_dash = button - IDC_LINE_DASH_0;
    // A broken line is kept at width 1 or 2; from any other width it drops to 1, while choosing
    // dash 0 leaves the width alone.
    if (m_dash != 0 && m_width != 1 && m_width != 2)
        m_width = 1;
    ShowPressed();
    ApplyEnablingRules();
}

// Sets only the pushed look, which raises no click. A stored width outside the table, such as 4,
// leaves all width buttons up.
void CLinePropertiesDlg::ShowPressed()
{
    for (const StyleButton& width : kWidthButtons)
        ::SendDlgItemMessageA(m_hWnd, width.id, BM_SETSTATE, width.value == m_width, 0);
    for (const StyleButton& dash : kDashButtons)
        ::SendDlgItemMessageA(m_hWnd, dash.id, BM_SETSTATE, dash.value == m_dash, 0);
}

// Each side of the rule disables what the other excludes. Dash 0 and the widths 1 and 2 are never
// disabled, so the user can always leave a combination: from width 5, choosing width 2 frees the
// dashes again.
void CLinePropertiesDlg::ApplyEnablingRules()
{
    const bool dashesAllowed = !IsWide(m_width);
    for (int id = IDC_LINE_DASH_0 + 1; id <= IDC_LINE_DASH_5; ++id)
        ::EnableWindow(::GetDlgItem(m_hWnd, id), dashesAllowed);
    for (int id : {IDC_LINE_WIDTH_3, IDC_LINE_WIDTH_5})
        ::EnableWindow(::GetDlgItem(m_hWnd, id), m_dash == 0);
}

void CLinePropertiesDlg::ChooseColour()
{
    HWND button = ::GetDlgItem(m_hWnd, IDC_LINE_COLOUR);
    // The colour chooser opens only if the swatch can be used at this moment.
    if (!::IsWindowEnabled(button) || !::IsWindowVisible(button))
        return;
    m_colourButton->ChooseColor(0, 0, 0, 0);
    m_colour = m_colourButton->GetColor();
    m_colourButton->SetColor(m_colour, TRUE);
}

// An empty edit is refused with its range; a value outside the screen goes back to the record's.
bool CLinePropertiesDlg::CheckCoordinates()
{
    // A first pass looks for empty edits alone, so that none of the texts has been rewritten when
    // the dialog refuses for this reason.
    for (const CoordinateEdit& coordinate : kCoordinates)
    {
        CString text;
        GetDlgItemText(coordinate.edit, text);
        if (!text.IsEmpty())
            continue;
        CString message;
        message.Format(MessageText(TXT_MSG_COORDINATE_EMPTY), 0,
                       coordinate.horizontal ? m_screenWidth : m_screenHeight);
        AfxShowMessageBox(m_hWnd, message, nullptr, MB_ICONSTOP, 0);
        ::SetFocus(::GetDlgItem(m_hWnd, coordinate.edit));
        return false;
    }
    bool replaced = false;
    // The second pass goes through all four edits even after a bad one, so every value out of
    // range is replaced but only one message follows. The focus ends on the last edit replaced.
    for (const CoordinateEdit& coordinate : kCoordinates)
    {
        CString text;
        GetDlgItemText(coordinate.edit, text);
        const long value = std::strtol(text, nullptr, 10);
        const long highest = coordinate.horizontal ? m_screenWidth : m_screenHeight;
        long shown = value;
        if (value < 0 || value > highest)
        {
            // The fallback is what the record holds now, which after an earlier apply is the
            // applied value and not the one from the opening.
            shown = CoordinateOf(*m_record, coordinate.edit);
            ::SetFocus(::GetDlgItem(m_hWnd, coordinate.edit));
            replaced = true;
        }
        // Accepted values are rewritten as well: "12a" becomes "12", and a text without a leading
        // number becomes "0".
        text.Format("%ld", shown);
        SetDlgItemText(coordinate.edit, text);
    }
    if (replaced)
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_POSITION_OUT_OF_SCREEN), nullptr, MB_OK, 0);
    // A replacement counts as a failure even though the edits now hold numbers, so the user sees
    // the restored values before confirming again.
    return !replaced;
}

// Reads the edits anew and stores them without a range check, so CheckCoordinates must have
// returned true just before.
void CLinePropertiesDlg::WriteBack()
{
    m_record->m_LineWidth = m_width;
    m_record->m_LineStyle = m_dash;
    m_record->m_LineColour = m_colour;
    for (const CoordinateEdit& coordinate : kCoordinates)
    {
        CString text;
        GetDlgItemText(coordinate.edit, text);
        CoordinateOf(*m_record, coordinate.edit) = std::strtol(text, nullptr, 10);
    }
    m_record->OptionFlag() = static_cast<int32_t>(m_option);
}

// A failed check leaves the dialog open with the record unchanged.
void CLinePropertiesDlg::OnOK()
{
    if (!CheckCoordinates())
        return;
    WriteBack();
    EndDialog(IDOK);
}

// Stores and shows the values while the dialog stays open. If the user setting is 0 it ends there;
// otherwise the dialog is minimised and the user is asked whether to close it.
void CLinePropertiesDlg::OnApply()
{
    if (!CheckCoordinates())
        return;
    WriteBack();
    // Comes after WriteBack because the record itself is what is handed over.
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, 0, reinterpret_cast<LPARAM>(m_record));
    int32_t asks = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_MINIMIZE_PROPERTIES_ON_PREVIEW, reinterpret_cast<LPARAM>(&asks));
    if (asks == 0)
        return;
    CString title = UiText(TXT_UI_PREVIEW_TITLE);
    PostMessage(WM_PLACE_FOUND_DIALOG, 0, reinterpret_cast<LPARAM>(&title));
    ::ShowWindow(m_hWnd, SW_SHOWMINNOACTIVE);
    const int answer = AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_CLOSE_AFTER_PREVIEW), title,
                                         MB_YESNO | MB_ICONQUESTION | MB_TOPMOST | MB_SETFOREGROUND, 0);
    if (answer == IDYES)
    {
        // Closing goes through OnOK, so the coordinates are checked and written once more before
        // the dialog ends.
        OnOK();
        return;
    }
    ::ShowWindow(m_hWnd, SW_RESTORE);
}
