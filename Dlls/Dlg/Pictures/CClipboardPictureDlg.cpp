/*
 * Runs a dialog that gives the clipboard's bitmap a name and takes two options and two colours for
 * its import. The record seeds the name and options, OnInitDialog opens the clipboard and shows
 * the bitmap, and the click handlers keep the option members current. OnOK stores everything first
 * and only then decides whether the name lets the dialog close. The clipboard stays open until
 * CloseClipboardOnce, which OK, Cancel, the window's destruction and the destructor all call.
 */
#include "Pictures/CClipboardPictureDlg.h"

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/ResourceLibrary/SevaFileDialogIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DataExchangeNumbers.h"
#include "Frame/DialogTexts.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Records/Values/PictureChoiceSet.h"
#include "SlotTable.h"

namespace
{
constexpr DWORD kHelpContext = 204584;
constexpr int kLongestTyped = 256;
constexpr int kLongestName = 120;
constexpr int kOptionControls[] = {IDC_PICTURE_IMPORT_OPTION_B,       IDC_PICTURE_IMPORT_COLOUR_1,
                                   IDC_PICTURE_IMPORT_COLOUR_2,       IDC_PICTURE_IMPORT_OPTION_A,
                                   IDC_PICTURE_IMPORT_COLOUR_1_LABEL, IDC_PICTURE_IMPORT_COLOUR_2_LABEL};
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CClipboardPictureDlg, CBaseDlg)
    ON_COMMAND(IDC_PICTURE_IMPORT_OPTION_A, OnOptionA)
    ON_COMMAND(IDC_PICTURE_IMPORT_OPTION_B, OnOptionB)
    ON_COMMAND(IDC_PICTURE_IMPORT_COLOUR_1, OnColour1)
    ON_COMMAND(IDC_PICTURE_IMPORT_COLOUR_2, OnColour2)
    ON_COMMAND(IDC_CLIPBOARD_OPTIONS_TOGGLE, OnToggleOptions)
    ON_WM_DESTROY()
END_MESSAGE_MAP()
// clang-format on

CClipboardPictureDlg::CClipboardPictureDlg(PictureChoiceSet* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_CLIPBOARD_PICTURE, pParentWnd), m_record(record)
{
    // Without a record the name starts empty and both options start at 0.
    if (record != nullptr)
    {
        m_name = record->m_Text;
        m_optionA = record->m_NumberH;
        m_optionB = record->m_NumberI;
    }
}

CClipboardPictureDlg::~CClipboardPictureDlg()
{
    CloseClipboardOnce();
}

HBITMAP CClipboardPictureDlg::GetClipboardBitmap()
{
    // The handle stays the clipboard's property: it must not be deleted, nor used once the
    // clipboard is closed.
    return static_cast<HBITMAP>(::GetClipboardData(CF_BITMAP));
}

void CClipboardPictureDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_CLIPBOARD_PICTURE_NAME, m_name);
    // As the controls are loaded this limits the edit to 256 characters, so a name can still reach
    // the 120 that RefusalOf turns down with a message.
    DDV_MaxChars(pDX, m_name, kLongestTyped);
}

BOOL CClipboardPictureDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // While this succeeds no other program can open the clipboard, so each way out of the dialog
    // has to close it again.
    m_clipboardOpen = ::OpenClipboard(nullptr) != FALSE;
    if (m_clipboardOpen)
        if (HBITMAP bitmap = GetClipboardBitmap())
            ::SendDlgItemMessageA(m_hWnd, IDC_CLIPBOARD_PICTURE, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(bitmap));
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), FALSE);
    EnableOk();
    ::CheckDlgButton(m_hWnd, IDC_PICTURE_IMPORT_OPTION_A, m_optionA != 0 ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_PICTURE_IMPORT_OPTION_B, m_optionB != 0 ? BST_CHECKED : BST_UNCHECKED);
    RECT dialog = {};
    RECT marker = {};
    ::GetWindowRect(m_hWnd, &dialog);
    ::GetWindowRect(::GetDlgItem(m_hWnd, IDC_PICTURE_IMPORT_AREA_TOP), &marker);
    // The height of the part below the marker: with the dialog's bottom at 500 and the marker's at
    // 380, OnToggleOptions takes off or adds 120 pixels.
    m_heightDifference = dialog.bottom - marker.bottom;
    m_colours.Create(m_hWnd);
    // The colours can be chosen only while option B is on; OnOptionB keeps to the same rule.
    m_colours.Enable(m_optionB != 0);
    return TRUE;
}

void CClipboardPictureDlg::EnableOk()
{
    CString name;
    GetDlgItemText(IDC_CLIPBOARD_PICTURE_NAME, name);
    ::EnableWindow(::GetDlgItem(m_hWnd, IDOK), name.IsEmpty() ? FALSE : TRUE);
}

BOOL CClipboardPictureDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_CLIPBOARD_PICTURE_NAME && HIWORD(wParam) == EN_CHANGE)
    {
        EnableOk();
        return TRUE;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}

