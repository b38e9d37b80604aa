#include "Format410/Files/ScreensFileRequests.h"

#include "SideFiles/ScreensFile.h"

namespace ser410
{
LRESULT SaveScreensFile(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ScreensFile::SaveRequest(wParam, lParam, ScreensFile::kLayout410);
}

LRESULT LoadScreensFile(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    return ScreensFile::LoadRequest(lParam, ScreensFile::kLayout410);
}
} // namespace ser410
