/*
 * Lets the user label a button or lamp for its ON and OFF states, either with typed texts or with
 * message numbers. OnInitDialog copies the record into the controls. From then on the two check
 * boxes hold the page's state, and SeparateOff and MessageSource read them on each call. A change
 * to the ON side runs through OnCommand into MirrorOnText, and ApplyTextSource derives captions,
 * visibility and enabling from the boxes. SaveTexts carries the controls back to the record on
 * leaving the page, on commit and on OK, while the number range is tested in OnApply.
 */
#include "CCommonRegTextPPage.h"

#include <cstdlib>
#include <string>

#include "CPartsObjectPSheet.h"
#include "CTextInputReceiver.h"
#include "CodexaLaunch.h"
#include "Contracts/ResourceLibrary/SevaCommonPageIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "DialogTexts.h"
#include "MessageBox.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"

IMPLEMENT_DYNCREATE(CCommonRegTextPPage, CPartPropertyPage)

// clang-format off
BEGIN_MESSAGE_MAP(CCommonRegTextPPage, CPartPropertyPage)
    ON_COMMAND(IDC_REGTEXT_SEPARATE_OFF, OnSeparateOffText)
    ON_COMMAND(IDC_REGTEXT_MESSAGE_SOURCE, OnTextSource)
    ON_COMMAND(IDC_REGTEXT_ON_CONVERT, OnEditOnText)
    ON_COMMAND(IDC_REGTEXT_OFF_CONVERT, OnEditOffText)
    ON_COMMAND(CPartsObjectPSheet::ID_EXTRA_BUTTON, OnExtraButton)
END_MESSAGE_MAP()
// clang-format on

namespace
{
// Five digits are enough for kLastMessage, 32000, but still let 99999 be typed, so
// CheckMessageNumber has to test the range as well.
constexpr int kNumberDigits = 5;

// Gives an empty string for an empty edit and also for a control that does not exist, since the
// length is 0 in both cases.
CString TextOf(HWND page, int id)
{
    CString text;
    const int length = ::GetWindowTextLengthA(::GetDlgItem(page, id));
    if (length > 0)
    {
        // One byte more than the length, for the terminating null that GetDlgItemTextA writes and
        // counts in its size argument.
        std::string buffer(static_cast<size_t>(length) + 1, '\0');
        ::GetDlgItemTextA(page, id, buffer.data(), length + 1);
        text = buffer.c_str();
    }
    return text;
}

// A message number of 0 is shown as the first message.
void ShowNumber(HWND page, int id, uint32_t number)
{
    ::SetDlgItemInt(page, id, number == 0 ? 1 : number, FALSE);
}

void Enable(HWND page, int id, bool enable)
{
    ::EnableWindow(::GetDlgItem(page, id), enable ? TRUE : FALSE);
}

void Show(HWND page, int id, bool show)
{
    ::ShowWindow(::GetDlgItem(page, id), show ? SW_SHOW : SW_HIDE);
}
} // namespace

// Run-time class creation takes this path. Without a record, Button() is null, so OnInitDialog
// leaves the edits unfilled and SaveTexts stores nothing.
CCommonRegTextPPage::CCommonRegTextPPage() : CPartPropertyPage(IDD_SEVA_REGISTERED_TEXT_PAGE, nullptr) {}

CCommonRegTextPPage::CCommonRegTextPPage(ButtonPartsRecord* record)
    : CPartPropertyPage(IDD_SEVA_REGISTERED_TEXT_PAGE, record)
{
}

CCommonRegTextPPage::~CCommonRegTextPPage() = default;

bool CCommonRegTextPPage::SeparateOff() const
{
    // The check box itself is the state, so this has a meaning only while the page window exists.
    // Callers that may run earlier test m_hWnd first.
    return ::IsDlgButtonChecked(m_hWnd, IDC_REGTEXT_SEPARATE_OFF) == BST_CHECKED;
}

bool CCommonRegTextPPage::MessageSource() const
{
    return ::IsDlgButtonChecked(m_hWnd, IDC_REGTEXT_MESSAGE_SOURCE) == BST_CHECKED;
}

BOOL CCommonRegTextPPage::OnInitDialog()
{
    CPartPropertyPage::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kHelpContext);
    // EM_LIMITTEXT restricts what the user types or pastes; text set by the program is not cut by
    // it.
    for (int edit : {IDC_REGTEXT_ON_TEXT, IDC_REGTEXT_OFF_TEXT})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, kLongestText, 0);
    for (int edit : {IDC_REGTEXT_ON_NUMBER, IDC_REGTEXT_OFF_NUMBER})
        ::SendDlgItemMessageA(m_hWnd, edit, EM_LIMITTEXT, kNumberDigits, 0);
    ButtonPartsRecord* record = Button();
    if (record != nullptr)
    {
        ::CheckDlgButton(m_hWnd, IDC_REGTEXT_SEPARATE_OFF,
                         record->m_SeparateOffTextFlag != 0 ? BST_CHECKED : BST_UNCHECKED);
        ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_ON_TEXT, record->m_OnStateText);
        ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_TEXT, record->m_OffStateText);
        ShowNumber(m_hWnd, IDC_REGTEXT_ON_NUMBER, record->m_OnStateMessageNumber);
        // While the labels are not set apart, the OFF edit starts with the ON number, whatever OFF
        // number the record holds. With ON 12, OFF 40 and the flag 0, both edits show 12.
        ShowNumber(m_hWnd, IDC_REGTEXT_OFF_NUMBER,
                   record->m_SeparateOffTextFlag != 0 ? record->m_OffStateMessageNumber
                                                      : record->m_OnStateMessageNumber);
    }
    // The choice between typed text and message number is kept on the sheet, not in the record, so
    // it is read separately and needs no record.
    if (PartSheet() != nullptr)
        ::CheckDlgButton(m_hWnd, IDC_REGTEXT_MESSAGE_SOURCE,
                         PartSheet()->m_MessageSource != 0 ? BST_CHECKED : BST_UNCHECKED);
    // Comes last because it reads both check boxes, which must already show the stored state.
    ApplyTextSource();
    return TRUE;
}

