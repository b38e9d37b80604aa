#include "Screens/CSevaLibraryScreenDoc.h"

IMPLEMENT_DYNCREATE(CSevaLibraryScreenDoc, CSevaBaseScreenDoc)

// "<name> [<kind>]": a library screen is known by its name alone.
void CSevaLibraryScreenDoc::RebuildTitle()
{
    CString kindText = KindText(GetScreenRecord().ScreenKind(), FALSE);
    SetTitle(StrippedScreenName() + " [" + kindText + "]");
}
