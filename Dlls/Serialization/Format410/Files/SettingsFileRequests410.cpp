#include "Format410/Files/SettingsFileRequests410.h"

#include "Contracts/Serializer/FontDownloadRequest.h"
#include "SideFiles/CFontDownloadFile.h"

namespace ser410
{
LRESULT WriteFontDownloadFile(CSerializerWnd&, WPARAM, LPARAM lParam)
{
    auto* request = reinterpret_cast<FontDownloadRequest*>(lParam);
    return request == nullptr ? 0 : CFontDownloadFile::Write(*request, CFontDownloadFile::kLayout410);
}
} // namespace ser410
