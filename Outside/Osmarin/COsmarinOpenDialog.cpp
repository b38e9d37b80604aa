/*
 * Takes the path of a project from a text field, and accepts it only when something exists there.
 * Browse leads through FileFilter to the system's file dialog and merely fills the field, so a
 * picked path passes the same check in OnOK as a typed one. The member path is set only on
 * acceptance, just before the dialog ends.
 */
#include "COsmarinOpenDialog.h"

#include "CStringArray.h"
#include "OsmarinResources.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"
#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"

#include <commdlg.h>

#include <vector>

namespace
{
CString UiText(UINT number)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, number, reinterpret_cast<LPARAM>(&text));
    return text;
}

CString MessageText(UINT number)
{
    CString text;
    SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_MESSAGE_TEXT, number, reinterpret_cast<LPARAM>(&text));
    return text;
}
} // namespace

BEGIN_MESSAGE_MAP(COsmarinOpenDialog, CDialog)
ON_COMMAND(IDC_OPEN_BROWSE, OnBrowse)
END_MESSAGE_MAP()

COsmarinOpenDialog::COsmarinOpenDialog(CWnd* parent) : CDialog(IDD_OSMARIN_OPEN, parent) {}

void COsmarinOpenDialog::OnOK()
{
    CString path;
    GetDlgItemText(IDC_OPEN_PATH, path);
    path.TrimLeft();
    path.TrimRight();
    if (path.IsEmpty() || path.FindOneOf("*?") >= 0 || ::GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES)
    {
        // An empty or wildcard entry gets the "no project at path" text; any other entry here is a
        // plain path with nothing there, and is reported missing.
        const bool named = !path.IsEmpty() && path.FindOneOf("*?") < 0;
        CString text = MessageText(named ? TXT_MSG_PATH_MISSING : TXT_MSG_NO_PROJECT_AT_PATH);
        // Replace puts the path in literally, so a percent sign in it is not read as a format.
        text.Replace("%s", path);
        MessageBox(text, nullptr, MB_OK | MB_ICONSTOP);
        return;
    }
    m_path = path;
    EndDialog(IDOK);
}

// "Project Files (*.A;*.B)", then "All Files (*.*)", each with its patterns, as the system wants them.
CString COsmarinOpenDialog::FileFilter() const
{
    CStringArray extensions;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_PROJECT_EXTENSIONS, MODEL_NONE,
               reinterpret_cast<LPARAM>(&extensions));
    CString patterns;
    for (int i = 0; i < extensions.GetSize(); ++i)
    {
        // The closing ";" keeps a short extension from matching inside a longer one: "*.SV;" is
        // not found in "*.SVA;", while a repeated "SVA" is found and skipped.
        if (patterns.Find(CString("*.") + extensions[i] + ";") >= 0 || extensions[i].IsEmpty())
            continue;
        patterns += CString("*.") + extensions[i] + ";";
    }
    patterns.TrimRight(';');
    CString filter;
    if (!patterns.IsEmpty())
        filter = UiText(TXT_UI_PROJECT_FILES) + " (" + patterns + ")|" + patterns + "|";
    filter += UiText(TXT_UI_ALL_FILES) + " (*.*)|*.*||";
    return filter;
}

void COsmarinOpenDialog::OnBrowse()
{
    CString filter = FileFilter();
    std::vector<char> filterBuffer(filter.GetLength() + 1, '\0');
    // The system wants zero-separated pairs with an empty string at the end; the final "||"
    // becomes those two zeros.
    for (int i = 0; i < filter.GetLength(); ++i)
        filterBuffer[i] = filter[i] == '|' ? '\0' : filter[i];
    char file[MAX_PATH] = {};
    OPENFILENAMEA dialog = {};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = m_hWnd;
    dialog.lpstrFilter = filterBuffer.data();
    dialog.lpstrFile = file;
    dialog.nMaxFile = MAX_PATH;
    dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY;
    if (::GetOpenFileNameA(&dialog))
        SetDlgItemText(IDC_OPEN_PATH, file);
}
