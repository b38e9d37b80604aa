// A cell table of the project: layout words and texts, and RowCount x ColumnCount cells, each a
// DeviceAddressRef, stored row by row.
#pragma once
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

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
    uint32_t& AddressHandle() { return m_BitTag; }
    uint32_t AddressHandle() const { return m_BitTag; }
    uint16_t MessageNumber() const { return m_MessageNo; }
    // As a cell of the alarm-log table: 1 when the cell needs no address of its own.
    uint32_t CellState() const { return m_WordMode; }
    // As a bit of the alarm-log settings' bit table: its tag (the address above), code, three
    // flags and the two 16-bit values (the first the message number above).
    uint32_t& BitTag() { return m_BitTag; }
    uint32_t& BitCode() { return m_BitCode; }
    uint32_t& BitFlagA() { return m_NotUsed; }
    uint32_t& BitFlagB() { return m_OptionB; }
    uint32_t& BitFlagC() { return m_BitFlagC; }
    uint16_t& BitValueA() { return m_MessageNo; }
    uint16_t& BitValueB() { return m_ScreenNo; }

    // attributes
    // As one alarm of the alarm-log settings: its channel from 1 and its bit 0 to 15 (both -1 for
    // several alarms at once), whether it is not in use, its second option, its message and screen.
    uint16_t m_ChannelNo = 0;
    uint16_t m_BitNo = 0;
    uint32_t m_BitTag = 0;
    uint32_t m_BitCode = 1;
    uint32_t m_NotUsed = 0;
    uint32_t m_OptionB = 0;
    uint32_t m_BitFlagC = 1;
    uint16_t m_MessageNo = 0;
    uint16_t m_ScreenNo = 0;
    uint32_t m_ScreenMode = 0;
    CString m_AddressText;
    uint32_t m_WordMode = 1;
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
    uint32_t& RowsInUse() { return m_ChannelCount; }
    uint32_t RowsInUse() const { return m_ChannelCount; }
    // The rows in use that the table holds cells for: a count above the made size, or above the
    // cells stored, counts only the rows there are.
    uint32_t HeldRowsInUse() const
    {
        if (m_ColumnCount == 0)
            return 0;
        const uint32_t held = static_cast<uint32_t>(m_Cells.GetSize()) / m_ColumnCount;
        return std::min({m_ChannelCount, m_RowCount, held});
    }
    // Row mode keeps one address per row, in its first cell; otherwise each cell has its own.
    bool InRowMode() const { return m_SingleChannelAddress != 0; }
    // The columns of a row that hold its addresses: in row mode the first only, the row's one address.
    uint32_t AddressColumns() const { return InRowMode() ? std::min(1u, m_ColumnCount) : m_ColumnCount; }
    const DeviceAddressRef& Cell(uint32_t row, uint32_t column) const
    {
        return m_Cells[static_cast<int>(row * m_ColumnCount + column)];
    }

    // attributes; as the alarm-log settings: flags count as on only when 1, tags are device-manager
    // handles
    uint32_t m_ChannelOption0 = 0; // stored inverted
    uint16_t m_AlarmValueD = 20;
    uint32_t m_AlarmTag1 = 0;
    uint32_t m_AlarmTag2 = 0;
    uint32_t m_AlarmTag4 = 0;
    uint32_t m_AlarmTag3 = 0;
    uint16_t m_AlarmValueA = 1;
    // The general page's position on the base screen, which a conversion between panel models scales.
    uint16_t m_AlarmValueB = 0;
    uint16_t m_AlarmValueC = 0;
    uint32_t m_AlarmTag1Enabled = 0;
    uint32_t m_AlarmTag3Enabled = 0;
    uint32_t m_AlarmTag2Enabled = 0;
    uint32_t m_ChannelOption3 = 0;
    uint32_t m_AlarmTag4Enabled = 0;
    // The alarm log's size in entries: the general page and the memory allocation edit it, the trend-chart
    // channel settings keep a copy.
    uint16_t m_AlarmLogEntryCount = 1024;
    uint32_t m_AlarmCode = 0;    // 0 to 2
    uint32_t m_ChannelCount = 0; // at most 128
    uint32_t m_SingleChannelAddress = 1; // 1: one address per channel
    uint32_t m_AlarmTag5Enabled = 0;
    std::array<uint32_t, 5> m_RecordOptions = {}; // RecordOption1 to RecordOption5
    uint32_t m_AlarmTag5 = 0;
    CString m_PrintAddressText;
    uint32_t m_FileName1Enabled = 0;
    uint32_t m_FileName2Enabled = 0;
    std::array<uint32_t, 3> m_CardOptions = {}; // CardOption1 to CardOption3
    CString m_TriggerAddressText;
    uint32_t m_OutputTag1 = 0;
    uint32_t m_OutputOption2 = 0;
    uint32_t m_OutputTag2 = 0;
    uint32_t m_OutputOption3 = 0;
    uint32_t m_OutputTag3 = 0;
    uint32_t m_Signal1Enabled = 0;
    uint32_t m_Signal2Enabled = 0;
    uint32_t m_OutputOption4 = 0;
    uint32_t m_Signal1Tag = 0;
    uint32_t m_Signal2Tag = 0;
    uint32_t m_OutputTag4 = 0;
    uint32_t m_Signal1Width = 0;
    uint32_t m_Signal2Width = 0;
    uint32_t m_ChannelOption5 = 0;
    uint32_t m_StateFlag3 = 0;
    std::array<uint32_t, 3> m_StateFlags = {1, 1, 1}; // StateFlag0 to StateFlag2
    CArray<DeviceAddressRef, const DeviceAddressRef&> m_Cells; // row by row
    uint32_t m_RowCount = 0;
    uint32_t m_ColumnCount = 0;
    uint32_t m_AlarmFlag = 0;
    CString m_FileName1;
    CString m_FileName2;
    uint32_t m_OrderFlagA = 1; // OrderFlagA and OrderFlagB exclude each other
    uint32_t m_OrderFlagB = 0;
};

