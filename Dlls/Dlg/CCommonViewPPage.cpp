/*
 * Lets the user choose how a part is drawn and where it lies on its screen. The view kind and
 * design numbers go into the record as soon as a radio button is clicked, and SaveView settles the
 * numbers on commit and OK. Position and size stay in the edits until OnApply, where CheckGeometry
 * tests them and writes the two corner points. The spins hold the allowed ranges for both stepping
 * and checking, so SetSpinRanges must run before a check and again when the view kind changes.
 */
#include "CCommonViewPPage.h"

#include <commctrl.h>

#include <cstdio>
#include <cstdlib>

#include "CPartsObjectPSheet.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogTexts.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "SlotTable.h"

IMPLEMENT_DYNCREATE(CCommonViewPPage, CPartPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CCommonViewPPage, CPartPropertyPage)
    ON_COMMAND(IDC_VIEW_KIND_DESIGN, OnDesignView)
    ON_COMMAND(IDC_VIEW_KIND_PICTURES, OnPictureView)
    ON_COMMAND(IDC_VIEW_KIND_NONE, OnPlainView)
    ON_COMMAND(CPartsObjectPSheet::ID_EXTRA_BUTTON, OnExtraButton)
END_MESSAGE_MAP()
// clang-format on

namespace
{
constexpr int kGeometryDigits = 3;
// the smallest size of a button drawn from pictures or as a frame, of a selector switch and of a
// potentiometer; of a lamp drawn from pictures
constexpr int kButtonMinimum = 20;
constexpr int kLampPictureMinimum = 2;

// One position or size edit: its spin and the name its range message starts with.
struct GeometryEdit
{
    int edit;
    int spin;
    UINT name;
};

// The order X, Y, width, height is shared by index with the ranges in SetSpinRanges and the values
// in CheckGeometry. Reordering these rows means changing both.
constexpr GeometryEdit kGeometry[] = {
    {IDC_VIEW_X, IDC_VIEW_X_SPIN, TXT_UI_VIEW_X_POSITION},
    {IDC_VIEW_Y, IDC_VIEW_Y_SPIN, TXT_UI_VIEW_Y_POSITION},
    {IDC_VIEW_WIDTH, IDC_VIEW_WIDTH_SPIN, TXT_UI_VIEW_WIDTH},
    {IDC_VIEW_HEIGHT, IDC_VIEW_HEIGHT_SPIN, TXT_UI_VIEW_HEIGHT},
};

bool IsButton(int32_t type)
{
    return (type >= 501 && type <= 504) || type == 526 || type == 535;
}

bool IsLamp(int32_t type)
{
    return type == 509 || type == 534;
}

// An empty edit counts as -1, else its leading decimal number.
int EditValue(HWND page, int edit)
{
    char text[16] = {};
    ::GetDlgItemTextA(page, edit, text, sizeof text);
    // The -1 for an empty edit lies below the lower limits SetSpinRanges sets, so CheckGeometry
    // refuses an empty field instead of taking it as 0.
    return text[0] == '\0' ? -1 : static_cast<int>(std::atol(text));
}

void SetEditValue(HWND page, int edit, int value)
{
    char text[16] = {};
    std::snprintf(text, sizeof text, "%d", value);
    ::SetDlgItemTextA(page, edit, text);
}

void ShowControl(HWND page, int id, bool show)
{
    ::ShowWindow(::GetDlgItem(page, id), show ? SW_SHOW : SW_HIDE);
}
} // namespace

CCommonViewPPage::CCommonViewPPage() : CPartPropertyPage(IDD_SEVA_VIEW_PAGE, nullptr) {}

CCommonViewPPage::CCommonViewPPage(PartsRecord* record) : CPartPropertyPage(IDD_SEVA_VIEW_PAGE, record)
{
    // Remembers the record's numbers for the kind it opens with, so that the radio buttons can
    // switch away and back. For pictures the second design number is the OFF picture and the first
    // the ON picture. Numbers not remembered here start at 0.
    if (record != nullptr && record->DesignKind() == kPictureView)
    {
        m_offPicture = record->SecondDesignNumber();
        m_onPicture = record->FirstDesignNumber();
    }
    else if (record != nullptr && record->DesignKind() == kDesignView)
        m_design = record->SecondDesignNumber();
}

// Writes through the record pointer, so the record must outlive the page.
CCommonViewPPage::~CCommonViewPPage()
{
    // The drawing word holds only while the page is open.
    if (Parts() != nullptr)
        Parts()->m_DrawingWord = 0;
}

int32_t CCommonViewPPage::TypeCode() const
{
    // Without a record the code is 0, which matches none of the type lists, so the part counts as
    // neither button nor lamp and gets no plain view.
    return Parts() != nullptr ? Parts()->m_TypeCode : 0;
}

// Only parts with a text of their own may be drawn as a plain frame.
bool CCommonViewPPage::OffersPlainView() const
{
    switch (TypeCode())
    {
    case 507: case 508: case 511: case 512: case 515: case 520:
        return true;
    default:
        return false;
    }
}