BOOL CCommonRegTextPPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // For a control notification the high word is the notification code and the low word the
    // control's id. The two ON edits are caught here so that the OFF side follows with each
    // change; other commands go on to the base class.
    if (HIWORD(wParam) == EN_CHANGE && LOWORD(wParam) == IDC_REGTEXT_ON_TEXT)
    {
        MirrorOnText();
        return TRUE;
    }
    if (HIWORD(wParam) == EN_CHANGE && LOWORD(wParam) == IDC_REGTEXT_ON_NUMBER)
    {
        MirrorOnText();
        return TRUE;
    }
    return CPartPropertyPage::OnCommand(wParam, lParam);
}

LRESULT CCommonRegTextPPage::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COPYDATA)
        return OnTextInputAnswer(reinterpret_cast<const COPYDATASTRUCT*>(lParam));
    return CPartPropertyPage::WindowProc(message, wParam, lParam);
}

// While the OFF label is not set apart it follows the ON label: the text and the message number.
void CCommonRegTextPPage::MirrorOnText()
{
    if (SeparateOff())
        return;
    // The number is copied only in the message source, whereas the text is copied in both. The OFF
    // edits may be disabled at this point, which does not stop the program from setting their
    // text.
    if (MessageSource())
        ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_NUMBER, TextOf(m_hWnd, IDC_REGTEXT_ON_NUMBER));
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_TEXT, TextOf(m_hWnd, IDC_REGTEXT_ON_TEXT));
}

void CCommonRegTextPPage::OnSeparateOffText()
{
    // Clearing the box overwrites the OFF side with the ON side at once. Setting it makes
    // MirrorOnText return early, so the OFF edits keep the mirrored contents as a starting point
    // for editing.
    MirrorOnText();
    ApplyTextSource();
}

void CCommonRegTextPPage::OnTextSource()
{
    // The choice goes to the sheet at the click itself, without waiting for Apply.
    if (PartSheet() != nullptr)
        PartSheet()->m_MessageSource = MessageSource() ? 1 : 0;
    ApplyTextSource();
}

// The message-number edits serve the message source, the text edits and their program buttons the
// typed texts; the OFF controls are in use only while the OFF label is set apart.
void CCommonRegTextPPage::ApplyTextSource()
{
    const bool numbers = MessageSource();
    const bool separate = SeparateOff();
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_ON_CAPTION, UiText(numbers ? TXT_UI_REGTEXT_ON_MESSAGE : TXT_UI_REGTEXT_ON_TEXT));
    ::SetDlgItemTextA(m_hWnd, IDC_REGTEXT_OFF_CAPTION,
                      UiText(numbers ? TXT_UI_REGTEXT_OFF_MESSAGE : TXT_UI_REGTEXT_OFF_TEXT));
    // Only the number edits are hidden and shown; the text edits stay visible and are merely
    // disabled in the message source.
    Show(m_hWnd, IDC_REGTEXT_ON_NUMBER, numbers);
    Show(m_hWnd, IDC_REGTEXT_OFF_NUMBER, numbers);
    Enable(m_hWnd, IDC_REGTEXT_ON_NUMBER, numbers);
    // With the message source on and the OFF label not set apart, the OFF number is visible but
    // disabled, showing the mirrored ON number.
    Enable(m_hWnd, IDC_REGTEXT_OFF_NUMBER, numbers && separate);
    Enable(m_hWnd, IDC_REGTEXT_ON_TEXT, !numbers);
    Enable(m_hWnd, IDC_REGTEXT_ON_CONVERT, !numbers);
    Enable(m_hWnd, IDC_REGTEXT_OFF_TEXT, !numbers && separate);
    Enable(m_hWnd, IDC_REGTEXT_OFF_CONVERT, !numbers && separate);
}

void CCommonRegTextPPage::OnEditOnText()
{
    StartTextInput(IDC_REGTEXT_ON_TEXT);
}

void CCommonRegTextPPage::OnEditOffText()
{
    StartTextInput(IDC_REGTEXT_OFF_TEXT);
}

