#include "COsmarinNewProjectDialog.h"

#include "OsmarinResources.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
const int kMaxNameBytes = 50;
const int kModelCodes[] = {13, 14, 15, 16, 19, 21, 23, 36, 38, 40, 42, 48, 52, 54};

void ShowMessageText(CWnd& owner, UINT number)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, number, reinterpret_cast<LPARAM>(&text));
    owner.MessageBox(text, nullptr, MB_OK | MB_ICONSTOP);
}
} // namespace

COsmarinNewProjectDialog::COsmarinNewProjectDialog(CWnd* parent) : CDialog(IDD_OSMARIN_NEW, parent) {}

void COsmarinNewProjectDialog::SetInitialTexts(const CString& name, const CString& folder)
{
    m_name = name;
    m_folder = folder;
}

BOOL COsmarinNewProjectDialog::IsValidName(const CString& name)
{
    return !name.IsEmpty() && name.GetLength() <= kMaxNameBytes && name.FindOneOf("\\/:*?\"<>|,;") < 0 &&
           name != "." && name != "..";
}

// The models the project database describes, in code order; each item keeps its code.
BOOL COsmarinNewProjectDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    HWND models = ::GetDlgItem(m_hWnd, IDC_NEW_MODEL);
    for (int code : kModelCodes)
    {
        CString description;
        if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL_DESCRIPTION, code,
                       reinterpret_cast<LPARAM>(&description)) == 0)
            continue;
        LRESULT item = ::SendMessageA(models, CB_ADDSTRING, 0,
                                      reinterpret_cast<LPARAM>(static_cast<LPCSTR>(description)));
        ::SendMessageA(models, CB_SETITEMDATA, item, code);
    }
    SetDlgItemText(IDC_NEW_NAME, m_name);
    SetDlgItemText(IDC_NEW_FOLDER, m_folder);
    return TRUE;
}

void COsmarinNewProjectDialog::OnOK()
{
    HWND models = ::GetDlgItem(m_hWnd, IDC_NEW_MODEL);
    LRESULT item = ::SendMessageA(models, CB_GETCURSEL, 0, 0);
    CString name;
    CString folder;
    GetDlgItemText(IDC_NEW_NAME, name);
    GetDlgItemText(IDC_NEW_FOLDER, folder);
    name.TrimLeft();
    name.TrimRight();
    folder.TrimLeft();
    folder.TrimRight();
    if (item == CB_ERR || !IsValidName(name))
    {
        ShowMessageText(*this, TXT_MSG_PROJECT_NAME_INVALID);
        return;
    }
    DWORD attributes = ::GetFileAttributesA(folder);
    if (folder.IsEmpty() || attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
    {
        ShowMessageText(*this, TXT_MSG_PROJECT_FOLDER_MISSING);
        return;
    }
    m_modelCode = static_cast<int>(::SendMessageA(models, CB_GETITEMDATA, item, 0));
    m_name = name;
    m_folder = folder;
    EndDialog(IDOK);
}
