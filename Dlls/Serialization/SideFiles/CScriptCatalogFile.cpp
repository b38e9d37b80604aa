/*
 * Reads the catalogue of script functions from an INI file into the ScriptCatalog objects.
 * LoadCategories goes from the list of categories to each category's functions and their
 * description and format lines, while LoadFunctionCodes separately fills in the codes and
 * parameter counts of one function. Both open the catalogue first, because BoundedCount and
 * ReadText depend on the INI object and the size bound set there. A size bound of 0 stands for no
 * usable file and makes every count 0 and every text empty.
 */
#include "SideFiles/CScriptCatalogFile.h"

#include <windows.h>

#include <algorithm>
#include <cstdlib>

#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Records/Scripts/ScriptCatalog.h"
#include "SlotTable.h"

namespace
{
constexpr int32_t kNoScrambling = 0;
constexpr LPCSTR kCategoriesSection = "CATEGORIES";
constexpr LPCSTR kItemsKey = "ITEMS";

// The codes follow the numbering of the DataType values in the recipe data files. DataTypeCode
// ignores case but not spaces, so the names must otherwise match exactly.
const struct
{
    LPCSTR name;
    int32_t code;
} kDataTypes[] = {
    {"Bin16(+)", 0}, {"Bin16(+/-)", 1}, {"Bin32(+)", 2}, {"Bin32(+/-)", 3},
    {"BCD4", 4},     {"BCD8", 5},       {"float32", 6},
};

CString CatalogPath()
{
    CString path;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCRIPT_CATALOG_FILE, 0, reinterpret_cast<LPARAM>(&path));
    return path;
}

int FileSize(const CString& path)
{
    // A missing file and one of 4 GB or more both give 0. Smaller sizes are capped at the largest
    // int, so the result is never negative.
    WIN32_FILE_ATTRIBUTE_DATA data = {};
    if (!::GetFileAttributesExA(path, GetFileExInfoStandard, &data) || data.nFileSizeHigh != 0)
        return 0;
    return static_cast<int>(std::min<DWORD>(data.nFileSizeLow, 0x7FFFFFFF));
}

CString Numbered(LPCSTR format, int number)
{
    CString key;
    key.Format(format, number);
    return key;
}

// Takes capital letters only; ParseCode converts its text to capitals first.
int HexDigit(char digit)
{
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'A' && digit <= 'F')
        return digit - 'A' + 10;
    return -1;
}
} // namespace

CScriptCatalogFile::CScriptCatalogFile() : CScriptCatalogFile(CatalogPath()) {}

CScriptCatalogFile::CScriptCatalogFile(const CString& path) : m_path(path) {}

void CScriptCatalogFile::OpenCatalog()
{
    m_catalog = std::make_unique<CIniFile>(m_path, kNoScrambling);
    m_sizeBound = FileSize(m_path);
}

int CScriptCatalogFile::BoundedCount(LPCSTR key, LPCSTR section)
{
    // Each entry needs at least one byte, so the file size is a limit that no honest count
    // reaches. A count of 1000000 in a file of 500 bytes is cut to 500, which keeps a damaged
    // number from causing a huge loop. A negative count passes through and runs no loop.
    return m_sizeBound > 0 ? std::min(m_catalog->GetInt(key, 0, section), m_sizeBound) : 0;
}

// Without a catalogue file the platform's profile calls would read another file; every value is then
// its default.
CString CScriptCatalogFile::ReadText(LPCSTR key, LPCSTR section)
{
    return m_sizeBound > 0 ? m_catalog->GetString(key, "", section) : CString();
}

LRESULT CScriptCatalogFile::LoadCategories(ScriptCatalog& catalog)
{
    OpenCatalog();
    LRESULT result = 1;
    const int count = BoundedCount(kItemsKey, kCategoriesSection);
    for (int i = 1; i <= count; ++i)
    {
        const CString name = ReadText(Numbered("%d", i), kCategoriesSection);
        // A gap in the numbering stops the load with 0; the categories added before it stay in the
        // catalogue.
        if (name.IsEmpty())
            return 0;
        auto category = std::make_unique<ScriptCategory>();
        result = LoadCategory(name, *category);
        // The category is released only when it is handed over. One whose load failed is not added
        // and is deleted with its pointer.
        if (result != 0)
            catalog.m_Categories.Add(name, category.release());
    }
    return result;
}

