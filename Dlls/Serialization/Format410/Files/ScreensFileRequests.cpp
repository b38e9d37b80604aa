#include "Format410/Files/ScreensFileRequests.h"

#include "FormatProfile.h"
#include "Service/CSerializerWnd.h"
#include "SideFiles/ScreensFile.h"

namespace ser410
{
LRESULT SaveScreensFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam)
{
    return ScreensFile::SaveRequest(wParam, lParam, *window.Profile().layouts.screensFile);
}

LRESULT LoadScreensFile(CSerializerWnd& window, WPARAM, LPARAM lParam)
{
    return ScreensFile::LoadRequest(lParam, *window.Profile().layouts.screensFile);
}
} // namespace ser410
