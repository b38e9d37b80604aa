#include "Choosers/FileDialogControls.h"

void LockFileNameBox(CFileDialog& dialog)
{
    // Some systems show the name in a drop-down list in place of the box.
    for (int id : {FILE_DIALOG_NAME_BOX, FILE_DIALOG_NAME_LIST})
    {
        HWND box = ::GetDlgItem(dialog.GetFrameWindow(), id);
        if (box != nullptr)
            ::EnableWindow(box, FALSE);
    }
}