BOOL CCommonViewPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // The three steps turn the record into controls: radio buttons, then the spin ranges that
    // depend on the view kind, then the numbers.
    ShowViewKindChoice();
    SetSpinRanges();
    FillGeometry();
    return TRUE;
}

// The record's view kind checks its radio; a kind outside the table checks none and is kept.
void CCommonViewPPage::ShowViewKindChoice()
{
    ShowControl(m_hWnd, IDC_VIEW_KIND_NONE, OffersPlainView());
    // The -1 for a missing record equals no view kind, so no radio is checked.
    const int32_t kind = Parts() != nullptr ? Parts()->DesignKind() : -1;
    ::CheckDlgButton(m_hWnd, IDC_VIEW_KIND_DESIGN, kind == kDesignView ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_VIEW_KIND_PICTURES, kind == kPictureView ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_VIEW_KIND_NONE,
                     kind == kPlainView && OffersPlainView() ? BST_CHECKED : BST_UNCHECKED);
    // A plain frame has no design or picture to choose, so the control is hidden for that kind.
    ShowControl(m_hWnd, IDC_VIEW_CHOOSE, kind != kPlainView);
}

void CCommonViewPPage::FillGeometry()
{
    for (const GeometryEdit& entry : kGeometry)
        ::SendDlgItemMessageA(m_hWnd, entry.edit, EM_LIMITTEXT, kGeometryDigits, 0);
    if (Parts() == nullptr)
        return;
    const CRect rect = Parts()->PartRect();
    SetEditValue(m_hWnd, IDC_VIEW_X, rect.left);
    SetEditValue(m_hWnd, IDC_VIEW_Y, rect.top);
    // The record's corners are both inside the part, hence the + 1: left 10 and right 59 give a
    // width of 50. CheckGeometry does the reverse.
    SetEditValue(m_hWnd, IDC_VIEW_WIDTH, rect.right - rect.left + 1);
    SetEditValue(m_hWnd, IDC_VIEW_HEIGHT, rect.bottom - rect.top + 1);
}

// X and Y lie on the screen; the width and height run from the part's least size to the screen's.
void CCommonViewPPage::SetSpinRanges()
{
    // The project manager fills this pair with width and height for the part's owner key. It stays
    // zero without a record, which leads to the default size below.
    int32_t screen[2] = {};
    if (Parts() != nullptr)
        SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_SCREEN_DIMENSIONS, Parts()->m_OwnerKey,
                   reinterpret_cast<LPARAM>(screen));
    // One unusable dimension replaces both, so a reported width is never combined with a default
    // height.
    if (screen[0] <= 0 || screen[1] <= 0)
    {
        screen[0] = kDefaultScreenWidth;
        screen[1] = kDefaultScreenHeight;
    }
    const int32_t type = TypeCode();
    const int32_t kind = Parts() != nullptr ? Parts()->DesignKind() : -1;
    int minimum[2] = {m_minWidth, m_minHeight};
    // The least size depends on the view kind as well as the type: a button of type 501 may be 5
    // wide as a library design but needs 20 when drawn from pictures. Types 505 and 506 need 20
    // for every kind.
    if ((IsButton(type) && (kind == kPictureView || kind == kPlainView)) || type == 505 || type == 506)
        minimum[0] = minimum[1] = kButtonMinimum;
    else if (IsLamp(type) && kind == kPictureView)
        minimum[0] = minimum[1] = kLampPictureMinimum;
    // Positions count from 0 and sizes from the minimum. On a 320 by 240 screen X runs from 0 to
    // 319, while the width may reach the full 320.
    const int ranges[4][2] = {{0, screen[0] - 1}, {0, screen[1] - 1}, {minimum[0], screen[0]}, {minimum[1], screen[1]}};
    for (int i = 0; i < 4; ++i)
        ::SendDlgItemMessageA(m_hWnd, kGeometry[i].spin, UDM_SETRANGE32, ranges[i][0], ranges[i][1]);
}

bool CCommonViewPPage::CheckGeometry()
{
    int values[4] = {};
    for (int i = 0; i < 4; ++i)
    {
        int low = 0;
        int high = 0;
        ::SendDlgItemMessageA(m_hWnd, kGeometry[i].spin, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low),
                              reinterpret_cast<LPARAM>(&high));
        // The limits were just read back from the spin, so typed values are held to the same range
        // that the arrows use.
        values[i] = EditValue(m_hWnd, kGeometry[i].edit);
        if (values[i] >= low && values[i] <= high)
            continue;
        CString message;
        // The message names the field and its current limits, for example 20 and 320 for the width
        // of a button drawn from pictures on a 320-wide screen.
        message.Format(MessageText(TXT_MSG_VALUE_RANGE_FORMAT), low, high);
        AfxShowMessageBox(m_hWnd, UiText(kGeometry[i].name) + "\n" + message, nullptr, MB_OK, 0);
        HWND edit = ::GetDlgItem(m_hWnd, kGeometry[i].edit);
        ::SetFocus(edit);
        ::SendMessageA(edit, EM_SETSEL, 0, -1);
        return false;
    }
    // Reached only when all four values passed, so a refused field leaves both corner points as
    // they were.
    if (Parts() != nullptr)
    {
        Parts()->m_StartPoint = CPoint(values[0], values[1]);
        // The end point is the last pixel inside the part: X 10 with width 50 ends at 59.
        Parts()->m_EndPoint = CPoint(values[0] + values[2] - 1, values[1] + values[3] - 1);
    }
    return true;
}

