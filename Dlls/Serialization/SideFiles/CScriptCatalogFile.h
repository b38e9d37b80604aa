// The script function catalogue supplied with the system, read for the script editor: the category
// tree with every function's description and format lines, or the data types, code and parameter
// counts of one function section. A section/key file read unscrambled through CIniFile; a missing file
// or key reads as its default.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>

#include "CIniFile.h"
#include "CString.h"

class ScriptCatalog;
class ScriptCategory;
class ScriptFunctionEntry;

class CScriptCatalogFile
{
public:
    // construction: the path the project database answers for the catalogue
    CScriptCatalogFile();
    explicit CScriptCatalogFile(const CString& path);
    CScriptCatalogFile(const CScriptCatalogFile&) = delete;
    CScriptCatalogFile& operator=(const CScriptCatalogFile&) = delete;

    // operations
    // Fills the catalogue; 0 when an empty name ended a list, else the result of the last category
    // read (1 for an empty list).
    LRESULT LoadCategories(ScriptCatalog& catalog);
    // Appends the data-type codes of the entry's section (its name) and sets code and parameter counts.
    LRESULT LoadFunctionCodes(ScriptFunctionEntry& function);

    // The code of a data-type name, compared without regard to case; -1 for any other name.
    static int32_t DataTypeCode(const CString& name);
    // A hexadecimal code with every 'x' removed; 0 when another character than a hex digit is left.
    static uint16_t ParseCode(const CString& text);

private:
    void OpenCatalog();
    LRESULT LoadCategory(const CString& name, ScriptCategory& category);
    void LoadFunction(const CString& name, ScriptFunctionEntry& function);
    // A count read from the file, bounded by the file's size: a line needs more than a byte, so a larger
    // count can only come from a damaged file and would fill memory with empty lines.
    int BoundedCount(LPCSTR key, LPCSTR section);
    CString ReadText(LPCSTR key, LPCSTR section);

    CString m_path;
    std::unique_ptr<CIniFile> m_catalog;
    int m_sizeBound = 0;
};
