#include "Format220/Files/FileRequests220.h"

#include "Contracts/Serializer/SerializerMessages.h"
#include "Service/CSerializerWnd.h"

namespace ser220
{
namespace
{
// The files whose 2.20 worker is still to come: the picture library's save, the design side file's save
// and load and the screen list's save. The other file requests keep their 2.00 rows.
constexpr UINT kLoadDesignFile220 = 1049;
const SerializerRequest kFileRequests220[] = {
    {WM_SER_SAVE_PICTURE_LIBRARY, &CSerializerWnd::OnWorkerNotBuilt},
    {WM_SER_SAVE_REPRESENTATION_DATA, &CSerializerWnd::OnWorkerNotBuilt},
    {WM_SER_SAVE_SCREENS_FILE, &CSerializerWnd::OnWorkerNotBuilt},
    {kLoadDesignFile220, &CSerializerWnd::OnWorkerNotBuilt},
};
} // namespace

std::vector<SerializerRequest> FileRequests220()
{
    return std::vector<SerializerRequest>(std::begin(kFileRequests220), std::end(kFileRequests220));
}
} // namespace ser220
