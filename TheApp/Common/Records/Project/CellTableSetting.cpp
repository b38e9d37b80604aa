#include "Records/Project/CellTableSetting.h"

#include <climits>
#include <new>

DeviceAddressRef::~DeviceAddressRef() = default;

DeviceAddressRef& DeviceAddressRef::CopyFrom(const DeviceAddressRef& source)
{
    return *this = source;
}

CellTableSetting::CellTableSetting(uint32_t rowCount, uint32_t columnCount)
    : m_RowCount(rowCount), m_ColumnCount(columnCount)
{
    uint64_t cellCount = static_cast<uint64_t>(rowCount) * columnCount;
    // More cells than an array can index cannot be built: as when memory runs out.
    if (cellCount > static_cast<uint64_t>(INT_MAX / sizeof(DeviceAddressRef)))
        throw std::bad_alloc();
    m_Cells.SetSize(static_cast<int>(cellCount));
}

CellTableSetting::~CellTableSetting() = default;
