#include "Service/OlderScreenLoads.h"

#include "Service/CSerializerWnd.h"
#include "Service/DeviceReadingScope.h"

namespace OlderScreenLoads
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
} // namespace OlderScreenLoads
