#include "CommentFileChooser.h"

#include "CFileDialog.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "SlotTable.h"
#include "UiText.h"

bool CommentFileChooser::Choose(CString& path)
{
    CString filter;
    FetchUiText(TXT_UI_COMMENT_FILE_FILTER, filter);
    CFileDialog dialog(TRUE, "csv", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST, filter);
    CString title;
    FetchUiText(TXT_UI_COMMENT_FILE_TITLE, title);
    if (!title.IsEmpty())
        dialog.m_ofn.lpstrTitle = title;
    // Without a project (or a project manager) the dialog starts where the system leaves it.
    CString folder;
    if (SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_FOLDER, 0, reinterpret_cast<LPARAM>(&folder)) == 1 &&
        !folder.IsEmpty())
        dialog.m_ofn.lpstrInitialDir = folder;
    if (dialog.DoModal() != IDOK)
        return false;
    const CString chosen = dialog.GetPathName();
    if (chosen.IsEmpty())
        return false;
    path = chosen;
    return true;
}