void CCommonRegTextPPage::StartTextInput(int edit)
{
    CPartsObjectPSheet* sheet = PartSheet();
    if (sheet == nullptr)
        return;
    // The sheet is the exchange place: the edit's current text is put there before the launch,
    // which is handed the same sheet.
    sheet->m_ExchangeText = TextOf(m_hWnd, edit);
    sheet->m_WindowsFontFlag = 0;
    // Must be set before an answer can arrive, because OnTextInputAnswer ignores answers while the
    // target is 0 and otherwise writes into this edit.
    m_textInputTarget = edit;
    StartCodexaInput(*sheet);
}

// Only an answer of this page's own launch is taken (the receiver checks the sender, the kind and
// the length); any other WM_COPYDATA changes nothing.
LRESULT CCommonRegTextPPage::OnTextInputAnswer(const COPYDATASTRUCT* data)
{
    CString text;
    if (m_textInputTarget == 0 || !CTextInputReceiver::Take(m_hWnd, data, text))
        return 1;
    ::SetDlgItemTextA(m_hWnd, m_textInputTarget, text);
    // An answer for the ON text is mirrored explicitly, since a multiline edit sends no EN_CHANGE
    // when its text is set by the program.
    if (m_textInputTarget == IDC_REGTEXT_ON_TEXT)
        MirrorOnText();
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    return 1;
}

int CCommonRegTextPPage::NumberOf(int edit) const
{
    // atoi reads the leading digits and stops at the first other character, so "12a" counts as 12.
    return std::atoi(TextOf(m_hWnd, edit));
}

bool CCommonRegTextPPage::CheckMessageNumber(int edit)
{
    const int number = NumberOf(edit);
    // Both ends are allowed: 1 and 32000 pass, 0 and 32001 do not. An empty edit reads as 0 and is
    // therefore refused too.
    if (number >= kFirstMessage && number <= kLastMessage)
        return true;
    AfxShowMessageBox(m_hWnd, MessageText(TXT_MSG_MESSAGE_NUMBER_RANGE), nullptr, MB_OK, 0);
    // The focus and the full selection let the user type over the refused number straight away.
    HWND control = ::GetDlgItem(m_hWnd, edit);
    ::SetFocus(control);
    ::SendMessageA(control, EM_SETSEL, 0, -1);
    return false;
}

// In the message source both numbers are checked, the ON one first, also while the OFF one only
// mirrors it.
BOOL CCommonRegTextPPage::OnApply()
{
    // A page that was never shown has no window and nothing typed. The window test stands first
    // because MessageSource needs the check box.
    if (m_hWnd == nullptr || !MessageSource())
        return TRUE;
    // The second check is skipped when the first fails, so the user gets one message at a time.
    return CheckMessageNumber(IDC_REGTEXT_ON_NUMBER) && CheckMessageNumber(IDC_REGTEXT_OFF_NUMBER) ? TRUE : FALSE;
}

void CCommonRegTextPPage::SaveTexts()
{
    ButtonPartsRecord* record = Button();
    // Without a window the controls would read as unchecked and empty, and saving them would wipe
    // the record's labels.
    if (record == nullptr || m_hWnd == nullptr)
        return;
    record->m_SeparateOffTextFlag = SeparateOff() ? 1 : 0;
    if (MessageSource())
    {
        // OnKillActive also comes here, before any range check, so the number may still be 0;
        // ShowNumber displays that as 1.
        record->m_OnStateMessageNumber = static_cast<uint32_t>(NumberOf(IDC_REGTEXT_ON_NUMBER));
        record->m_OffStateMessageNumber = static_cast<uint32_t>(NumberOf(IDC_REGTEXT_OFF_NUMBER));
        // The record drops its texts in the message source, but the text edits keep theirs.
        // Switching back while the page is open and saving again restores them.
        record->m_OnStateText.Empty();
        record->m_OffStateText.Empty();
        return;
    }
    // Not set apart, the OFF label is the ON label whatever the edit last showed.
    record->m_OnStateText = TextOf(m_hWnd, IDC_REGTEXT_ON_TEXT);
    record->m_OffStateText = SeparateOff() ? TextOf(m_hWnd, IDC_REGTEXT_OFF_TEXT) : record->m_OnStateText;
}

void CCommonRegTextPPage::CommitToRecord()
{
    SaveTexts();
}

BOOL CCommonRegTextPPage::OnSetActive()
{
    // Derives the control states afresh from the page's own check boxes each time the page comes
    // to the front.
    ApplyTextSource();
    return CPartPropertyPage::OnSetActive();
}

// The page never refuses to be left: every check runs at Apply.
BOOL CCommonRegTextPPage::OnKillActive()
{
    SaveTexts();
    return TRUE;
}

void CCommonRegTextPPage::OnOK()
{
    // The record is filled before the base class does its own OK handling.
    SaveTexts();
    CPartPropertyPage::OnOK();
}

CPropertyPage* __cdecl CreateCommonRegTextPage(void* record)
{
    // The cast from void* is unchecked, so the caller must pass a ButtonPartsRecord or null. The
    // new page belongs to the caller.
    return new CCommonRegTextPPage(static_cast<ButtonPartsRecord*>(record));
}