void CClipboardPictureDlg::OnOptionA()
{
    m_optionA = ::IsDlgButtonChecked(m_hWnd, IDC_PICTURE_IMPORT_OPTION_A) == BST_CHECKED ? 1 : 0;
}

void CClipboardPictureDlg::OnOptionB()
{
    m_optionB = ::IsDlgButtonChecked(m_hWnd, IDC_PICTURE_IMPORT_OPTION_B) == BST_CHECKED ? 1 : 0;
    m_colours.Enable(m_optionB != 0);
}

void CClipboardPictureDlg::OnColour1()
{
    // A clipboard picture has no file behind it, so default texts are passed in place of a file's
    // name and folder.
    m_colours.Choose(1, PictureFileTexts());
}

void CClipboardPictureDlg::OnColour2()
{
    m_colours.Choose(2, PictureFileTexts());
}

void CClipboardPictureDlg::OnToggleOptions()
{
    // The dialog starts expanded, so the first click shrinks it. With a difference of 120, a
    // height of 400 becomes 280, and the next click brings back 400.
    m_expanded = !m_expanded;
    RECT window = {};
    ::GetWindowRect(m_hWnd, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    const UINT flags = SWP_NOMOVE | SWP_NOZORDER;
    if (m_expanded)
    {
        m_expandedSize = {width, height + m_heightDifference};
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, m_expandedSize.cx, m_expandedSize.cy, flags);
    }
    else
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, width, height - m_heightDifference, flags);
    SetDlgItemText(IDC_CLIPBOARD_OPTIONS_TOGGLE, UiText(m_expanded ? TXT_UI_OPTIONS_HIDE : TXT_UI_OPTIONS_SHOW));
    for (int id : kOptionControls)
        ::ShowWindow(::GetDlgItem(m_hWnd, id), m_expanded ? SW_SHOW : SW_HIDE);
}

// The message that refuses the name; 0 when the hub accepts it as a file name.
int CClipboardPictureDlg::RefusalOf(const CString& name) const
{
    // The first check that fails picks the message, so the hub is asked only about names that pass
    // the two local checks.
    if (name.Left(2) == "_%")
        return TXT_MSG_PICTURE_NAME_RESERVED_START;
    // A name of 119 bytes passes and one of 120 does not. The result -1 is no message number: it
    // tells OnOK to build the text itself, because the limit has to be formatted into it.
    if (name.GetLength() >= kLongestName)
        return -1;
    CString checked = name;
    // This stays 0 when there is no hub window, and the name is then refused.
    int32_t valid = 0;
    if (GetSlotWindow(SLOT_HUB) != nullptr)
        SendToSlot(SLOT_HUB, WM_HUB_VALIDATE_FILE_NAME, reinterpret_cast<WPARAM>(&checked), Ptr(valid));
    return valid == 1 ? 0 : TXT_MSG_NAME_NOT_FILE_NAME;
}

void CClipboardPictureDlg::OnOK()
{
    GetDlgItemText(IDC_CLIPBOARD_PICTURE_NAME, m_name);
    const int refusal = RefusalOf(m_name);
    // The record and the project database take the options, the name and the colours on every OK.
    if (m_record != nullptr)
    {
        m_record->m_NumberH = m_optionA;
        m_record->m_NumberI = m_optionB;
        m_record->m_Text = m_name;
    }
    m_colours.Store();
    if (refusal == -1)
    {
        CString message;
        message.Format(UiText(TXT_UI_FILE_NAME_TOO_LONG), kLongestName);
        RefuseName(message);
        return;
    }
    if (refusal != 0)
    {
        RefuseName(MessageText(refusal));
        return;
    }
    CloseClipboardOnce();
    EndDialog(IDOK);
}

// Selects the whole name after the message, so that the next key typed replaces it. The dialog and
// the clipboard stay open.
void CClipboardPictureDlg::RefuseName(const CString& message)
{
    AfxShowMessageBox(m_hWnd, message, nullptr, MB_OK | MB_ICONSTOP, 0);
    HWND edit = ::GetDlgItem(m_hWnd, IDC_CLIPBOARD_PICTURE_NAME);
    ::SetFocus(edit);
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
}

void CClipboardPictureDlg::OnCancel()
{
    CloseClipboardOnce();
    EndDialog(IDCANCEL);
}

void CClipboardPictureDlg::OnDestroy()
{
    m_colours.Destroy();
    CloseClipboardOnce();
    CBaseDlg::OnDestroy();
}

// The flag lets several exits call this in turn: after OK, the calls from OnDestroy and the
// destructor find it cleared and do nothing. It also stays false when the clipboard could not be
// opened.
void CClipboardPictureDlg::CloseClipboardOnce()
{
    if (!m_clipboardOpen)
        return;
    ::CloseClipboard();
    m_clipboardOpen = false;
}
