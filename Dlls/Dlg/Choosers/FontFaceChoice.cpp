#include "Choosers/FontFaceChoice.h"

#include <dlgs.h>

void SelectFaceName(HWND fontDialog, const char* faceName)
{
    HWND faces = ::GetDlgItem(fontDialog, cmb1);
    if (faces == nullptr || faceName == nullptr || faceName[0] == '\0')
        return;
    const LRESULT index = ::SendMessageA(faces, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                         reinterpret_cast<LPARAM>(faceName));
    if (index != CB_ERR)
        ::SendMessageA(faces, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}
