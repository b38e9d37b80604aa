#include "Format410/Files/ScriptFileRequests.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Records/Scripts/ScriptItemList.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/CScriptCodeFile.h"
#include "SideFiles/ScriptDataFile.h"
#include "SlotTable.h"

namespace ser410
{
namespace
{
// The format's code file stores a script's text as the script manager holds it (a tag renamed since
// reaches the text only when the script manager writes it anew), and the addresses it uses as the
// device manager gives them, a bit use naming bits 0 to 15 only.
constexpr StoredScriptRules kScriptRules = {false, false, CUsedTagSet::BitRange::WordBitsOnly};

ScriptItemList* ScriptsOf(LPARAM lParam)
{
    return reinterpret_cast<ScriptItemList*>(lParam);
}

CString ProjectName()
{
    CString name;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_PROJECT_NAME, 0, reinterpret_cast<LPARAM>(&name));
    return name;
}

// While a library screen is open its folder stands in for the request's.
const CString* FolderToLoad(CSerializerWnd& window, WPARAM wParam)
{
    return window.LibraryNesting() > 0 ? &window.LibraryFolder() : reinterpret_cast<const CString*>(wParam);
}
} // namespace

// wParam the CString* folder or null; while a library screen is open, the library's folder and name.
// The code file first; "Script.dat" only once that is read. 1 when both are.
LRESULT LoadScriptFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return LoadScriptFileIn(kScriptData410, window, wParam, lParam);
}

LRESULT SaveScriptFile(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return SaveScriptFileIn(kScriptData410, wParam, lParam);
}

LRESULT LoadScriptFileIn(const ScriptDataLayout& layout, CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return LoadScriptFileBy(StoredScriptRules(), layout, window, wParam, lParam);
}

LRESULT LoadScriptFileBy(const StoredScriptRules& rules, const ScriptDataLayout& layout, CSerializerWnd& window,
                         WPARAM wParam, LPARAM lParam)
{
    if (CScriptCodeFile(ScriptCodePathToLoad(window, wParam), ScriptsOf(lParam), rules).Load() == 0)
        return 0;
    return ScriptDataFile(FolderToLoad(window, wParam), ScriptsOf(lParam), layout).Read() != 0 ? 1 : 0;
}

CString ScriptCodePathToLoad(CSerializerWnd& window, WPARAM wParam)
{
    const CString name = window.LibraryNesting() > 0 ? window.LibraryProjectName() : ProjectName();
    return CScriptCodeFile::PathFor(FolderToLoad(window, wParam), name);
}

LRESULT SaveScriptCode(const CString& path, ScriptItemList* scripts)
{
    return CScriptCodeFile(path, scripts, kScriptRules).Save();
}

// The code file sorts the list by number, so "Script.dat" follows the same order.
LRESULT SaveScriptFileIn(const ScriptDataLayout& layout, WPARAM wParam, LPARAM lParam)
{
    const auto* folder = reinterpret_cast<const CString*>(wParam);
    if (SaveScriptCode(CScriptCodeFile::PathFor(folder, ProjectName()), ScriptsOf(lParam)) == 0)
        return 0;
    return ScriptDataFile(folder, ScriptsOf(lParam), layout).Write() != 0 ? 1 : 0;
}
} // namespace ser410
