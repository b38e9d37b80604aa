#include <iterator>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "PictureManagerSeries.h"

namespace
{
constexpr uint32_t kRaskStoreRowsNumber = 1045;
const MessageRow kRows[] = {{kRaskStoreRowsNumber, WM_PIC_STORE_PICTURE_ROWS}};
const MessageRoutes kRoutes = {kRows, static_cast<int32_t>(std::size(kRows)), nullptr, 0};
} // namespace

const MessageRoutes& RaskPictureManagerRoutes()
{
    return kRoutes;
}