LRESULT CScriptCatalogFile::LoadCategory(const CString& name, ScriptCategory& category)
{
    const CString section = "CATEGORY_" + name;
    const int count = BoundedCount(kItemsKey, section);
    for (int j = 1; j <= count; ++j)
    {
        const CString functionName = ReadText(Numbered("%d", j), section);
        if (functionName.IsEmpty())
            return 0;
        auto function = std::make_unique<ScriptFunctionEntry>();
        LoadFunction(functionName, *function);
        category.m_Functions.Add(functionName, function.release());
    }
    return 1;
}

void CScriptCatalogFile::LoadFunction(const CString& name, ScriptFunctionEntry& function)
{
    const CString section = "FUNCTION_" + name;
    // Cleared first, so that loading into the same entry again does not double its lines.
    function.m_DescriptionLines.RemoveAll();
    function.m_FormatLines.RemoveAll();
    function.m_Name = name;
    const int descriptionLines = BoundedCount("NO_OF_LINES_DESCRIPTION", section);
    // A missing line is added as an empty text, unlike a missing category or function name, so the
    // number of lines still matches the count.
    for (int i = 1; i <= descriptionLines; ++i)
        function.m_DescriptionLines.Add(ReadText(Numbered("DESCRIPTION_%d", i), section));
    const int formatLines = BoundedCount("NO_OF_LINES_FORMAT", section);
    for (int i = 1; i <= formatLines; ++i)
        function.m_FormatLines.Add(ReadText(Numbered("FORMAT_%d", i), section));
}

LRESULT CScriptCatalogFile::LoadFunctionCodes(ScriptFunctionEntry& function)
{
    OpenCatalog();
    const CString section = function.m_Name;
    CString types = ReadText("DATA_TYPE", section);
    // At least one pass: an empty or missing value still gives one code, -1.
    for (;;)
    {
        const int comma = types.Find(',');
        const CString part = comma < 0 ? types : types.Left(comma);
        // The value "BCD4,float32" gives the codes 4 and 6. An unknown name, or the empty part
        // after a trailing comma, gives -1, which is held as 65535 in the WORD.
        function.m_DataTypes.Add(static_cast<WORD>(DataTypeCode(part)));
        if (comma < 0)
            break;
        types = types.Mid(comma + 1);
    }
    function.m_Code = ParseCode(ReadText("CODE", section));
    const CString counts = ReadText("NO_PARAMETER", section);
    const int comma = counts.Find(',');
    // "1,3" means at least 1 and at most 3 parameters. A single number such as "2" sets both
    // limits, and a missing value sets both to 0.
    function.m_MinParameters = static_cast<uint16_t>(atoi(comma < 0 ? counts : counts.Left(comma)));
    function.m_MaxParameters = static_cast<uint16_t>(atoi(comma < 0 ? counts : counts.Mid(comma + 1)));
    return 1;
}

int32_t CScriptCatalogFile::DataTypeCode(const CString& name)
{
    for (const auto& type : kDataTypes)
        if (name.CompareNoCase(type.name) == 0)
            return type.code;
    return -1;
}

// Adds up the digits from the right: "0x1F" becomes "01F" and gives 15 + 1 * 16 = 31. An empty
// text, or one with a character that is no hex digit, gives 0.
uint16_t CScriptCatalogFile::ParseCode(const CString& text)
{
    CString digits = text;
    digits.Remove('x');
    digits.Remove('X');
    digits.MakeUpper();
    uint16_t code = 0;
    uint16_t weight = 1;
    for (int i = digits.GetLength() - 1; i >= 0; --i)
    {
        const int digit = HexDigit(digits[i]);
        if (digit < 0)
            return 0;
        code = static_cast<uint16_t>(code + digit * weight);
        // After four digits the weight wraps to 0 in its 16 bits, so further digits on the left
        // add nothing: 12345 gives the value of hex 2345.
        weight = static_cast<uint16_t>(weight * 16);
    }
    return code;
}
