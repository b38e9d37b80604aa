#include "Pictures/CPictureLibraryNamesDlg.h"

#include <vector>

#include "Contracts/DialogLibrary/ConfirmationAnswers.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaPictureLibraryNamesIds.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "Frame/DialogTexts.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"
#include "MessageBox.h"
#include "Pictures/PictureLibraryNameRules.h"
#include "Records/Monitor/MonitorItemRecord.h"
#include "SlotTable.h"

namespace
{
constexpr DWORD kLibraryNamesHelp = 196756;

int Ask(const CString& question, const CString& caption, bool single)
{
    MonitorItemRecord request;
    request.m_Texts[CONFIRM_TEXT_MESSAGE] = question;
    request.m_Texts[CONFIRM_TEXT_TITLE] = caption;
    request.m_DisableFlags[CONFIRM_DISABLE_YES_TO_ALL] = single ? CONFIRM_DISABLED : 0;
    return static_cast<int>(SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, DLG_CONFIRMATION,
                                       reinterpret_cast<LPARAM>(&request)));
}
} // namespace

CPictureLibraryNamesDlg::CPictureLibraryNamesDlg(CPictureLibraryList* record, CWnd* pParentWnd)
    : CBaseDlg(IDD_SEVA_PICTURE_LIBRARY_NAMES, pParentWnd), m_record(record)
{
}

BOOL CPictureLibraryNamesDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    ::SetWindowContextHelpId(m_hWnd, kLibraryNamesHelp);
    // Libraries marked deleted are listed too: the marks of an earlier run are the manager's to apply.
    for (INT_PTR l = 0; m_record != nullptr && l < m_record->m_Libraries.GetSize(); ++l)
        ::SendDlgItemMessageA(m_hWnd, IDC_PICLIB_LIST, LB_ADDSTRING, 0,
                              reinterpret_cast<LPARAM>(static_cast<LPCSTR>(m_record->GetLibrary(l)->m_LibraryName)));
    ::SendDlgItemMessageA(m_hWnd, IDC_PICLIB_NAME, EM_LIMITTEXT, kNameLength, 0);
    GeneralPageSteps::Enable(*this, {IDC_PICLIB_DELETE, IDOK}, false);
    return TRUE;
}

BOOL CPictureLibraryNamesDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == IDC_PICLIB_NAME && code == EN_CHANGE)
        OnNameChange();
    else if (id == IDC_PICLIB_LIST && code == LBN_SELCHANGE)
        OnListSelectionChange();
    else if (id == IDC_PICLIB_DELETE && code == BN_CLICKED)
        MarkSelectedDeleted();
    else
        return CBaseDlg::OnCommand(wParam, lParam);
    return TRUE;
}

void CPictureLibraryNamesDlg::OnNameChange()
{
    GeneralPageSteps::Enable(*this, {IDOK}, !GeneralPageSteps::TextOf(*this, IDC_PICLIB_NAME).IsEmpty());
}

void CPictureLibraryNamesDlg::OnListSelectionChange()
{
    HWND list = ::GetDlgItem(m_hWnd, IDC_PICLIB_LIST);
    const int count = static_cast<int>(::SendMessageA(list, LB_GETCOUNT, 0, 0));
    const int caret = static_cast<int>(::SendMessageA(list, LB_GETCARETINDEX, 0, 0));
    CString name;
    const bool item = count > 0 && caret >= 0 && caret < count;
    if (item)
    {
        std::vector<char> text(static_cast<size_t>(::SendMessageA(list, LB_GETTEXTLEN, caret, 0)) + 1, '\0');
        ::SendMessageA(list, LB_GETTEXT, caret, reinterpret_cast<LPARAM>(text.data()));
        name = text.data();
    }
    SetDlgItemText(IDC_PICLIB_NAME, name);
    GeneralPageSteps::Enable(*this, {IDC_PICLIB_DELETE}, item);
}

bool CPictureLibraryNamesDlg::LibraryNameExists(const CString& name) const
{
    for (INT_PTR l = 0; l < m_record->m_Libraries.GetSize(); ++l)
    {
        const CPictureLibrary* library = m_record->GetLibrary(l);
        if (!(library->m_LibraryFlags & CPictureLibrary::kDeleted) && library->m_LibraryName.Compare(name) == 0)
            return true;
    }
    return false;
}

void CPictureLibraryNamesDlg::Refuse(int message)
{
    AfxShowMessageBox(m_hWnd, MessageText(message), nullptr, MB_OK | MB_ICONSTOP, 0);
    GeneralPageSteps::FocusAndSelect(*this, IDC_PICLIB_NAME);
}

