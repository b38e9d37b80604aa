/*
 * Builds the view page around one part record, fills its controls, checks what was typed and
 * writes it back. Some edits reach the record at once, while the chosen pictures, the detail state
 * and the check boxes wait in members or controls, so CommitToRecord and OnOK save only while
 * there is both a window and a record. Apply checks pictures, bar value and geometry in that order
 * and writes the part's corners only when all of them pass. The layout of the part's type and the
 * series settings decide which views and options are offered.
 */
#include "CommonPages/CCommonViewPPage.h"

#include "CommonPages/GeometryFields.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

#include "CustomControls/CColorButton.h"
#include "ObjectPages/Graph/CCalendarGeneralPPage.h"
#include "ObjectPages/PartSheet/CPartsObjectPSheet.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/BarGraphRecord.h"
#include "Records/ScreenObjects/CalendarRecord.h"
#include "SlotTable.h"
#include "CommonPages/ViewPageLayout.h"
#include "Frame/SeriesRequests.h"
#include "Frame/DialogLibraryState.h"

IMPLEMENT_DYNCREATE(CCommonViewPPage, CPartPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CCommonViewPPage, CPartPropertyPage)
    ON_WM_PAINT()
    ON_COMMAND(IDC_VIEW_KIND_DESIGN, OnDesignView)
    ON_COMMAND(IDC_VIEW_KIND_PICTURES, OnPictureView)
    ON_COMMAND(IDC_VIEW_KIND_NONE, OnPlainView)
    ON_COMMAND(IDC_VIEW_STATE_OFF, OnOffState)
    ON_COMMAND(IDC_VIEW_STATE_ON, OnOnState)
    ON_COMMAND(IDC_VIEW_CHOOSE, OnChoose)
    ON_COMMAND_ID(IDC_VIEW_OFF_COLOUR1, OnColourButton)
    ON_COMMAND_ID(IDC_VIEW_OFF_COLOUR2, OnColourButton)
    ON_COMMAND_ID(IDC_VIEW_ON_COLOUR1, OnColourButton)
    ON_COMMAND_ID(IDC_VIEW_ON_COLOUR2, OnColourButton)
    ON_COMMAND_ID(IDC_VIEW_PLATE, OnColourButton)
    ON_COMMAND_ID(IDC_VIEW_KNOB, OnColourButton)
    ON_COMMAND_ID(IDC_VIEW_THIRD, OnColourButton)
    ON_COMMAND_ID(IDC_VIEW_OFF_PATTERN, OnPatternButton)
    ON_COMMAND_ID(IDC_VIEW_ON_PATTERN, OnPatternButton)
    ON_COMMAND(IDC_VIEW_BUTTON_OPTION, OnButtonOption)
    ON_COMMAND(IDC_VIEW_NO_OFF_DISPLAY, OnNoOffDisplay)
    ON_COMMAND(CPartsObjectPSheet::ID_EXTRA_BUTTON, OnExtraButton)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// Limits typing only: EM_LIMITTEXT does not cut text that the program sets itself. The largest
// number that can be typed is 999.
constexpr int kGeometryDigits = 3;
// the smallest size of a button drawn from pictures or as a frame, of a selector switch and of a
// potentiometer; of a lamp drawn from pictures
constexpr int kButtonMinimum = 20;
constexpr int kLampPictureMinimum = 2;
// Serves both as the upper end of the bar spin and as the limit in CheckBarValue, so the arrows
// cannot reach a value that the check refuses.
constexpr int kBarValueLimit = 100;

// The row order is relied on by index: SetSpinRanges pairs row i with ranges[i], and CheckGeometry
// takes values[0] to values[3] as X, Y, width and height.
constexpr GeometryEdit kGeometry[] = {
    {IDC_VIEW_X, IDC_VIEW_X_SPIN, TXT_UI_VIEW_X_POSITION},
    {IDC_VIEW_Y, IDC_VIEW_Y_SPIN, TXT_UI_VIEW_Y_POSITION},
    {IDC_VIEW_WIDTH, IDC_VIEW_WIDTH_SPIN, TXT_UI_VIEW_WIDTH},
    {IDC_VIEW_HEIGHT, IDC_VIEW_HEIGHT_SPIN, TXT_UI_VIEW_HEIGHT},
};

// An empty edit counts as -1, else its leading decimal number.
int EditValue(HWND page, int edit)
{
    char text[16] = {};
    ::GetDlgItemTextA(page, edit, text, sizeof text);
    // -1 lies below the lowest X and Y, so an empty edit is not mistaken for a typed 0. Text
    // without a leading number gives 0 from atol.
    return text[0] == '\0' ? -1 : static_cast<int>(std::atol(text));
}

