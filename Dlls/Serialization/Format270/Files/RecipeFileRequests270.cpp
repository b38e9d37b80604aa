#include "Format270/Files/RecipeFileRequests270.h"

#include "Service/CSerializerWnd.h"

namespace ser270
{
LRESULT SaveRecipeFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return lParam == 0 ? 0 : window.OnSaveRecipeFile(wParam, lParam);
}

LRESULT LoadRecipeFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return lParam == 0 ? 0 : window.OnLoadRecipeFile(wParam, lParam);
}
} // namespace ser270
