// The document's mail-send command.
#include "CDocument.h"

#include <mapi.h>

#include "CCmdUI.h"
#include "CWinApp.h"
#include "FrameworkResource.h"
#include "MailAccess.h"
#include "MessageBox.h"

namespace
{
// The title as a file name: the characters a file name cannot hold become "_".
CString AttachmentName(const CString& title)
{
    CString name = title;
    name.Trim();
    for (int index = 0; index < name.GetLength(); ++index)
        if (CString("\\/:*?\"<>|").Find(name[index]) >= 0 || static_cast<unsigned char>(name[index]) < 32)
            name.SetAt(index, '_');
    return name.IsEmpty() ? CString("Document") : name;
}

bool CreateEmptyFile(const CString& path)
{
    HANDLE file = ::CreateFileA(path, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(file);
    return true;
}
} // namespace

void CDocument::OnFileSendMail()
{
    char folder[MAX_PATH] = "";
    ::GetTempPathA(MAX_PATH, folder);
    const CString name = AttachmentName(GetTitle());
    const CString path = CString(folder) + name;
    const BOOL modified = IsModified();
    const bool written = CreateEmptyFile(path) && OnSaveDocument(path);
    SetModifiedFlag(modified);
    const ULONG answer =
        written ? AfxGetMailAccess().send(AfxGetSafeOwnerWindow(), GetTitle(), path, name) : MAPI_E_FAILURE;
    ::DeleteFileA(path);
    if (answer != SUCCESS_SUCCESS && answer != MAPI_USER_ABORT)
        AfxMessageBox(AFX_IDP_FAILED_MAPI_SEND, MB_ICONEXCLAMATION);
}

void CDocument::OnUpdateFileSendMail(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(AfxGetMailAccess().available());
}