void SetEditValue(HWND page, int edit, int value)
{
    char text[16] = {};
    std::snprintf(text, sizeof text, "%d", value);
    ::SetDlgItemTextA(page, edit, text);
}

void SelectAndFocus(HWND page, int id)
{
    HWND edit = ::GetDlgItem(page, id);
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
}
} // namespace

// Run-time class creation needs a constructor without arguments. The page then has no record,
// which is why many methods test Parts() for null first.
CCommonViewPPage::CCommonViewPPage() : CPartPropertyPage(IDD_SEVA_VIEW_PAGE, nullptr) {}

CCommonViewPPage::CCommonViewPPage(PartsRecord* record) : CPartPropertyPage(IDD_SEVA_VIEW_PAGE, record)
{
    if (record == nullptr)
        return;
    // This word runs opposite to m_stateIndex: 1 here goes with index 0, the OFF state.
    m_viewOptions.m_Word3 = 1; // the OFF state is shown first
    // The default design is requested for a copy, so the record being edited is not the one handed
    // over.
    m_backup = std::make_unique<PartsRecord>(*record);
    SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DEFAULT_DESIGN, 0, reinterpret_cast<LPARAM>(m_backup.get()));
    // The second design number belongs to the OFF state and the first to the ON state. A library
    // design normally has one number in both, so one of them is enough to remember it for
    // OnDesignView.
    if (record->DesignKind() == kPictureView)
    {
        m_offPicture = record->SecondDesignNumber();
        m_onPicture = record->FirstDesignNumber();
    }
    else if (record->DesignKind() == kDesignView)
        m_design = record->SecondDesignNumber();
    AskMinimumSize();
    // Any flag value other than 1 counts as the simple view, which keeps m_extraState to 0 or 1
    // for the toggle in OnExtraButton.
    m_extraState = record->ExtendedOptionFlag() == 1 ? 1 : 0;
}

CCommonViewPPage::~CCommonViewPPage()
{
    // The page owns the buttons made by CreateColourButtons. If the dialog was never opened the
    // entries are still null, and deleting null does nothing.
    for (CColorButton* button : m_colourButtons)
        delete button;
    if (Parts() == nullptr)
        return;
    if (Parts()->DesignKind() == kDesignView)
        SendToSlot(SLOT_REPRESENTATION, WM_REP_RELEASE_PREVIEW, 0, 0);
    // The drawing word holds only while the page is open.
    Parts()->m_DrawingWord = 0;
}

int32_t CCommonViewPPage::TypeCode() const
{
    return Parts() != nullptr ? Parts()->m_TypeCode : 0;
}

int32_t CCommonViewPPage::ViewKind() const
{
    // -1 matches none of the three view kinds, so comparisons with them all fail when there is no
    // record.
    return Parts() != nullptr ? Parts()->m_AppearanceMode : -1;
}

const ViewPageLayout& CCommonViewPPage::Layout() const
{
    return ViewPageLayoutOf(TypeCode());
}

bool CCommonViewPPage::IsPilotLamp() const
{
    return TypeCode() == kPilotLampKind;
}

// Where the series gives the parts that show a value views of their own, the layout's rows say
// which kinds choose; the older builds keep what their one template shows.
bool CCommonViewPPage::OffersViewKindChoice() const
{
    const ViewPageLayout& layout = Layout();
    return DialogLibraryState::Series().valuePartViews ? layout.viewKindChoice : layout.olderKindChoice;
}

// An alarm-only calendar shows nothing: its General page sets the plain view whenever it is left, so
// the kind radios show that view and offer no other.
bool CCommonViewPPage::ViewKindForced() const
{
    // The type test has to come first, because the cast to CalendarRecord holds only for a record
    // of that kind.
    return TypeCode() == kCalendarKind &&
           static_cast<const CalendarRecord*>(Parts())->m_CalendarKind == CCalendarGeneralPPage::kAlarmOnly;
}

bool CCommonViewPPage::OffersPlainFrame() const
{
    return Layout().plainFrame && DialogLibraryState::Series().valuePartViews;
}

bool CCommonViewPPage::TakesOnePicture() const
{
    return Layout().singlePictureArea != 0 && DialogLibraryState::Series().valuePartViews;
}

bool CCommonViewPPage::CarriesLampOptions() const
{
    return IsPilotLamp() || TypeCode() == kMultiStateLampKind;
}

