// The rows of the project folder's files: the picture library's save (Picture.dat, then the data file
// packed back), the design side file, the binary project file with "Project.dat" and its header alone,
// the screen list (the window's worker over the profile's 2.20 layout), the project conversion and
// "Device.dat" with its packing (the window's worker, as in format 2.00).
#include "Format220/Files/FileRequests220.h"

#include <iterator>

#include "Contracts/Serializer/SerializerMessages.h"
#include "Format200/Files/DeviceDatRequest200.h"
#include "Format220/Conversion/ConversionRequest220.h"
#include "Format220/Files/PictureDataRequests220.h"
#include "Format220/Files/ProjectFileRequests220.h"
#include "Service/CSerializerWnd.h"

namespace ser220
{
namespace
{
// The Mivo and Lobi number of the design side file's load; the Cimo and Brax builds' series rows move it.
constexpr UINT kLoadDesignFile220 = 1049;
const SerializerRequest kFileRequests220[] = {
    {WM_SER_SAVE_PICTURE_LIBRARY, nullptr, &SavePictureLibrary},
    {WM_SER_SAVE_REPRESENTATION_DATA, nullptr, &SaveDesignFile},
    {WM_SER_LOAD_PROJECT_FILE, nullptr, &LoadProjectFile},
    {WM_SER_READ_PROJECT_SETTINGS, nullptr, &ReadProjectSettings},
    {WM_SER_SAVE_SCREENS_FILE, &CSerializerWnd::OnSaveScreensFile},
    {WM_SER_SAVE_TAG_FILES, nullptr, &ConvertProjectFiles},
    {WM_SER_PACK_TAG_FILES, nullptr, &ser200::PackDeviceFile},
    {kLoadDesignFile220, nullptr, &LoadDesignFile},
};
} // namespace

std::vector<SerializerRequest> FileRequests220()
{
    return std::vector<SerializerRequest>(std::begin(kFileRequests220), std::end(kFileRequests220));
}
} // namespace ser220