void CPictureLibraryNamesDlg::OnOK()
{
    const CString name = GeneralPageSteps::TextOf(*this, IDC_PICLIB_NAME);
    if (name.IsEmpty() || m_record == nullptr)
    {
        GeneralPageSteps::FocusAndSelect(*this, IDC_PICLIB_NAME);
        return;
    }
    if (!PictureLibraryNameRules::IsValidName(name))
    {
        Refuse(TXT_MSG_PICBROWSER_LIBRARY_NAME_CHARACTER);
        return;
    }
    if (LibraryNameExists(name))
    {
        Refuse(TXT_MSG_PICBROWSER_LIBRARY_NAME_TAKEN);
        return;
    }
    auto* library = new CPictureLibrary();
    library->m_LibraryName = name;
    library->m_LibraryFlags |= CPictureLibrary::kChanged;
    m_record->m_Libraries.Add(TakeOwnership(library));
    StoreAndClose();
}

void CPictureLibraryNamesDlg::OnCancel()
{
    StoreAndClose();
}

void CPictureLibraryNamesDlg::StoreAndClose()
{
    if (m_record != nullptr)
        SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_STORE_LIBRARY_LIST, 0, reinterpret_cast<LPARAM>(m_record));
    EndDialog(IDOK);
}

bool CPictureLibraryNamesDlg::MarkLibrariesDeleted(const CString& name, const CString& refusal, bool& marked)
{
    bool kept = false;
    for (INT_PTR l = 0; l < m_record->m_Libraries.GetSize(); ++l)
    {
        CPictureLibrary* library = m_record->GetLibrary(l);
        if (library->m_LibraryName.Compare(name) != 0)
            continue;
        if (PictureLibraryNameRules::AllPicturesDeleted(*library))
        {
            library->m_LibraryFlags |= CPictureLibrary::kDeleted;
            marked = true;
            continue;
        }
        AfxShowMessageBox(m_hWnd, library->m_LibraryName + ":\n" + refusal, nullptr, MB_OK | MB_ICONSTOP, 0);
        kept = true;
    }
    return !kept;
}

void CPictureLibraryNamesDlg::MarkSelectedDeleted()
{
    if (m_record == nullptr)
        return;
    HWND list = ::GetDlgItem(m_hWnd, IDC_PICLIB_LIST);
    const int selected = static_cast<int>(::SendMessageA(list, LB_GETSELCOUNT, 0, 0));
    if (selected <= 0)
        return;
    std::vector<int> items(static_cast<size_t>(selected));
    ::SendMessageA(list, LB_GETSELITEMS, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(items.data()));
    std::vector<CString> names;
    // An item stays in the list unless its libraries were marked.
    std::vector<bool> removed(items.size(), false);
    for (int item : items)
    {
        std::vector<char> text(static_cast<size_t>(::SendMessageA(list, LB_GETTEXTLEN, item, 0)) + 1, '\0');
        ::SendMessageA(list, LB_GETTEXT, item, reinterpret_cast<LPARAM>(text.data()));
        names.emplace_back(text.data());
    }
    const CString questionEnd = MessageText(TXT_MSG_PICBROWSER_DELETE_LIBRARY_TITLE);
    const CString refusal = MessageText(TXT_MSG_PICLIB_PICTURES_NOT_DELETABLE);
    int answer = IDYES;
    bool marked = false;
    for (size_t i = 0; i < names.size(); ++i)
    {
        if (answer != CONFIRM_YES_TO_ALL)
        {
            CString question;
            question.Format("%s %s?", static_cast<LPCSTR>(names[i]), static_cast<LPCSTR>(questionEnd));
            answer = Ask(question, questionEnd, names.size() == 1);
        }
        if (answer == IDYES || answer == CONFIRM_YES_TO_ALL)
        {
            removed[i] = MarkLibrariesDeleted(names[i], refusal, marked);
            continue;
        }
        if (answer == IDNO)
            continue;
        // Cancel, or no answer at all: this and the names after it stay.
        break;
    }
    if (!marked)
        return;
    for (size_t i = names.size(); i-- > 0;)
        if (removed[i])
            ::SendMessageA(list, LB_DELETESTRING, static_cast<WPARAM>(items[i]), 0);
    ::SendMessageA(list, LB_SETSEL, FALSE, -1);
    OnListSelectionChange();
}