bool CCommonViewPPage::Checked(int id) const
{
    return ::IsDlgButtonChecked(m_hWnd, id) == BST_CHECKED;
}

void CCommonViewPPage::Check(int id, bool checked)
{
    ::CheckDlgButton(m_hWnd, id, checked ? BST_CHECKED : BST_UNCHECKED);
}

void CCommonViewPPage::Show(int id, bool show)
{
    ::ShowWindow(::GetDlgItem(m_hWnd, id), show ? SW_SHOW : SW_HIDE);
}

void CCommonViewPPage::Enable(int id, bool enable)
{
    ::EnableWindow(::GetDlgItem(m_hWnd, id), enable ? TRUE : FALSE);
}

BOOL CCommonViewPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    if (Parts() == nullptr)
        return TRUE;
    // The buttons must exist before LoadViewControls runs, as it passes over entries that are
    // still null and would leave their colours unset.
    CreateColourButtons();
    if (ViewKind() == kDesignView)
    {
        RebuildPreview(*Parts());
        LoadViewControls(*Parts());
    }
    else if (ViewKind() == kPictureView || ViewKind() == kPlainView)
    {
        // A part opened with pictures counts both states as chosen, a plain one neither. In both
        // cases the default design is still to be given, so it is marked as pending.
        m_offChosen = m_onChosen = ViewKind() == kPictureView;
        m_backupPending = true;
    }
    // The bar controls start hidden for every type; UpdateExtendedControls shows them again for a
    // bar graph in the detail view.
    for (int id : {IDC_VIEW_BAR_LABEL, IDC_VIEW_BAR_VALUE, IDC_VIEW_BAR_SPIN})
        Show(id, false);
    // This enables the whole colour set, so it has to precede ApplyLayout, which greys the OFF
    // group and the plate where the type or record asks for it.
    EnableColourControls(true);
    ApplyLayout();
    LoadKeys();
    SetSpinRanges();
    FillGeometry();
    OpenDetailViewIfSet();
    m_stateIndex = 0;
    CheckStateRadio(0);
    return TRUE;
}

void CCommonViewPPage::OpenDetailViewIfSet()
{
    if (Parts()->ExtendedOptionFlag() != 1)
        return;
    // OnExtraButton toggles, and the constructor has already set the state to 1 for such a record.
    // Without this reset the toggle would go from 1 to 0 and open the simple view; from 0 it goes
    // to 1, sets the button text and shows the extended controls.
    m_extraState = 0;
    OnExtraButton();
    m_extraState = 1;
}

void CCommonViewPPage::LoadKeys()
{
    m_keys.Load(Layout().keys);
}

BOOL CCommonViewPPage::PreTranslateMessage(MSG* pMsg)
{
    // The page's own keys are tried before the base class, so a key in the layout's table does not
    // reach the usual dialog handling.
    if (m_keys.IsLoaded() && m_keys.Translate(m_hWnd, pMsg))
        return TRUE;
    return CPartPropertyPage::PreTranslateMessage(pMsg);
}

void CCommonViewPPage::FillGeometry()
{
    for (const GeometryEdit& entry : kGeometry)
        ::SendDlgItemMessageA(m_hWnd, entry.edit, EM_LIMITTEXT, kGeometryDigits, 0);
    ::SendDlgItemMessageA(m_hWnd, IDC_VIEW_BAR_VALUE, EM_LIMITTEXT, kGeometryDigits, 0);
    const CRect rect = Parts()->PartRect();
    SetEditValue(m_hWnd, IDC_VIEW_X, rect.left);
    SetEditValue(m_hWnd, IDC_VIEW_Y, rect.top);
    // The end point belongs to the part, hence the added 1: left 10 and right 109 make a width of
    // 100. CheckGeometry subtracts it again.
    SetEditValue(m_hWnd, IDC_VIEW_WIDTH, rect.right - rect.left + 1);
    SetEditValue(m_hWnd, IDC_VIEW_HEIGHT, rect.bottom - rect.top + 1);
}

