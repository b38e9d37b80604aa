#include "Format410/Files/ScreenLoadRequests410.h"

#include "Service/CSerializerWnd.h"
#include "Service/DeviceReadingScope.h"

namespace ser410
{
LRESULT LoadScreen(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    const DeviceReadingScope reading;
    return window.OnLoadScreen(wParam, lParam);
}

LRESULT LoadScreenQuiet(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    const DeviceReadingScope reading;
    return window.OnLoadScreenQuiet(wParam, lParam);
}
} // namespace ser410
