// A category of the editor's library pane (favourites or a library folder): the files whose pictures
// the screen list draws into the category's image list (WM_PM_LOAD_FAVORITES), and the full paths of
// the files that got a picture.
#pragma once

#include <windows.h>
#include <commctrl.h>

#include "CString.h"
#include "CStringArray.h"

struct PictureCategoryRecord
{
    CString m_Name;                   // "Favorites" or the library category's name
    CString m_SubFolder;              // below the base folder
    CStringArray m_FileNames;         // within the sub-folder
    HIMAGELIST m_ImageList = nullptr; // made by the screen list when null; the pane owns it
    COLORREF m_BackColor = RGB(255, 255, 255);
    CStringArray m_Paths; // out: the files drawn, one per image, in image order
};