// X and Y lie on the screen; the width and height run from the part's least size to the screen's.
void CCommonViewPPage::SetSpinRanges()
{
    // Starts at zero so that a request that fills in nothing is recognised below and the default
    // screen size is used.
    int32_t screen[2] = {};
    if (Parts() != nullptr)
        SendToProjectManager(WM_PM_GET_SCREEN_DIMENSIONS, Parts()->m_OwnerKey,
                   reinterpret_cast<LPARAM>(screen));
    if (screen[0] <= 0 || screen[1] <= 0)
    {
        screen[0] = kDefaultScreenWidth;
        screen[1] = kDefaultScreenHeight;
    }
    const int32_t type = TypeCode();
    const int32_t kind = ViewKind();
    int minimum[2] = {m_minWidth, m_minHeight};
    // Types 505 and 506 take this minimum in every view kind, buttons only when drawn from
    // pictures or as a frame. Since the result depends on the view kind, the handlers that change
    // the kind call this method again.
    if ((IsButtonKind(type) && (kind == kPictureView || kind == kPlainView)) || type == 505 || type == 506)
        minimum[0] = minimum[1] = kButtonMinimum;
    else if ((type == kPilotLampKind || type == kMultiStateLampKind) && kind == kPictureView)
        minimum[0] = minimum[1] = kLampPictureMinimum;
    // Positions end one short of the screen size and sizes reach it: on a 320 by 240 screen X runs
    // from 0 to 319 and the width up to 320.
    const int ranges[4][2] = {{0, screen[0] - 1}, {0, screen[1] - 1}, {minimum[0], screen[0]}, {minimum[1], screen[1]}};
    // A single entry with an increment of 1 replaces the control's default acceleration, so a held
    // arrow keeps stepping by one.
    const UDACCEL step = {1, 1};
    for (int i = 0; i < 4; ++i)
    {
        ::SendDlgItemMessageA(m_hWnd, kGeometry[i].spin, UDM_SETRANGE32, ranges[i][0], ranges[i][1]);
        ::SendDlgItemMessageA(m_hWnd, kGeometry[i].spin, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
    }
    ::SendDlgItemMessageA(m_hWnd, IDC_VIEW_BAR_SPIN, UDM_SETRANGE32, 0, kBarValueLimit);
    ::SendDlgItemMessageA(m_hWnd, IDC_VIEW_BAR_SPIN, UDM_SETACCEL, 1, reinterpret_cast<LPARAM>(&step));
}

int CCommonViewPPage::GeometryEditId(int index)
{
    return kGeometry[index].edit;
}

void CCommonViewPPage::GeometryRange(int index, int& low, int& high) const
{
    // Cleared first, so that both ends are defined even if the spin does not answer.
    low = high = 0;
    ::SendDlgItemMessageA(m_hWnd, kGeometry[index].spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                          reinterpret_cast<LPARAM>(&high));
}

bool CCommonViewPPage::CheckGeometryValue(int index, int value)
{
    return GeometryFields::CheckValue(*this, kGeometry[index], value);
}

bool CCommonViewPPage::CheckGeometry()
{
    int values[kGeometryEdits] = {};
    for (int i = 0; i < kGeometryEdits; ++i)
    {
        values[i] = EditValue(m_hWnd, kGeometry[i].edit);
        // Stops at the first refused value, before the record is touched, so a part never takes
        // only some of the four numbers.
        if (!CheckGeometryValue(i, values[i]))
            return false;
    }
    if (Parts() != nullptr)
    {
        Parts()->m_StartPoint = CPoint(values[0], values[1]);
        // The end point is inclusive: X 10 with width 100 ends at 109.
        Parts()->m_EndPoint = CPoint(values[0] + values[2] - 1, values[1] + values[3] - 1);
    }
    return true;
}

bool CCommonViewPPage::CheckPictures()
{
    // The two-picture rule is not applied to a multi-state lamp, whose design numbers SaveView
    // leaves alone as well.
    if (ViewKind() != kPictureView || TypeCode() == kMultiStateLampKind)
        return true;
    // a lamp that shows nothing when OFF needs no OFF picture
    if (m_offPicture == 0 && !(IsPilotLamp() && Checked(IDC_VIEW_NO_OFF_DISPLAY)))
    {
        AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_VIEW_NO_OFF_PICTURE), nullptr, MB_OK | MB_ICONSTOP, 0);
        return false;
    }
    if (m_onPicture != 0)
        return true;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_VIEW_NO_ON_PICTURE), nullptr, MB_OK | MB_ICONSTOP, 0);
    return false;
}

// The value is read as the record keeps it, a signed 16-bit number.
bool CCommonViewPPage::CheckBarValue()
{
    // The value is checked only while its controls are open, the same condition under which
    // SaveOptions stores it.
    if (TypeCode() != kBarGraphKind || m_extraState != 1)
        return true;
    // An empty edit arrives as -1 and is refused. Three typed digits always fit into 16 bits, so
    // the cast does not change them.
    const auto value = static_cast<int16_t>(EditValue(m_hWnd, IDC_VIEW_BAR_VALUE));
    if (value >= 0 && value <= kBarValueLimit)
        return true;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_VIEW_BAR_VALUE_RANGE), nullptr, MB_OK | MB_ICONSTOP, 0);
    SelectAndFocus(m_hWnd, IDC_VIEW_BAR_VALUE);
    return false;
}

