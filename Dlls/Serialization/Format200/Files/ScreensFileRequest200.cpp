#include "Format200/Files/ScreensFileRequest200.h"

#include "Service/CSerializerWnd.h"

namespace ser200
{
// The window's own screen list load, over the profile's 2.00 layout.
LRESULT LoadScreensFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return window.OnLoadScreensFile(wParam, lParam);
}
} // namespace ser200
