#include "Format270/Files/ItemListRequests270.h"

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "Format270/Files/CAddressListReader270.h"
#include "Format410/Files/SideFileRequests.h"
#include "SlotTable.h"

namespace ser270
{
namespace
{
// The first of the project manager's two project values: whether addresses carry a device prefix.
int32_t PrefixMode()
{
    int32_t mode = 0;
    int32_t numberBase = 0;
    SendToSlot(SLOT_PROJECT_MANAGER, WM_PM_GET_LINK_FLAG_AND_BASE, reinterpret_cast<WPARAM>(&mode),
               reinterpret_cast<LPARAM>(&numberBase));
    return mode;
}

LRESULT ReadAddressList(const CString& path, CPtrArray& entries)
{
    return CAddressListReader270(PrefixMode()).Read(path, entries);
}
} // namespace

LRESULT ImportAddressList(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ser410::ImportSettingsCsvWith(&ReadAddressList, wParam, lParam);
}

LRESULT ReadItemList(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ser410::ReadItemListIn(kItemListForm270, wParam, lParam);
}

LRESULT WriteItemList(CSerializerWnd&, WPARAM wParam, LPARAM lParam)
{
    return ser410::WriteItemListIn(kItemListForm270, wParam, lParam);
}
} // namespace ser270
