/*
 * Shows a figure record's place, size, line and fill in a dialog and writes them back when the
 * user confirms or previews. The constructor copies the record into members, OnInitDialog fills
 * and enables the controls from them and from the layout, and the button handlers change the
 * members alone. OnOK and OnPreview share one path: ValidateBounds, then ValidateCorner, then
 * StoreRecord, so a refused value leaves the record as it was. That order matters, because
 * ValidateCorner and StoreRecord use the position and size that ValidateBounds has just taken from
 * the edits. A layout id of 0 marks a control the dialog does not have.
 */
#include "Figures/CFigurePropertiesDlg.h"

#include <commctrl.h>

#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "CWinApp.h"
#include "Module.h"
#include "Contracts/Core/CoreMessages.h"
#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/Core/WorkspaceValueId.h"
#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/Hub/HubMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ResourceLibrary/SevaFigureDialogIds.h"
#include "Contracts/ResourceLibrary/SevaUtilityDialogIds.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/RectangleFigureRecord.h"
#include "Records/Values/PatternChoice.h"
#include "SlotTable.h"
#include "Frame/SeriesRequests.h"

namespace
{
using Steps = GeneralPageSteps;

// The index in this table is also the button's offset from firstWidthButton, so kind 5 sits at
// index 3 and not at 5.
constexpr int kWidthKinds[4] = {1, 2, 3, 5};
// The line buttons' icons of the resource library: the width kinds 1, 2, 3, 5, then the styles 0 to 5.
constexpr int kWidthIcons[4] = {IDI_SEVA_LINE_WIDTH_1, IDI_SEVA_LINE_WIDTH_2, IDI_SEVA_LINE_WIDTH_3, IDI_SEVA_LINE_WIDTH_5};
// The icons are loaded as this id plus the style number, so the six dash icons need consecutive
// ids in style order.
constexpr int kFirstStyleIcon = IDI_SEVA_LINE_DASH_0;
constexpr int kStyles = 6;
// Three characters bound what can be typed into an edit to at most 999, or -99 with a sign.
constexpr int kFieldLength = 3;
constexpr int32_t kEllipse = 10;
// The older screens' figure of a fixed size: only its place is edited.
constexpr int32_t kFixedSizeKind = 14;
constexpr int kPlaceFoundDialog = 6079;
// The notification code of a command that comes from a key table.
constexpr int kFromKeyTable = 1;
// The position in this table is the combo box index, which is stored unchanged as m_CornerKind: 0
// square, 1 rounded, 2 cut. Reordering it would change the meaning of stored records.
const int kCornerTexts[3] = {TXT_UI_CORNER_SQUARE, TXT_UI_CORNER_ROUNDED, TXT_UI_CORNER_CUT};
const int kFrameTexts[3] = {TXT_UI_FRAME_EFFECT_NONE, TXT_UI_FRAME_EFFECT_RAISED, TXT_UI_FRAME_EFFECT_SUNKEN};

// -1 for a kind without a button: the row then shows none pushed in.
int WidthIndexOf(int kind)
{
    for (int i = 0; i < 4; ++i)
        if (kWidthKinds[i] == kind)
            return i;
    return -1;
}

// The kinds that exclude broken styles. OnWidthButton, OnStyleButton and EnableLineButtons all ask
// here, which keeps the values and the enabled buttons in agreement.
bool IsThick(int kind)
{
    return kind == 3 || kind == 5;
}

// Reads the leading number of an edit. strtol gives 0 for an empty text as well as for "0", so
// empty is reported separately; "12a" yields 12.
int32_t ValueOf(HWND dialog, int id, bool& empty)
{
    char text[32] = {};
    ::GetDlgItemTextA(dialog, id, text, sizeof text);
    empty = text[0] == '\0';
    return static_cast<int32_t>(std::strtol(text, nullptr, 10));
}
} // namespace

