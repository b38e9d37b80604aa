// Renaming a screen by editing its label: number and name in one text, checked before the project
// manager is asked; a popup's label is edited in the popup's title font, as wide text on the
// platforms that have it.
#include "Panes/CScreenListView.h"

#include <vector>

#include "Contracts/Core/CoreScreenMessages.h"
#include "Contracts/MainFrame/MainFrameMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "CWinApp.h"
#include "CoreQuestions.h"
#include "Frame/CodePageOfCharset.h"
#include "MessageBox.h"
#include "MessageParam.h"
#include "Panes/ScreenLabel.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
// Decides whether the edit box's wide-character text calls are used. The size field must be set
// before the call, or GetVersionEx fails and the answer is FALSE.
bool IsNtPlatform()
{
    OSVERSIONINFOA version = {};
    version.dwOSVersionInfoSize = sizeof version;
    return ::GetVersionExA(&version) && version.dwPlatformId == VER_PLATFORM_WIN32_NT;
}

// A length of -1 makes the count include the terminating zero, so callers read the result with
// c_str(). If the conversion fails, one zero is left, which reads as an empty string.
std::wstring Widened(const CString& text, UINT codePage)
{
    const int length = ::MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    std::wstring wide(length > 0 ? length : 1, L'\0');
    ::MultiByteToWideChar(codePage, 0, text, -1, &wide[0], length);
    return wide;
}

// The way back from Widened, with the same counting and the same empty result on failure.
// Characters the code page lacks are replaced, so it must be the code page used for widening.
CString Narrowed(const wchar_t* text, UINT codePage)
{
    const int length = ::WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr);
    std::vector<char> narrow(length > 0 ? length : 1, '\0');
    ::WideCharToMultiByte(codePage, 0, text, -1, narrow.data(), length, nullptr, nullptr);
    return CString(narrow.data());
}

void ShowNumberUsed()
{
    CString text;
    FetchUiText(TXT_UI_TREE_NUMBER_TAKEN, text);
    AfxMessageBox(text, MB_OK);
}
} // namespace

void CScreenListView::OnBeginLabelEdit(NMHDR* pHeader, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMLVDISPINFOA*>(pHeader);
    *pResult = 0;
    const PaneItemRecord* record = RecordOf(info->item.iItem);
    if (record == nullptr)
        return;
    ScreenFileRequest screen;
    FillScreenRecord(record->m_ScreenKey, screen);
    // Such a screen's label cannot be edited: a result of 1 cancels the edit before it starts.
    if (screen.m_TitleFromText == 1)
    {
        *pResult = 1;
        return;
    }
    // Set only after the refusals above, so DrawPopupLabel does not blank labels for an edit that
    // never began.
    m_notEditing = FALSE;
    // The edit box already exists when this notice arrives, so its limit and font can be set here.
    HWND edit = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETEDITCONTROL, 0, 0));
    ::SendMessageA(edit, EM_LIMITTEXT, kMaxLabelLength, 0);
    if (IsNtPlatform() && HasPopupFont(record->m_ScreenKey))
        BeginPopupFontEdit(info->item.iItem);
}

BOOL CScreenListView::BeginPopupFontEdit(int item)
{
    LOGFONTA font;
    HWND edit = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETEDITCONTROL, 0, 0));
    // The record is used without a null check, so the item must have one; OnBeginLabelEdit has
    // made sure of that.
    if (edit == nullptr || !m_popupFonts.Lookup(RecordOf(item)->m_ScreenKey, font))
        return FALSE;
    if (m_editFont != nullptr)
        ::DeleteObject(m_editFont);
    m_editFont = ::CreateFontIndirectA(&font);
    // Remembered so that EndPopupFontEdit can give the edit box its own font back before
    // m_editFont is deleted.
    m_savedEditFont = reinterpret_cast<HFONT>(::SendMessageA(edit, WM_GETFONT, 0, 0));
    ::SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(m_editFont), TRUE);
    // The label's bytes are read in the code page of the title font's character set, which need
    // not be the system's.
    const std::wstring wide = Widened(GetListCtrl().GetItemText(item, 0), CodePageOfCharset(font.lfCharSet));
    ::SetWindowTextW(edit, wide.c_str());
    ::SendMessageA(edit, EM_SETSEL, 0, -1);
    // An index of 0 or more tells OnEndLabelEdit that a popup font edit is under way.
    m_editedItem = item;
    return TRUE;
}

