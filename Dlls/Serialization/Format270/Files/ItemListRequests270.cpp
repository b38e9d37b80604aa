#include "Format270/Files/ItemListRequests270.h"

#include "Format410/Files/SideFileRequests.h"

namespace ser270
{
LRESULT ReadItemList(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ser410::ReadItemListIn(kItemListForm270, wParam, lParam);
}

LRESULT WriteItemList(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ser410::WriteItemListIn(kItemListForm270, wParam, lParam);
}
} // namespace ser270