CFigurePropertiesDlg::CFigurePropertiesDlg(const Layout& layout, ColouredFigureRecord* record, CWnd* pParentWnd)
    : CBaseDlg(layout.templateId, pParentWnd), m_layout(layout), m_record(record)
{
    // Without a record the members keep their defaults, and the other methods that need one test
    // for null themselves.
    if (m_record == nullptr)
        return;
    const CPoint& a = m_record->m_StartPoint;
    const CPoint& b = m_record->m_EndPoint;
    m_x = a.x;
    m_y = a.y;
    // Both end points belong to the figure, hence the added one: from x 10 to x 29 is a width of
    // 20. StoreRecord takes the one off again.
    m_width = std::abs(b.x - a.x) + 1;
    m_height = std::abs(b.y - a.y) + 1;
    // Here right and bottom lie one past the figure, so right - left gives the width back
    // directly. ValidateBounds uses this rectangle to return to the values the dialog opened with.
    m_opened = {m_x, m_y, m_x + m_width, m_y + m_height};
    m_widthKind = m_record->m_LineWidth;
    m_style = m_record->m_LineStyle;
    m_lineColour = m_record->m_LineColour;
    m_fillColour = m_record->m_SecondColour;
    m_pattern = m_record->m_FillPattern;
    m_option = static_cast<uint32_t>(m_record->OptionFlag());
    if (const RectangleFigureRecord* rectangle = Rectangle())
        m_radius = rectangle->m_CornerSize;
}

CFigurePropertiesDlg::~CFigurePropertiesDlg()
{
    // Both pointers stay null until OnInitDialog creates the swatches, so a dialog that was never
    // shown deletes nothing.
    delete m_lineButton;
    delete m_fillButton;
}

// Gives the record as a rectangle, or null for the other families, and so doubles as the test for
// whether there are corners to handle. The cast relies on a layout of Family::Rectangle being
// paired with a RectangleFigureRecord; the constructor of CRectangleFigureDlg accepts no other
// record.
RectangleFigureRecord* CFigurePropertiesDlg::Rectangle() const
{
    return m_layout.family == Family::Rectangle ? static_cast<RectangleFigureRecord*>(m_record) : nullptr;
}

// The kinds whose height is tied to their width. A missing record counts as code 0 and gives
// false.
bool CFigurePropertiesDlg::IsFixedPolygon() const
{
    const int32_t code = m_record != nullptr ? m_record->m_TypeCode : 0;
    return code == 3 || code == 4 || code == 5 || code == 7 || code == 8;
}

