// What the project database keeps and offers for the dialogs' small records: the printers of the
// printer page, named as the string resources name the seven printer codes, and the script
// editor's settings of the open project (the editor's defaults until the project stores its own), the
// picture import dialogs' colour pair, and where the picture browser finds the symbol editor.
#pragma once
#include <windows.h>

#include <cstdint>
#include <optional>
#include <utility>

#include "CString.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Project/PrinterList.h"
#include "Records/Scripts/ScriptEditorSettings.h"

class DialogRecordStore
{
public:
    DialogRecordStore();

    // Appends the seven printers in code order; 0 without a list.
    // The printers of the codes below printerKinds (and the older panel's printer of its own name).
    LRESULT FillPrinters(PrinterList* list, int32_t printerKinds) const;
    LRESULT LoadScriptEditorSettings(ScriptEditorSettings* settings) const;
    LRESULT StoreScriptEditorSettings(const ScriptEditorSettings* settings);
    // The pair 1332 stored last; 0 and nothing written before one was stored or without a record.
    LRESULT LoadImportColours(ImportColourPair* pair) const;
    LRESULT StoreImportColours(const ImportColourPair* pair);
    // The symbol editor installed beside this library ("Zozever.exe"); 0 when it is not there.
    LRESULT SymbolEditorPath(CString* path) const;

private:
    static CString SymbolEditorPathOf(const CString& libraryPath);

    ScriptEditorSettings m_scriptEditor;
    std::optional<ImportColourPair> m_importColours;
};
