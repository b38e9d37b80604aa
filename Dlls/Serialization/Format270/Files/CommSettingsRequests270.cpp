#include "Format270/Files/CommSettingsRequests270.h"

#include "Service/CSerializerWnd.h"

namespace ser270
{
LRESULT WriteCommSettings(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    if (lParam == 0)
        return 0;
    window.OnWriteBinarySettings(wParam, lParam);
    return 1;
}
} // namespace ser270