// Fills the controls from the members, then narrows what may be edited by the figure's kind. The
// steps depend on their order: the frame effect list must be filled before EnableFrameEffect can
// reset its selection, and the exceptions for single kinds come after the general enabling.
BOOL CFigurePropertiesDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    if (m_record == nullptr)
        return TRUE;
    if (m_layout.family != Family::Line)
        ::SendMessageA(m_hWnd, DM_SETDEFID, IDOK, 0);
    ::SetWindowContextHelpId(m_hWnd, m_layout.helpContext);
    int32_t size[2] = {0, 0};
    if (CWnd* main = AfxGetMainWnd())
        if (main->GetSafeHwnd() != nullptr)
            ::SendMessageA(main->GetSafeHwnd(), WM_CORE_MAIN_GET_SCREEN_SIZE, 0, reinterpret_cast<LPARAM>(size));
    // The size is taken only if both numbers were filled in; otherwise the default of 320 by 240
    // stays. It serves the spin ranges alone, as ValidateBounds asks for the dimensions of the
    // record's own screen.
    if (size[0] != 0 && size[1] != 0)
    {
        m_screenWidth = size[0];
        m_screenHeight = size[1];
    }
    for (int id : {m_layout.x, m_layout.y, m_layout.width, m_layout.height, m_layout.radius})
        if (id != 0)
            ::SendDlgItemMessageA(m_hWnd, id, EM_LIMITTEXT, kFieldLength, 0);
    Steps::SetSpinRange(*this, m_layout.widthSpin, 1, m_screenWidth);
    Steps::SetSpinRange(*this, m_layout.heightSpin, 1, m_screenHeight);
    // Positions count from 0, so on a screen 320 wide the x spin ends at 319, while the width spin
    // runs from 1 to 320.
    Steps::SetSpinRange(*this, m_layout.xSpin, 0, m_screenWidth - 1);
    Steps::SetSpinRange(*this, m_layout.ySpin, 0, m_screenHeight - 1);
    if (m_layout.radiusSpin != 0)
        Steps::SetSpinRange(*this, m_layout.radiusSpin, 1, kLargestRadius);
    // A single acceleration entry keeps the spins at steps of one however long an arrow is held
    // down.
    UDACCEL step = {1, 1};
    for (int spin : {m_layout.xSpin, m_layout.ySpin, m_layout.widthSpin, m_layout.heightSpin})
        ::SendDlgItemMessageA(m_hWnd, spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    ShowValues();
    if (m_layout.pattern != 0)
        ShowPatternIcon();
    const int32_t code = m_record->m_TypeCode;
    if (IsFixedPolygon() && m_layout.family == Family::Closed)
    {
        // The height can no longer be typed here; OnWidthTextChange fills it in from the width.
        Steps::Enable(*this, {m_layout.height, m_layout.heightExtra}, false);
        m_heightFollowsWidth = true;
    }
    const HINSTANCE resources = AfxGetResourceHandle();
    for (int i = 0; i < 4; ++i)
        ::SendDlgItemMessageA(m_hWnd, m_layout.firstWidthButton + i, BM_SETIMAGE, IMAGE_ICON,
                              reinterpret_cast<LPARAM>(::LoadIconA(resources, MAKEINTRESOURCEA(kWidthIcons[i]))));
    for (int i = 0; i < kStyles; ++i)
        ::SendDlgItemMessageA(m_hWnd, m_layout.firstStyleButton + i, BM_SETIMAGE, IMAGE_ICON,
                              reinterpret_cast<LPARAM>(::LoadIconA(resources, MAKEINTRESOURCEA(kFirstStyleIcon + i))));
    PushButtons();
    EnableLineButtons();
    // Has to follow EnableLineButtons, and lasts because that method never touches the button at
    // offset 1, neither here nor after a later click.
    if (code >= 9 && code <= 12)
        Steps::Enable(*this, {m_layout.firstWidthButton + 1}, false);
    if (code == kFixedSizeKind)
        Steps::Enable(*this, {m_layout.width, m_layout.widthSpin, m_layout.height, m_layout.heightSpin}, false);
    if (m_layout.frameEffect != 0)
    {
        for (int text : kFrameTexts)
            ::SendDlgItemMessageA(m_hWnd, m_layout.frameEffect, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
        // A stored effect outside 0 to 2 is shown as the first entry, no effect.
        const int effect = m_record->m_Bevel >= 0 && m_record->m_Bevel <= 2 ? m_record->m_Bevel : 0;
        ::SendDlgItemMessageA(m_hWnd, m_layout.frameEffect, CB_SETCURSEL, effect, 0);
        // Among the closed figures only the ellipse shows a frame effect; StoreRecord applies the
        // same condition and writes 0 for the others.
        if (m_layout.family == Family::Closed)
            Steps::Show(*this, {m_layout.frameEffect, m_layout.frameLabel}, code == kEllipse);
    }
    if (RectangleFigureRecord* rectangle = Rectangle())
    {
        for (int text : kCornerTexts)
            ::SendDlgItemMessageA(m_hWnd, m_layout.cornerKind, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(LPCSTR(UiText(text))));
        ::SendDlgItemMessageA(m_hWnd, m_layout.cornerKind, CB_SETCURSEL, rectangle->m_CornerKind, 0);
        // A radius means something only for rounded and cut corners. OnCommand repeats this rule
        // whenever the corner list changes.
        Steps::Enable(*this, {m_layout.radius, m_layout.radiusSpin}, rectangle->m_CornerKind == 1 || rectangle->m_CornerKind == 2);
        ::SetDlgItemInt(m_hWnd, m_layout.radius, static_cast<UINT>(m_radius), TRUE);
    }
    Steps::Check(*this, m_layout.option, m_option != 0);
    CString kind;
    SendToSlot(SLOT_HUB, WM_HUB_GET_KIND_TEXT, static_cast<WPARAM>(code), reinterpret_cast<LPARAM>(&kind));
    ::SetWindowTextA(m_hWnd, UiText(TXT_UI_SHEET_TITLE_PREFIX) + kind);
    // The swatches take over controls the template has already created, so this cannot happen
    // before the base class has set up the dialog.
    m_lineButton = new CColorButton(m_lineColour, 0);
    m_lineButton->SubclassWindow(::GetDlgItem(m_hWnd, m_layout.lineSwatch));
    if (m_layout.fillSwatch != 0)
    {
        m_fillButton = new CColorButton(m_fillColour, 0);
        m_fillButton->SubclassWindow(::GetDlgItem(m_hWnd, m_layout.fillSwatch));
    }
    m_keys.Load(m_layout.keys);
    // The frame effect goes only with width kind 1 and the solid style. This comes late because
    // switching it off also selects entry 0, which would be lost if the list were filled
    // afterwards.
    if (m_widthKind != 1 || m_style != 0)
        EnableFrameEffect(false);
    return TRUE;
}

// The dialog's own keys are tried before the base class sees the message. Without a record
// OnInitDialog returns before loading them, and the first test then skips the translation.
BOOL CFigurePropertiesDlg::PreTranslateMessage(MSG* pMsg)
{
    if (m_keys.IsLoaded() && m_keys.Translate(m_hWnd, pMsg))
        return TRUE;
    return CBaseDlg::PreTranslateMessage(pMsg);
}

// Turns a key command into a BN_CLICKED sent through OnCommand, so keys and mouse share one path.
BOOL CFigurePropertiesDlg::OnKey(int command)
{
    const struct
    {
        int command;
        int control;
    } roles[] = {
        {ID_FIGURE_KEY_LINE_COLOUR, m_layout.lineSwatch},
        {ID_FIGURE_KEY_FILL_COLOUR, m_layout.fillSwatch},
        {ID_FIGURE_KEY_PATTERN, m_layout.pattern},
        {ID_FIGURE_KEY_PREVIEW, IDC_FIGURE_PREVIEW},
    };
    for (const auto& role : roles)
    {
        if (role.command != command)
            continue;
        HWND control = role.control != 0 ? ::GetDlgItem(m_hWnd, role.control) : nullptr;
        if (control != nullptr && ::IsWindowEnabled(control))
            OnCommand(MAKEWPARAM(role.control, BN_CLICKED), reinterpret_cast<LPARAM>(control));
        // A known key counts as handled even if its control is absent or disabled, which stops the
        // command from travelling further.
        return TRUE;
    }
    return FALSE;
}

// Writing to an edit raises EN_CHANGE. The flag makes OnWidthTextChange ignore these, as it would
// otherwise react to values the dialog sets itself.
void CFigurePropertiesDlg::ShowValues()
{
    m_refilling = true;
    ::SetDlgItemInt(m_hWnd, m_layout.x, static_cast<UINT>(m_x), TRUE);
    ::SetDlgItemInt(m_hWnd, m_layout.y, static_cast<UINT>(m_y), TRUE);
    ::SetDlgItemInt(m_hWnd, m_layout.width, static_cast<UINT>(m_width), TRUE);
    ::SetDlgItemInt(m_hWnd, m_layout.height, static_cast<UINT>(m_height), TRUE);
    m_refilling = false;
}

void CFigurePropertiesDlg::ShowPatternIcon()
{
    // The pattern number goes out and the icon id comes back through local copies, so the exchange
    // does not touch m_pattern.
    int32_t pattern = m_pattern;
    int32_t icon = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_PATTERN_ICON_ID, reinterpret_cast<WPARAM>(&pattern), reinterpret_cast<LPARAM>(&icon));
    m_patternIcon = ::LoadIconA(AfxGetResourceHandle(), MAKEINTRESOURCEA(icon & 0xFFFF));
    ::SendDlgItemMessageA(m_hWnd, m_layout.pattern, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(m_patternIcon));
}

