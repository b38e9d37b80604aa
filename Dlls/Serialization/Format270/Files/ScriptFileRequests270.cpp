/*
 * Runs the shared 4.10 script workers with the profile's script layout, the same one for load and
 * save so that each reads what the other wrote. Only loading carries renaming rules; saving passes
 * none to turn names back.
 */
#include "Format270/Files/ScriptFileRequests270.h"

#include "Format410/Files/ScriptFileRequests.h"
#include "FormatProfile.h"
#include "Records/SideFileRecords/CStoredScript.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/ScriptDataFile.h"

namespace ser270
{
StoredScriptRules ScriptLoadRules()
{
    StoredScriptRules rules;
    rules.m_TakesLaterNames = true;
    return rules;
}

LRESULT LoadScriptFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return ser410::LoadScriptFileBy(ScriptLoadRules(), window.Profile().layouts.ScriptData(), window, wParam,
                                    lParam);
}

LRESULT SaveScriptFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return ser410::SaveScriptFileIn(window.Profile().layouts.ScriptData(), wParam, lParam);
}
} // namespace ser270
