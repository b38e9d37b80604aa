#include "COsmarinNewProjectDialog.h"

#include "CIniFile.h"
#include "Contracts/Hub/HubMessages.h"
#include "CoreLibraries.h"
#include "OsmarinProjectReader.h"
#include "OsmarinResources.h"
#include "Contracts/ProjectDatabase/HostProtocols.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"

namespace
{
const int kMaxNameBytes = 50;
const int kModelCodes[] = {13, 14, 15, 16, 19, 21, 23, 36, 38, 40, 42, 48, 52, 54};

// The model of the last project made is offered again: the settings file keeps it.
const char kLastModelSection[] = "NEW_PROJECT";
const char kLastModelKey[] = "LastModel";

CString SettingsFile()
{
    CString folder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    return folder.IsEmpty() ? CString() : folder + "VQ.INI";
}

CString MessageText(UINT number)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, number, reinterpret_cast<LPARAM>(&text));
    return text;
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
    SelectModel(models, LastModel());
    FillProtocols(ChosenModel());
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
    if (item == CB_ERR)
    {
        Refuse(IDC_NEW_MODEL, MessageText(TXT_MSG_PROJECT_NAME_INVALID));
        return;
    }
    const int modelCode = static_cast<int>(::SendMessageA(models, CB_GETITEMDATA, item, 0));
    // Until every series has its editor, a model whose core is not installed would open nothing.
    if (!IsCoreInstalled(modelCode))
    {
        CString model;
        GetDlgItemText(IDC_NEW_MODEL, model);
        CString text;
        text.Format(MessageText(TXT_MSG_MODEL_NOT_BUILT), static_cast<LPCSTR>(model));
        Refuse(IDC_NEW_MODEL, text);
        return;
    }
    if (!IsValidName(name))
    {
        Refuse(IDC_NEW_NAME, MessageText(TXT_MSG_PROJECT_NAME_INVALID));
        return;
    }
    DWORD attributes = ::GetFileAttributesA(folder);
    if (folder.IsEmpty() || attributes == INVALID_FILE_ATTRIBUTES ||
        (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0)
    {
        Refuse(IDC_NEW_FOLDER, MessageText(TXT_MSG_PROJECT_FOLDER_MISSING));
        return;
    }
    m_modelCode = modelCode;
    m_name = name;
    m_folder = folder;
    GetDlgItemText(IDC_NEW_PROTOCOL, m_protocol);
    const CString settings = SettingsFile();
    if (!settings.IsEmpty())
        CIniFile(settings, kLastModelSection, 0).WriteInt(kLastModelKey, modelCode);
    EndDialog(IDOK);
}

int COsmarinNewProjectDialog::LastModel()
{
    const CString settings = SettingsFile();
    return settings.IsEmpty() ? -1 : CIniFile(settings, kLastModelSection, 0).GetInt(kLastModelKey, -1);
}

// The model of that code when it is listed, else the first: the box never starts without a model.
void COsmarinNewProjectDialog::SelectModel(HWND models, int modelCode)
{
    const LRESULT count = ::SendMessageA(models, CB_GETCOUNT, 0, 0);
    LRESULT chosen = 0;
    for (LRESULT item = 0; item < count; ++item)
        if (::SendMessageA(models, CB_GETITEMDATA, item, 0) == modelCode)
            chosen = item;
    ::SendMessageA(models, CB_SETCURSEL, count > 0 ? chosen : -1, 0);
}

BOOL COsmarinNewProjectDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDC_NEW_MODEL && HIWORD(wParam) == CBN_SELCHANGE)
    {
        FillProtocols(ChosenModel());
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

int COsmarinNewProjectDialog::ChosenModel() const
{
    HWND models = ::GetDlgItem(m_hWnd, IDC_NEW_MODEL);
    const LRESULT item = ::SendMessageA(models, CB_GETCURSEL, 0, 0);
    return item == CB_ERR ? -1 : static_cast<int>(::SendMessageA(models, CB_GETITEMDATA, item, 0));
}

// The protocols the database describes that a project of the model may be of (a project of the tag
// protocol is one of a few models only): the one chosen before stays chosen while the model takes it,
// else the default one is.
void COsmarinNewProjectDialog::FillProtocols(int modelCode)
{
    HWND protocols = ::GetDlgItem(m_hWnd, IDC_NEW_PROTOCOL);
    CString chosen;
    GetDlgItemText(IDC_NEW_PROTOCOL, chosen);
    ::SendMessageA(protocols, CB_RESETCONTENT, 0, 0);
    LRESULT kept = 0;
    for (const char* protocol : kOfferedHostProtocols)
        if (OsmarinProjectReader::IsDescribedProtocol(protocol) && ModelTakesHostProtocol(modelCode, protocol))
        {
            const LRESULT item = ::SendMessageA(protocols, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(protocol));
            if (chosen.CompareNoCase(protocol) == 0)
                kept = item;
        }
    ::SendMessageA(protocols, CB_SETCURSEL, kept, 0);
}

// The refusal's message, then the field the user has to change, ready for typing.
void COsmarinNewProjectDialog::Refuse(int field, const CString& text)
{
    MessageBox(text, nullptr, MB_OK | MB_ICONSTOP);
    HWND control = ::GetDlgItem(m_hWnd, field);
    ::SetFocus(control);
    if (field != IDC_NEW_MODEL)
        ::SendMessageA(control, EM_SETSEL, 0, -1);
}