void CScreenListView::OnEndLabelEdit(NMHDR* pHeader, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMLVDISPINFOA*>(pHeader);
    // Reset before any return, so a cancelled edit also brings the drawn labels back.
    m_notEditing = TRUE;
    // Must run before the text is read, because it writes the edit box's wide text into the
    // notice's buffer.
    if (IsNtPlatform() && m_editedItem >= 0)
        EndPopupFontEdit(info);
    *pResult = 0;
    // A null text means the edit was cancelled, and nothing is renamed.
    if (info->item.pszText == nullptr)
        return;
    // Any answer but 0 accepts the label, and a result of 1 lets the control keep the new text.
    if (RenameScreen(info->item.pszText, info->item.iItem) != 0)
    {
        *pResult = 1;
        return;
    }
    // A refused label opens again on the same item, which keeps its label.
    GetListCtrl().PostMessage(LVM_EDITLABELA, static_cast<WPARAM>(info->item.iItem), 0);
}

void CScreenListView::EndPopupFontEdit(NMLVDISPINFOA* pInfo)
{
    HWND edit = reinterpret_cast<HWND>(::SendMessageA(m_hWnd, LVM_GETEDITCONTROL, 0, 0));
    const PaneItemRecord* record = RecordOf(m_editedItem);
    LOGFONTA font;
    if (record != nullptr && m_popupFonts.Lookup(record->m_ScreenKey, font) && edit != nullptr)
    {
        std::vector<wchar_t> wide(::GetWindowTextLengthW(edit) + 1, L'\0');
        ::GetWindowTextW(edit, wide.data(), static_cast<int>(wide.size()));
        const CString text = Narrowed(wide.data(), CodePageOfCharset(font.lfCharSet));
        // A cancelled edit has no buffer to write to. Longer text is cut to cchTextMax - 1
        // characters and a terminating zero.
        if (pInfo->item.pszText != nullptr && pInfo->item.cchTextMax > 0)
            lstrcpynA(pInfo->item.pszText, text, pInfo->item.cchTextMax);
        ::SendMessageA(edit, WM_SETFONT, reinterpret_cast<WPARAM>(m_savedEditFont), FALSE);
    }
    // Deleted after the edit box got its saved font back, so the box is not left drawing with a
    // deleted font.
    if (m_editFont != nullptr)
        ::DeleteObject(m_editFont);
    m_editFont = nullptr;
    m_editedItem = -1;
}

BOOL CScreenListView::IsNumberUsedByAnother(int32_t kind, int32_t number) const
{
    int32_t asked = number;
    // The number goes by address, hence the local copy. Base and popup screens are asked about
    // separately, by kind 0 or 1.
    return SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCREEN_NUMBER_EXISTS, static_cast<WPARAM>(kind), Ptr(asked)) != 0;
}

// Returns 0 for a refusal, which makes OnEndLabelEdit open the label again, and otherwise the
// project manager's answer.
LRESULT CScreenListView::RenameScreen(LPCSTR text, int item)
{
    const PaneItemRecord* record = RecordOf(item);
    if (text == nullptr || record == nullptr)
        return 0;
    const int32_t kind = record->m_Kind == kBaseScreenItem ? 0 : 1;
    ScreenLabel label;
    if (!label.Read(text, kind))
        return 0;
    const uint32_t key = record->m_ScreenKey;
    ScreenFileRequest screen;
    screen.m_OwnerKey = key;
    screen.m_Title = label.m_Name;
    screen.m_ScreenNumber = label.m_Number;
    screen.m_ScreenKind = kind;
    // An invalid screen is checked even if its number was left as it was; the branch for an
    // unchanged number below would not ask.
    if (!IsScreenValid(key) && IsNumberUsedByAnother(kind, label.m_Number))
    {
        ShowNumberUsed();
        return 0;
    }
    LRESULT answer = 0;
    // With the number unchanged just the name is new: an open screen gets it by key, a closed one
    // through the same record command as a renumbering.
    if (label.m_Number == record->m_Number)
    {
        if (IsScreenOpen(key))
            answer = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SET_SCREEN_NAME, key, Ptr(label.m_Name));
        else
            answer = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCREEN_LIST_COMMAND, PM_RENUMBER_FROM_PANE, Ptr(screen));
    }
    else
    {
        if (IsNumberUsedByAnother(kind, label.m_Number))
        {
            ShowNumberUsed();
            return 0;
        }
        answer = SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_SCREEN_LIST_COMMAND, PM_RENUMBER_FROM_PANE, Ptr(screen));
        // Sent after the renumbering, so the views that receive it can ask for the new number.
        if (CWnd* main = AfxGetMainWnd())
            main->SendMessage(WM_CORE_MAIN_BROADCAST_TO_VIEWS, 1, 0);
    }
    // Read back from the project manager, so the structure diagram gets what was stored, not what
    // was typed. This happens whatever the answer was.
    ScreenFileRequest changed;
    if (FillScreenRecord(key, changed))
        SendToSlot(SLOT_CORE, WM_CORE_UPDATE_DIAGRAM_OBJECT, 0, Ptr(changed));
    return answer;
}