// Exactly one width and one style pushed in.
void CFigurePropertiesDlg::PushButtons()
{
    // BM_SETSTATE changes only the look of a button and sends no click, so this cannot call the
    // handlers again. For an unknown width kind WidthIndexOf gives -1, which matches no button.
    for (int i = 0; i < 4; ++i)
        ::SendDlgItemMessageA(m_hWnd, m_layout.firstWidthButton + i, BM_SETSTATE, i == WidthIndexOf(m_widthKind), 0);
    for (int i = 0; i < kStyles; ++i)
        ::SendDlgItemMessageA(m_hWnd, m_layout.firstStyleButton + i, BM_SETSTATE, i == m_style, 0);
}

// The width-kind-2 button keeps what the figure's kind gave it.
void CFigurePropertiesDlg::EnableLineButtons()
{
    const bool thick = IsThick(m_widthKind);
    // Starts at 1 because the solid style goes with every width. As width kind 1 is never disabled
    // here either, there is always a way back from any combination.
    for (int i = 1; i < kStyles; ++i)
        Steps::Enable(*this, {m_layout.firstStyleButton + i}, !thick);
    // Offsets 2 and 3 are the width kinds 3 and 5.
    Steps::Enable(*this, {m_layout.firstWidthButton + 2, m_layout.firstWidthButton + 3}, m_style == 0);
}

