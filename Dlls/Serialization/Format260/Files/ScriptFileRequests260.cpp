#include "Format260/Files/ScriptFileRequests260.h"

#include "Format270/Files/ScriptFileRequests270.h"
#include "Format410/Files/ScriptFileRequests.h"
#include "Records/Scripts/ScriptItemList.h"
#include "SideFiles/CScriptCodeFile.h"

namespace ser260
{
namespace
{
// The format's validity test of an address: a bit of a flagged device names bits 0 to 15 only.
constexpr CUsedTagSet::BitRange kValidBits = CUsedTagSet::BitRange::WordBitsOnly;

// The file written again keeps each script's text as it stood, so that the load that follows gives it
// the later names once, not twice. A rewrite that fails leaves the old file, written beside and replaced
// only when whole, and the load goes on with it: the scripts are still read.
void RewriteWhereAddressesChanged(const CString& path)
{
    ScriptItemList compiled;
    CScriptCodeFile file(path, &compiled, ser270::ScriptLoadRules());
    if (file.Load() != 1 || !file.AddressCountsChanged(kValidBits))
        return;
    file.GiveBackStoredTexts();
    ser410::SaveScriptCode(path, &compiled);
}
} // namespace

LRESULT LoadScriptFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    if (lParam != 0)
        RewriteWhereAddressesChanged(ser410::ScriptCodePathToLoad(window, wParam));
    return ser270::LoadScriptFile(window, wParam, lParam);
}
} // namespace ser260