#pragma pack(pop)

// The alarm-log settings' eleven fixed addresses by their roles in the project's use lists: the general
// page's four (control), the card output's trigger and two word addresses (notification), its three
// internal addresses, each used only while its option is on (optional), and the printing address (extra).
namespace AlarmLogAddresses
{
using Member = uint32_t CellTableSetting::*;
// In record order; each pairs with its flag below.
inline constexpr std::array<Member, 4> kControl = {&CellTableSetting::m_AlarmTag1, &CellTableSetting::m_AlarmTag2,
                                                   &CellTableSetting::m_AlarmTag4, &CellTableSetting::m_AlarmTag3};
inline constexpr std::array<Member, 4> kControlFlags = {
    &CellTableSetting::m_AlarmTag1Enabled, &CellTableSetting::m_AlarmTag2Enabled,
    &CellTableSetting::m_AlarmTag4Enabled, &CellTableSetting::m_AlarmTag3Enabled};
inline constexpr std::array<Member, 3> kNotification = {
    &CellTableSetting::m_OutputTag1, &CellTableSetting::m_OutputTag2, &CellTableSetting::m_OutputTag3};
inline constexpr std::array<Member, 3> kOptional = {&CellTableSetting::m_Signal1Tag, &CellTableSetting::m_Signal2Tag,
                                                    &CellTableSetting::m_OutputTag4};
inline constexpr std::array<Member, 3> kOptionalFlags = {
    &CellTableSetting::m_Signal1Enabled, &CellTableSetting::m_Signal2Enabled, &CellTableSetting::m_OutputOption4};
inline constexpr Member kExtra = &CellTableSetting::m_AlarmTag5;

// The optional addresses whose option is on.
inline std::vector<uint32_t> OptionalInUse(const CellTableSetting& alarms)
{
    std::vector<uint32_t> inUse;
    for (size_t i = 0; i < kOptional.size(); ++i)
        if (alarms.*kOptionalFlags[i] == 1)
            inUse.push_back(alarms.*kOptional[i]);
    return inUse;
}
} // namespace AlarmLogAddresses

static_assert(sizeof(DeviceAddressRef) == 44, "DeviceAddressRef layout");
static_assert(sizeof(CellTableSetting) == 238, "CellTableSetting layout");