void CCommonViewPPage::SetViewKind(int32_t kind)
{
    if (Parts() == nullptr)
        return;
    // DesignKind() gives access to the record's own field, so the new kind is in force at once,
    // before Apply.
    Parts()->DesignKind() = kind;
    ShowControl(m_hWnd, IDC_VIEW_CHOOSE, kind != kPlainView);
    // The minimum may change with the kind, but the typed numbers do not. A button 10 wide that is
    // switched to pictures keeps the 10 in its edit and is refused at Apply.
    SetSpinRanges();
}

void CCommonViewPPage::OnDesignView()
{
    // A library design is stored under both numbers, so either one names it.
    if (Parts() != nullptr)
        Parts()->SecondDesignNumber() = Parts()->FirstDesignNumber() = m_design;
    SetViewKind(kDesignView);
}

void CCommonViewPPage::OnPictureView()
{
    if (Parts() != nullptr)
    {
        Parts()->SecondDesignNumber() = m_offPicture;
        Parts()->FirstDesignNumber() = m_onPicture;
    }
    SetViewKind(kPictureView);
}

void CCommonViewPPage::OnPlainView()
{
    if (Parts() != nullptr)
    {
        // Under a plain frame the record still carries the remembered pictures for the time being;
        // SaveView sets both numbers to 0.
        Parts()->SecondDesignNumber() = m_offPicture;
        Parts()->FirstDesignNumber() = m_onPicture;
    }
    SetViewKind(kPlainView);
}

BOOL CCommonViewPPage::OnSetActive()
{
    // Puts the kind of the checked radio back into the record when the page comes to the front. A
    // plain frame is left alone, and with neither radio checked the kind stays as it is.
    if (Parts() != nullptr && Parts()->DesignKind() != kPlainView)
    {
        if (::IsDlgButtonChecked(m_hWnd, IDC_VIEW_KIND_DESIGN) == BST_CHECKED)
            Parts()->DesignKind() = kDesignView;
        else if (::IsDlgButtonChecked(m_hWnd, IDC_VIEW_KIND_PICTURES) == BST_CHECKED)
            Parts()->DesignKind() = kPictureView;
    }
    return CPartPropertyPage::OnSetActive();
}

BOOL CCommonViewPPage::OnKillActive()
{
    // Leaving the page neither checks nor stores anything; typed values wait in the edits until
    // OnApply.
    return TRUE;
}

bool CCommonViewPPage::CheckPictures()
{
    // The picture check concerns the picture view only, and parts of type 534 are exempt from it.
    if (Parts() == nullptr || Parts()->DesignKind() != kPictureView || TypeCode() == 534)
        return true;
    // The OFF picture is tested first, so when both are missing the message speaks of the OFF one.
    // A 0 here means nothing is missing.
    const UINT missing = m_offPicture == 0 ? TXT_MSG_VIEW_NO_OFF_PICTURE
                         : m_onPicture == 0 ? TXT_MSG_VIEW_NO_ON_PICTURE
                                            : 0;
    if (missing == 0)
        return true;
    AfxShowMessageBox(m_hWnd, MessageText(missing), nullptr, MB_OK | MB_ICONSTOP, 0);
    return false;
}

BOOL CCommonViewPPage::OnApply()
{
    if (m_hWnd == nullptr) // never shown: nothing typed to check
        return TRUE;
    // A missing picture ends the check before CheckGeometry runs, so the position and size are not
    // written either.
    return CheckPictures() && CheckGeometry() ? TRUE : FALSE;
}

// Pictures are the record's design numbers while the part is drawn from them; a plain frame has none.
void CCommonViewPPage::SaveView()
{
    PartsRecord* record = Parts();
    // Parts of type 534 keep whatever design numbers the record holds.
    if (record == nullptr || m_hWnd == nullptr || TypeCode() == 534)
        return;
    if (record->DesignKind() == kPictureView)
    {
        record->SecondDesignNumber() = m_offPicture;
        record->FirstDesignNumber() = m_onPicture;
    }
    else if (record->DesignKind() == kPlainView)
    {
        // Only the record loses the pictures. The page still remembers them, so choosing the
        // picture view again brings them back.
        record->SecondDesignNumber() = 0;
        record->FirstDesignNumber() = 0;
    }
}

void CCommonViewPPage::CommitToRecord()
{
    SaveView();
}

void CCommonViewPPage::OnOK()
{
    // This stores the design numbers only; position and size reach the record through
    // CheckGeometry in OnApply.
    SaveView();
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateCommonViewPage(void* record)
{
    // The cast is unchecked: the pointer must be a PartsRecord or null. The caller takes over the
    // new page.
    return new CCommonViewPPage(static_cast<PartsRecord*>(record));
}
