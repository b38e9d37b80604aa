// What the project database keeps and offers for the dialogs' small records: the printers of the
// printer page, named as the string resources name the seven printer codes, and the script
// editor's settings of the open project (the editor's defaults until the project stores its own), and
// where the picture browser finds the symbol editor.
#pragma once
#include <windows.h>

#include "CString.h"
#include "Records/Project/PrinterList.h"
#include "Records/Scripts/ScriptEditorSettings.h"

class DialogRecordStore
{
public:
    DialogRecordStore();

    // Appends the seven printers in code order; 0 without a list.
    LRESULT FillPrinters(PrinterList* list) const;
    LRESULT LoadScriptEditorSettings(ScriptEditorSettings* settings) const;
    LRESULT StoreScriptEditorSettings(const ScriptEditorSettings* settings);
    // The symbol editor installed beside this library ("Zozever.exe"); 0 when it is not there.
    LRESULT SymbolEditorPath(CString* path) const;

private:
    static CString SymbolEditorPathOf(const CString& libraryPath);

    ScriptEditorSettings m_scriptEditor;
};