// Switching off also returns the selection to "none", since StoreRecord reads the list even while
// it is disabled. Switching on does not bring the old choice back: going from width kind 1 to 2
// and back to 1 leaves a raised frame at none.
void CFigurePropertiesDlg::EnableFrameEffect(bool enable)
{
    if (m_layout.frameEffect == 0)
        return;
    if (!enable)
        ::SendDlgItemMessageA(m_hWnd, m_layout.frameEffect, CB_SETCURSEL, 0, 0);
    Steps::Enable(*this, {m_layout.frameEffect, m_layout.frameLabel}, enable);
}

// The style is corrected before the buttons are refreshed, so they show the final pair: with style
// 4 active, choosing kind 5 ends in kind 5 with style 0.
void CFigurePropertiesDlg::OnWidthButton(int index)
{
    m_widthKind = kWidthKinds[index];
    if (IsThick(m_widthKind))
        m_style = 0;
    PushButtons();
    EnableLineButtons();
    EnableFrameEffect(m_widthKind == 1 && m_style == 0);
}

// The counterpart of OnWidthButton: here the style wins and a thick line falls back to width kind
// 1, while kind 2 is kept.
void CFigurePropertiesDlg::OnStyleButton(int style)
{
    m_style = style;
    if (style != 0 && IsThick(m_widthKind))
        m_widthKind = 1;
    PushButtons();
    EnableLineButtons();
    EnableFrameEffect(style == 0 && m_widthKind == 1);
}

// The colour is passed by reference, so one method serves both the line and the fill member. A
// dialog without a fill swatch has a null button and leaves here.
void CFigurePropertiesDlg::OnColour(CColorButton* swatch, uint32_t& colour)
{
    if (swatch == nullptr || !swatch->IsWindowEnabled() || !swatch->IsWindowVisible())
        return;
    swatch->ChooseColor(0, 0, 0, 0);
    colour = swatch->GetColor();
    swatch->Refresh(colour, TRUE);
}

void CFigurePropertiesDlg::OnPattern()
{
    // The object carries the current pattern into the chooser and the choice back out. It belongs
    // to this method, which deletes it on both outcomes; without the chosen flag the pattern and
    // its icon stay as they were.
    auto* choice = new PatternChoice;
    choice->m_PatternNumber = m_pattern;
    SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_PATTERN_CHOOSER, reinterpret_cast<LPARAM>(choice));
    if (choice->m_ChosenFlag != 0)
    {
        m_pattern = choice->m_PatternNumber;
        ::SendDlgItemMessageA(m_hWnd, m_layout.pattern, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(choice->m_Icon));
    }
    delete choice;
}

// Fixed polygons stay as high as wide: the height follows each change of the width.
void CFigurePropertiesDlg::OnWidthTextChange()
{
    // The two edits are written below, and each write raises EN_CHANGE again; m_refilling ends
    // that recursion at once.
    if (m_refilling || !m_heightFollowsWidth)
        return;
    bool empty = false;
    char text[32] = {};
    ::GetDlgItemTextA(m_hWnd, m_layout.width, text, sizeof text);
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (!empty && end != text && *end == '\0')
        m_width = m_height = static_cast<int32_t>(value);
    m_refilling = true;
    ::SetDlgItemInt(m_hWnd, m_layout.height, static_cast<UINT>(m_height), TRUE);
    // A text that is not a plain number, such as "12x", is replaced by the last accepted width.
    if (end == text || *end != '\0')
        ::SetDlgItemInt(m_hWnd, m_layout.width, static_cast<UINT>(m_width), TRUE);
    // Replacing the text moves the caret to the front, so it is put back behind the last digit for
    // further typing.
    const int length = ::GetWindowTextLengthA(::GetDlgItem(m_hWnd, m_layout.width));
    ::SendDlgItemMessageA(m_hWnd, m_layout.width, EM_SETSEL, length, length);
    m_refilling = false;
}

// Returns false in every case so that a check can report and fail in one statement. editId is used
// only when focus is true.
bool CFigurePropertiesDlg::Refuse(int text, int editId, bool focus)
{
    AfxShowMessageBox(m_hWnd, MessageText(text), nullptr, MB_OK, 0);
    if (focus)
        Steps::FocusAndSelect(*this, editId);
    return false;
}

