#include "Format410/Files/RecipeFileRequests.h"

#include "Records/Project/RecipeSettings.h"
#include "SideFiles/CRecipeDataFile.h"
#include "SideFiles/CRecipeFile.h"

namespace ser410
{
namespace
{
constexpr RecipeChannelLayout kChannelLayout = RecipeChannelLayout::HexSwitchAndName;
constexpr bool kNamedDataFiles = false;

CRecipeSettings* SettingsOf(LPARAM lParam)
{
    return reinterpret_cast<CRecipeSettings*>(lParam);
}
} // namespace

LRESULT SaveRecipeFile(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    return CRecipeFile(kChannelLayout).Save(SettingsOf(lParam));
}

// wParam null for the project's own file, or the CString* path of another.
LRESULT LoadRecipeFile(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    if (const auto* path = reinterpret_cast<const CString*>(wParam))
        return CRecipeFile(*path, kChannelLayout).Load(SettingsOf(lParam));
    return CRecipeFile(kChannelLayout).Load(SettingsOf(lParam));
}

LRESULT SaveRecipeBlock(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    return CRecipeDataFile(kNamedDataFiles).SaveAll(SettingsOf(lParam));
}

LRESULT LoadRecipeBlock(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    return CRecipeDataFile(kNamedDataFiles).LoadAll(SettingsOf(lParam));
}
} // namespace ser410
