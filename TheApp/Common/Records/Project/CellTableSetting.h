// A cell table of the project: layout words and texts, and RowCount x ColumnCount cells, each a
// DeviceAddressRef, stored row by row.
#pragma once

#include <array>
#include <cstdint>

#include "CArray.h"
#include "CString.h"
#include "Records/DataRecord.h"

#pragma pack(push, 1)

// The device address of one cell.
class DeviceAddressRef : public DataRecord
{
public:
    // construction
    DeviceAddressRef() = default;
    DeviceAddressRef(const DeviceAddressRef& source) = default;
    DeviceAddressRef& operator=(const DeviceAddressRef& source) = default;
    ~DeviceAddressRef() override;

    // operations
    virtual DeviceAddressRef& CopyFrom(const DeviceAddressRef& source);

    // As a cell of the alarm-log table: the device address it watches and the message number of
    // its bit (the first of the two later 16-bit words).
    uint32_t& AddressHandle() { return m_field2; }
    uint32_t AddressHandle() const { return m_field2; }
    uint16_t MessageNumber() const { return m_field6[0]; }

    // attributes
    std::array<uint16_t, 2> m_field1 = {};
    uint32_t m_field2 = 0;
    uint32_t m_field3 = 1;
    std::array<uint32_t, 2> m_field4 = {};
    uint32_t m_field5 = 1;
    std::array<uint16_t, 2> m_field6 = {};
    uint32_t m_field7 = 0;
    CString m_field8;
    uint32_t m_field9 = 1;
};

class CellTableSetting : public DataRecord
{
public:
    // construction: rowCount x columnCount default cells
    CellTableSetting(uint32_t rowCount, uint32_t columnCount);
    CellTableSetting(const CellTableSetting& source) = default;
    CellTableSetting& operator=(const CellTableSetting& source) = default;
    ~CellTableSetting() override;

    // As the alarm-log settings: the rows (channels) in use, and the cell of a row and column.
    uint32_t& RowsInUse() { return m_field19; }
    uint32_t RowsInUse() const { return m_field19; }
    const DeviceAddressRef& Cell(uint32_t row, uint32_t column) const
    {
        return m_Cells[static_cast<int>(row * m_ColumnCount + column)];
    }

    // attributes
    uint32_t m_field1 = 0;
    uint16_t m_field2 = 20;
    std::array<uint32_t, 4> m_field3 = {};
    uint16_t m_field4 = 1;
    std::array<uint16_t, 2> m_field5 = {};
    std::array<uint32_t, 5> m_field6 = {};
    uint16_t m_field7 = 1024;
    std::array<uint32_t, 2> m_field8 = {};
    uint32_t m_field9 = 1;
    std::array<uint32_t, 7> m_field10 = {};
    CString m_field11;
    std::array<uint32_t, 5> m_field12 = {};
    CString m_field13;
    std::array<uint32_t, 15> m_field14 = {};
    std::array<uint32_t, 3> m_field15 = {1, 1, 1};
    CArray<DeviceAddressRef, const DeviceAddressRef&> m_Cells; // row by row
    uint32_t m_RowCount = 0;
    uint32_t m_ColumnCount = 0;
    uint32_t m_field19 = 0;
    std::array<CString, 2> m_field20 = {};
    uint32_t m_field21 = 1;
    uint32_t m_field22 = 0;
    // The alarm-log settings' own words after the table.
    std::array<uint32_t, 4> m_ControlAddresses = {};
    std::array<uint32_t, 3> m_NotificationAddresses = {};
    std::array<uint32_t, 3> m_OptionalAddressFlags = {}; // 1: the optional address beside it is used
    std::array<uint32_t, 3> m_OptionalAddresses = {};
    uint32_t m_ExtraAddress = 0;
    uint32_t m_TableMode = 0;          // 1: one address per row (its first cell), 0: one per cell
    uint16_t m_AlarmLogEntryCount = 0; // shared with the trend-chart channel settings
};

#pragma pack(pop)

static_assert(sizeof(DeviceAddressRef) == 44, "DeviceAddressRef layout");
static_assert(sizeof(CellTableSetting) == 300, "CellTableSetting layout");
