#include "Format270/Files/ScriptFileRequests270.h"

#include "Format410/Files/ScriptFileRequests.h"
#include "Records/SideFileRecords/CStoredScript.h"
#include "SideFiles/ScriptDataFile.h"

namespace ser270
{
namespace
{
// A loaded text takes the later formats' names of the timers or, without one, of the counters.
StoredScriptRules Rules270()
{
    StoredScriptRules rules;
    rules.m_TakesLaterNames = true;
    return rules;
}
} // namespace

LRESULT LoadScriptFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return ser410::LoadScriptFileBy(Rules270(), kScriptData470, window, wParam, lParam);
}

LRESULT SaveScriptFile(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ser410::SaveScriptFileIn(kScriptData470, wParam, lParam);
}
} // namespace ser270