// The last column may be the screen width itself and the last row its height.
bool CFigurePropertiesDlg::ValidateBounds()
{
    m_option = Steps::IsChecked(*this, m_layout.option) ? 1 : 0;
    bool empty[4] = {};
    const int ids[4] = {m_layout.x, m_layout.y, m_layout.width, m_layout.height};
    int32_t values[4] = {};
    // All four edits are read before anything is judged, and the members change only once the
    // outcome is known.
    for (int i = 0; i < 4; ++i)
        values[i] = ValueOf(m_hWnd, ids[i], empty[i]);
    int32_t size[2] = {0, 0};
    SendToProjectManager(WM_PM_GET_SCREEN_DIMENSIONS, m_record->m_OwnerKey, reinterpret_cast<LPARAM>(size));
    const int32_t W = size[0], H = size[1];
    const int32_t lower[4] = {0, 0, 1, 1}, upper[4] = {W, H, W, H};
    // Empty edits are dealt with first, because their value of 0 would otherwise pass as a real
    // position.
    for (int i = 0; i < 4; ++i)
        if (empty[i])
        {
            CString text;
            text.Format(MessageText(TXT_MSG_COORDINATE_EMPTY), lower[i], upper[i]);
            AfxShowMessageBox(m_hWnd, text, nullptr, MB_OK | MB_ICONERROR, 0);
            Steps::FocusAndSelect(*this, ids[i]);
            return false;
        }
    const int32_t x = values[0], y = values[1], width = values[2], height = values[3];
    const int32_t lastColumn = x + width - 1, lastRow = y + height - 1;
    // With W = 320 and x = 300, a width of 21 ends at column 320 and passes, while 22 ends at 321
    // and is refused. A refusal puts back the values from the opening of the dialog, not the last
    // ones previewed.
    if (x < 0 || x >= W || y < 0 || y >= H || lastColumn < 0 || lastColumn > W || lastRow < 0 || lastRow > H)
    {
        m_x = m_opened.left;
        m_y = m_opened.top;
        m_width = m_opened.right - m_opened.left;
        m_height = m_opened.bottom - m_opened.top;
        ShowValues();
        return Refuse(TXT_MSG_POSITION_OUT_OF_SCREEN, 0, false);
    }
    // Reached by sizes the test above lets through: x = 5 with width 0 ends at column 4, which is
    // on the screen. With x = 0 the last column would be -1 and the position message comes
    // instead.
    if (width < 1 || height < 1)
        return Refuse(TXT_MSG_FIGURE_SIZE_BELOW_ONE, width < 1 ? m_layout.width : m_layout.height, true);
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    // Writes the parsed numbers back, so an entry such as "12a" now reads 12.
    ShowValues();
    return true;
}

bool CFigurePropertiesDlg::ValidateCorner()
{
    // Index 0 is the square corner, which needs no radius.
    if (Rectangle() == nullptr || ::SendDlgItemMessageA(m_hWnd, m_layout.cornerKind, CB_GETCURSEL, 0, 0) == 0)
        return true;
    bool empty = false;
    const int32_t radius = ValueOf(m_hWnd, m_layout.radius, empty);
    // Twice the radius must stay below both sides: a rectangle 20 wide takes a radius of 9 (18)
    // but not 10 (20). m_width and m_height are current only because ValidateBounds has run
    // before.
    if (2 * radius >= m_width || 2 * radius >= m_height || radius < 1 || radius > kLargestRadius)
        return Refuse(TXT_MSG_CORNER_RADIUS_TOO_LARGE, m_layout.radius, true);
    return true;
}

// Copies the values into the record without checking them, so both validations must have succeeded
// first.
void CFigurePropertiesDlg::StoreRecord()
{
    m_record->m_LineWidth = m_widthKind;
    m_record->m_LineStyle = m_style;
    m_record->m_LineColour = m_lineColour;
    m_record->m_StartPoint = CPoint(m_x, m_y);
    m_record->m_EndPoint = CPoint(m_x + m_width - 1, m_y + m_height - 1);
    m_record->OptionFlag() = static_cast<int32_t>(m_option);
    // Lines have no fill, pattern or frame effect, and those fields of their record stay
    // untouched.
    if (m_layout.family == Family::Line)
        return;
    m_record->m_SecondColour = m_fillColour;
    m_record->m_FillPattern = m_pattern;
    const LRESULT effect = ::SendDlgItemMessageA(m_hWnd, m_layout.frameEffect, CB_GETCURSEL, 0, 0);
    const bool effectShown = m_layout.family == Family::Rectangle || m_record->m_TypeCode == kEllipse;
    // Anything but entry 1 or 2, including the -1 of a list without a selection, is stored as 0.
    m_record->m_Bevel = effectShown && (effect == 1 || effect == 2) ? static_cast<int32_t>(effect) : 0;
    if (RectangleFigureRecord* rectangle = Rectangle())
    {
        rectangle->m_CornerKind = static_cast<int32_t>(::SendDlgItemMessageA(m_hWnd, m_layout.cornerKind, CB_GETCURSEL, 0, 0));
        bool empty = false;
        rectangle->m_CornerSize = ValueOf(m_hWnd, m_layout.radius, empty);
    }
}

