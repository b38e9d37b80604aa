// The scripts' and security groups' data files: each request hands its folder and record to the
// worker of its file. While a library-screen scope is open the loads read the screen library's folder.
#include "Service/CSerializerWnd.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "FormatProfile.h"
#include "Records/Project/SecurityGroupRecord.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SideFiles/CScriptCodeFile.h"
#include "SideFiles/ScriptDataFile.h"
#include "SideFiles/SecurityDataFile.h"
#include "SlotTable.h"

namespace
{
const CString* FolderOf(WPARAM wParam)
{
    return reinterpret_cast<const CString*>(wParam);
}
} // namespace

// The code file first; "Script.dat" only once that is read. 1 when both are.
LRESULT CSerializerWnd::OnLoadScriptFile(WPARAM wParam, LPARAM lParam)
{
    auto* scripts = reinterpret_cast<ScriptItemList*>(lParam);
    const CString* folder = m_libraryNesting > 0 ? &m_libraryFolder : FolderOf(wParam);
    const CString name = m_libraryNesting > 0 ? m_libraryProjectName : ProjectName();
    if (CScriptCodeFile(CScriptCodeFile::PathFor(folder, name), scripts).Load() == 0)
        return 0;
    return ScriptDataFile(folder, scripts).Read() != 0 ? 1 : 0;
}

LRESULT CSerializerWnd::OnSaveScriptFile(WPARAM wParam, LPARAM lParam)
{
    auto* scripts = reinterpret_cast<ScriptItemList*>(lParam);
    const CString* folder = FolderOf(wParam);
    const StoredScriptRules rules = StoredScriptRules::OfSeries(*Profile().series);
    if (CScriptCodeFile(CScriptCodeFile::PathFor(folder, ProjectName()), scripts, rules).Save() == 0)
        return 0;
    return ScriptDataFile(folder, scripts).Write() != 0 ? 1 : 0;
}

LRESULT CSerializerWnd::OnLoadSecurityFile(WPARAM wParam, LPARAM lParam)
{
    const CString* folder = m_libraryNesting > 0 ? &m_libraryFolder : FolderOf(wParam);
    return SecurityDataFile().Load(folder, reinterpret_cast<SecurityDataRecord*>(lParam));
}

LRESULT CSerializerWnd::OnSaveSecurityFile(WPARAM wParam, LPARAM lParam)
{
    return SecurityDataFile().Save(FolderOf(wParam), reinterpret_cast<SecurityDataRecord*>(lParam));
}
