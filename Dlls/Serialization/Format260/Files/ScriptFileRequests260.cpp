#include "Format260/Files/ScriptFileRequests260.h"

#include "Format410/Files/ScriptFileRequests.h"
#include "Records/SideFileRecords/CStoredScript.h"
#include "SideFiles/ScriptDataFile.h"

namespace ser260
{
namespace
{
StoredScriptRules Rules260()
{
    StoredScriptRules rules;
    rules.m_TakesLaterNames = true;
    return rules;
}
} // namespace

LRESULT LoadScriptFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return ser410::LoadScriptFileBy(Rules260(), kScriptData470, window, wParam, lParam);
}
} // namespace ser260