void CFigurePropertiesDlg::OnOK()
{
    if (m_record == nullptr || !ValidateBounds() || !ValidateCorner())
        return;
    StoreRecord();
    EndDialog(IDOK);
}

// The screen shows the values at once; with the user setting on, the dialog asks whether to close.
void CFigurePropertiesDlg::OnPreview()
{
    if (m_record == nullptr || !ValidateBounds() || !ValidateCorner())
        return;
    // Preview writes to the record itself, and that same record is then handed on to update the
    // screen.
    StoreRecord();
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_DIALOG_CHANGES, 0, reinterpret_cast<LPARAM>(m_record));
    int32_t minimize = 0;
    SendToSlot(SLOT_CORE, WM_CORE_GET_VALUE, WSV_MINIMIZE_PROPERTIES_ON_PREVIEW, reinterpret_cast<LPARAM>(&minimize));
    if (minimize == 0)
        return;
    // Static because the posted message carries a pointer to the text and is handled only after
    // PostMessage has returned.
    static CString title;
    title = UiText(TXT_UI_PREVIEW_TITLE);
    ::PostMessageA(m_hWnd, kPlaceFoundDialog, 0, reinterpret_cast<LPARAM>(LPCSTR(title)));
    ::ShowWindow(m_hWnd, SW_SHOWMINNOACTIVE);
    const int answer = AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_CLOSE_AFTER_PREVIEW), title,
                                         MB_YESNO | MB_ICONQUESTION | MB_TOPMOST | MB_SETFOREGROUND, 0);
    if (answer == IDNO)
    {
        ::ShowWindow(m_hWnd, SW_SHOWNORMAL);
        return;
    }
    // Runs the checks and the storing once more before closing, so a closing preview ends exactly
    // like OK.
    OnOK();
}

BOOL CFigurePropertiesDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    // CBN_SELCHANGE has the value 1 too, so a change in the corner list also arrives here. OnKey
    // returns FALSE for an id that is not one of its commands, and the handling goes on below.
    if (code == kFromKeyTable && OnKey(id))
        return TRUE;
    if (code == EN_CHANGE && id == m_layout.width && m_layout.family == Family::Closed)
        OnWidthTextChange();
    // Other notifications, among them the EN_CHANGE handled just above, still go to the base
    // class.
    if (code != BN_CLICKED && !(code == CBN_SELCHANGE && id == m_layout.cornerKind && id != 0))
        return CBaseDlg::OnCommand(wParam, lParam);
    // The optional controls below are also tested against 0, since a layout without them would
    // otherwise match a command with id 0.
    if (id >= m_layout.firstWidthButton && id < m_layout.firstWidthButton + 4)
        OnWidthButton(id - m_layout.firstWidthButton);
    else if (id >= m_layout.firstStyleButton && id < m_layout.firstStyleButton + kStyles)
        OnStyleButton(id - m_layout.firstStyleButton);
    else if (id == m_layout.lineSwatch)
        OnColour(m_lineButton, m_lineColour);
    else if (id == m_layout.fillSwatch && id != 0)
        OnColour(m_fillButton, m_fillColour);
    else if (id == m_layout.pattern && id != 0)
        OnPattern();
    else if (id == m_layout.cornerKind && id != 0)
    {
        const LRESULT kind = ::SendDlgItemMessageA(m_hWnd, id, CB_GETCURSEL, 0, 0);
        Steps::Enable(*this, {m_layout.radius, m_layout.radiusSpin}, kind == 1 || kind == 2);
    }
    else if (id == m_layout.option)
        m_option = Steps::IsChecked(*this, id) ? 1 : 0;
    else if (id == 3)
        OnPreview();
    else
        return CBaseDlg::OnCommand(wParam, lParam);
    return TRUE;
}
