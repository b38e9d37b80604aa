#include "Format270/Files/ScriptFileRequests270.h"

#include "Format410/Files/ScriptFileRequests.h"
#include "SideFiles/ScriptDataFile.h"

namespace ser270
{
LRESULT LoadScriptFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return ser410::LoadScriptFileIn(kScriptData470, window, wParam, lParam);
}

LRESULT SaveScriptFile(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ser410::SaveScriptFileIn(kScriptData470, wParam, lParam);
}
} // namespace ser270
