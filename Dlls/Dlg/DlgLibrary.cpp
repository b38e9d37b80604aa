// The dispatcher every series' dialog library ("<Series>\<Series>Dlg.dll") exports; each series' entry
// (<Series>/<Series>DlgLibrary.cpp) binds its row when the library loads.
#include "Frame/DialogDispatcher.h"

// C linkage and the export list keep the name undecorated.
extern "C" int __cdecl CreateVQDlg(int code, void* record)
{
    return RunDialogCode(code, record);
}
