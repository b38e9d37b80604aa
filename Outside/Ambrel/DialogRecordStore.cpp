#include "DialogRecordStore.h"

#include "Contracts/StringResources/StringResourceMessages.h"
#include "Contracts/StringResources/TextNumbers.h"
#include "SlotTable.h"

namespace
{
// The printer codes 0 to 6, each by the text that names it and what the database says of it; the
// database also lists a printer of an older panel under a name of its own (no text number), which the
// printer page does not offer.
struct OfferedPrinter
{
    int32_t code; // -1: the older panel's printer, listed for every model
    int nameText;
    const char* detail;
    const char* fixedName = nullptr;
};
constexpr OfferedPrinter kOfferedPrinters[] = {
    {0, TXT_UI_PRINTER_NAME_0, "80 columns, 9-pin"},   {1, TXT_UI_PRINTER_NAME_1, "80 columns, raster"},
    {2, TXT_UI_PRINTER_NAME_2, "A4, raster"},          {-1, 0, "parallel port only", "Legacy Parallel Printer"},
    {3, TXT_UI_PRINTER_NAME_3, "58 mm roll"},
    {4, TXT_UI_PRINTER_NAME_4, "labels up to 100 mm"}, {5, TXT_UI_PRINTER_NAME_5, "RS-232C, 9600 bit/s"},
    {6, TXT_UI_PRINTER_NAME_6, "USB class printer"}};

constexpr int32_t kScriptLineCountLimit = 1000;
constexpr int32_t kScriptLineLengthLimit = 256;
constexpr LONG kScriptFontHeight = -13;
} // namespace

DialogRecordStore::DialogRecordStore()
{
    m_scriptEditor.m_LineCountLimit = kScriptLineCountLimit;
    m_scriptEditor.m_LineLengthLimit = kScriptLineLengthLimit;
    m_scriptEditor.m_EditorFont.lfHeight = kScriptFontHeight;
    m_scriptEditor.m_EditorFont.lfCharSet = DEFAULT_CHARSET;
    m_scriptEditor.m_EditorFont.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    lstrcpyA(m_scriptEditor.m_EditorFont.lfFaceName, "Courier New");
}

LRESULT DialogRecordStore::FillPrinters(PrinterList* list, int32_t printerKinds) const
{
    if (list == nullptr)
        return 0;
    int32_t number = 0;
    for (const OfferedPrinter& printer : kOfferedPrinters)
    {
        if (printer.code >= printerKinds)
            continue;
        CString name = printer.fixedName != nullptr ? printer.fixedName : "";
        if (printer.fixedName == nullptr)
            SendToSlot(SLOT_STRING_RESOURCES, WM_STR_GET_UI_TEXT, static_cast<WPARAM>(printer.nameText),
                       reinterpret_cast<LPARAM>(&name));
        list->Add(new PrinterEntry(number, name, printer.detail));
        ++number;
    }
    return 1;
}

LRESULT DialogRecordStore::LoadImportColours(ImportColourPair* pair) const
{
    if (pair == nullptr || !m_importColours.has_value())
        return 0;
    *pair = *m_importColours;
    return 1;
}

LRESULT DialogRecordStore::StoreImportColours(const ImportColourPair* pair)
{
    if (pair == nullptr)
        return 0;
    m_importColours = *pair;
    return 1;
}

LRESULT DialogRecordStore::LoadScriptEditorSettings(ScriptEditorSettings* settings) const
{
    if (settings == nullptr)
        return 0;
    settings->Assign(m_scriptEditor);
    return 1;
}

LRESULT DialogRecordStore::StoreScriptEditorSettings(const ScriptEditorSettings* settings)
{
    if (settings == nullptr)
        return 0;
    m_scriptEditor.Assign(*settings);
    return 1;
}

LRESULT DialogRecordStore::SymbolEditorPath(CString* path) const
{
    if (path == nullptr)
        return 0;
    HMODULE self = nullptr;
    char library[MAX_PATH] = {};
    if (!::GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                              reinterpret_cast<LPCSTR>(&DialogRecordStore::SymbolEditorPathOf), &self) ||
        ::GetModuleFileNameA(self, library, MAX_PATH) == 0)
        return 0;
    const CString editor = SymbolEditorPathOf(library);
    if (::GetFileAttributesA(editor) == INVALID_FILE_ATTRIBUTES)
        return 0;
    *path = editor;
    return 1;
}

CString DialogRecordStore::SymbolEditorPathOf(const CString& libraryPath)
{
    return libraryPath.Left(libraryPath.ReverseFind('\\') + 1) + "Zozever.exe";
}
