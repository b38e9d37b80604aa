#include "Records/Project/CellTableSetting.h"

#include <climits>
#include <new>

#include "Records/RecordListCopy.h"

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

CellTableSetting::CellTableSetting(const CellTableSetting& source) : DataRecord(source)
{
    *this = source;
}

// The cells copied are those the source holds, whatever its row and column counts say.
CellTableSetting& CellTableSetting::operator=(const CellTableSetting& source)
{
    if (&source == this)
        return *this;
    m_field1 = source.m_field1;
    m_field2 = source.m_field2;
    m_field3 = source.m_field3;
    m_field4 = source.m_field4;
    m_field5 = source.m_field5;
    m_field6 = source.m_field6;
    m_field7 = source.m_field7;
    m_field8 = source.m_field8;
    m_field9 = source.m_field9;
    m_field10 = source.m_field10;
    m_field11 = source.m_field11;
    m_field12 = source.m_field12;
    m_field13 = source.m_field13;
    m_field14 = source.m_field14;
    m_field15 = source.m_field15;
    CopyRecordArray(m_Cells, source.m_Cells);
    m_RowCount = source.m_RowCount;
    m_ColumnCount = source.m_ColumnCount;
    m_field19 = source.m_field19;
    m_field20 = source.m_field20;
    m_field21 = source.m_field21;
    m_field22 = source.m_field22;
    return *this;
}

CellTableSetting::~CellTableSetting() = default;
