/*
 * Sends recipe saves and loads on to the window's handlers, and reads the blocks' data files
 * through a file object made for the call with the window's naming setting.
 */
#include "Format270/Files/RecipeFileRequests270.h"

#include "Records/Project/RecipeSettings.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/CRecipeDataFile.h"
#include "SideFiles/RecipeFilesFormat.h"

namespace ser270
{
LRESULT SaveRecipeFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    // A null record is answered here, before the window's handler is reached.
    return lParam == 0 ? 0 : window.OnSaveRecipeFile(wParam, lParam);
}

LRESULT LoadRecipeFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return lParam == 0 ? 0 : window.OnLoadRecipeFile(wParam, lParam);
}

LRESULT LoadRecipeBlocks(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    CRecipeDataFile files(window.RecipeFiles().namedDataFiles);
    return files.LoadAll(reinterpret_cast<CRecipeSettings*>(lParam), wParam == kNumberedBlocksOnly);
}
} // namespace ser270
