/*
 * Loads the callable functions and their parameter limits from an INI catalogue and finds them by
 * name. Installed gets the path from the project database and keeps one list per path, while
 * FromFile goes from the categories to their functions and on to each function's own section.
 * Names pass through UpperCase both when stored and when looked up.
 */
#include "ScriptFunctionList.h"

#include <cstdlib>

#include "CIniFile.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"

namespace
{
std::string UpperCase(const CString& text)
{
    CString upper = text;
    upper.MakeUpper();
    return static_cast<LPCSTR>(upper);
}
} // namespace

const ScriptFunctionList& ScriptFunctionList::Installed()
{
    static std::map<std::string, ScriptFunctionList> read;
    CString path;
    if (SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_SCRIPT_CATALOG_FILE, 0, reinterpret_cast<LPARAM>(&path)) != 1)
        path.Empty();
    // Paths that differ only in case share one list. A failed request leaves the path empty and
    // yields an empty list, kept like any other.
    const std::string key = UpperCase(path);
    auto found = read.find(key);
    if (found == read.end())
        found = read.emplace(key, path.IsEmpty() ? ScriptFunctionList() : FromFile(path)).first;
    // The reference stays valid when further paths are added, because inserting into a std::map
    // does not move its entries.
    return found->second;
}

ScriptFunctionList ScriptFunctionList::FromFile(const CString& path)
{
    ScriptFunctionList list;
    CIniFile catalogue(path, "CATEGORIES", 0);
    const int categories = catalogue.GetInt("ITEMS", 0);
    // Entries are keyed "1" up to the ITEMS count; a gap in the numbering is skipped.
    for (int i = 1; i <= categories; ++i)
    {
        CString key;
        key.Format("%d", i);
        const CString category = catalogue.GetString(key, "", "CATEGORIES");
        if (!category.IsEmpty())
            list.ReadCategory(path, category);
    }
    return list;
}

void ScriptFunctionList::ReadCategory(const CString& path, const CString& category)
{
    CString section;
    section.Format("CATEGORY_%s", static_cast<LPCSTR>(category));
    CIniFile catalogue(path, section, 0);
    const int functions = catalogue.GetInt("ITEMS", 0);
    for (int j = 1; j <= functions; ++j)
    {
        CString key;
        key.Format("%d", j);
        const CString name = catalogue.GetString(key, "", section);
        if (!name.IsEmpty())
            m_functions[UpperCase(name)] = ReadParameterCount(path, name);
    }
}

// "NO_PARAMETER" holds the count, or the least and the most separated by a comma.
ScriptFunctionList::Function ScriptFunctionList::ReadParameterCount(const CString& path, const CString& name)
{
    CIniFile catalogue(path, name, 0);
    const CString count = catalogue.GetString("NO_PARAMETER", "", name);
    Function function;
    const int comma = count.Find(',');
    // "2" gives 2 and 2, "1,3" gives 1 and 3, and a missing entry gives 0 and 0.
    function.m_MinimumParameters = atoi(comma < 0 ? count : count.Left(comma));
    function.m_MaximumParameters = comma < 0 ? function.m_MinimumParameters : atoi(count.Mid(comma + 1));
    return function;
}

const ScriptFunctionList::Function* ScriptFunctionList::Find(const CString& name) const
{
    const auto found = m_functions.find(UpperCase(name));
    return found == m_functions.end() ? nullptr : &found->second;
}