BOOL CCommonViewPPage::OnApply()
{
    if (m_hWnd == nullptr || Parts() == nullptr) // never shown: nothing typed to check
        return TRUE;
    // The checks stop at the first failure, so one message appears at a time. Geometry comes last
    // because it writes to the record when it succeeds.
    return CheckPictures() && CheckBarValue() && CheckGeometry() ? TRUE : FALSE;
}

// Pictures are the record's design numbers while the part is drawn from them; a plain frame has none.
void CCommonViewPPage::SaveView()
{
    PartsRecord* record = Parts();
    if (TypeCode() == kMultiStateLampKind)
        return;
    if (ViewKind() == kPictureView)
    {
        record->SecondDesignNumber() = m_offPicture;
        record->FirstDesignNumber() = m_onPicture;
    }
    else if (ViewKind() == kPlainView)
        record->SecondDesignNumber() = record->FirstDesignNumber() = 0;
}

void CCommonViewPPage::SaveOptions()
{
    PartsRecord* record = Parts();
    if (CarriesLampOptions())
        record->m_PartsOption1 = Checked(IDC_VIEW_LAMP_OPTION) ? 1 : 0;
    if (IsPilotLamp())
    {
        record->m_PartsOption2 = Checked(IDC_VIEW_NO_OFF_DISPLAY) ? 1 : 0;
        // Has to run after SaveView, which would otherwise put the OFF picture back. With the box
        // clear, a design lamp gets its ON design for the OFF state too, undoing an earlier 0.
        if (record->m_PartsOption2 == 1)
            record->SecondDesignNumber() = 0;
        else if (ViewKind() == kDesignView)
            record->SecondDesignNumber() = record->FirstDesignNumber();
    }
    if (TypeCode() == kBarGraphKind && m_extraState == 1)
        static_cast<BarGraphRecord*>(record)->BarValue() = static_cast<int16_t>(EditValue(m_hWnd, IDC_VIEW_BAR_VALUE));
}

void CCommonViewPPage::CommitToRecord()
{
    if (m_hWnd == nullptr || Parts() == nullptr)
        return;
    // Takes over the detail flag and the lamp boxes first. The corner points are not written here
    // but in CheckGeometry.
    OnKillActive();
    SaveView();
    SaveOptions();
}

void CCommonViewPPage::OnOK()
{
    if (m_hWnd != nullptr && Parts() != nullptr)
    {
        SaveView();
        SaveOptions();
    }
    CPartPropertyPage::OnOK();
}

// The extended controls and a lamp's boxes reach the record whenever the page is left, also where
// the boxes are hidden.
BOOL CCommonViewPPage::OnKillActive()
{
    if (Parts() == nullptr)
        return TRUE;
    Parts()->ExtendedOptionFlag() = m_extraState == 1 ? 1 : 0;
    if (CarriesLampOptions())
    {
        Parts()->m_PartsOption2 = Checked(IDC_VIEW_NO_OFF_DISPLAY) ? 1 : 0;
        Parts()->m_PartsOption1 = Checked(IDC_VIEW_LAMP_OPTION) ? 1 : 0;
    }
    return TRUE;
}

void CCommonViewPPage::OnExtraButton()
{
    // The button's text names the view it leads to, so state 1, the detail view, shows the text
    // for the simple one.
    m_extraState = m_extraState == 1 ? 0 : 1;
    // else the record takes the flag when the page is left
    if (Parts() != nullptr && DialogLibraryState::Series().detailFlagAtOnce)
        Parts()->ExtendedOptionFlag() = m_extraState;
    const CString simple = UiText(TXT_UI_SHOW_SIMPLE_VIEW);
    const CString detail = UiText(TXT_UI_SHOW_DETAIL_VIEW);
    if (CPartsObjectPSheet* sheet = PartSheet())
        sheet->SetExtraButtonText(m_extraState == 1 ? simple : detail);
    UpdateExtendedControls();
}

CPropertyPage* __cdecl CreateCommonViewPage(void* record)
{
    // The pointer is cast back without any check, so the caller must pass the address of a
    // PartsRecord, or null for a page without one. The new page is handed to the caller.
    return new CCommonViewPPage(static_cast<PartsRecord*>(record));
}
