// The settings dialogs the project manager runs on a copy of its own records (alarm log, trend-chart
// channels, operation log, potentiometers): when the dialog confirms, the address and text uses move
// from the stored record to the edited one before the copy replaces it. The alarm-log move is also a
// request of its own, which runs in normal mode; the dialog runs it in compare mode. The trend-chart
// channels have their own file.
#include <algorithm>
#include <utility>
#include <vector>

#include "CProjectManagerWnd.h"
#include "Contracts/DialogLoader/DialogLoaderMessages.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "SettingUses.h"
#include "SlotTable.h"
#include "Contracts/DialogLibrary/DialogCodes.h"

namespace
{
// Usage kinds: the settings area a use lies in.
constexpr uint32_t kAlarmReleaseKind = 2;
constexpr uint32_t kOperationLogKind = 12;
constexpr uint32_t kPotentiometerKind = 13;
constexpr uint32_t kAlarmControlKind = 17;
constexpr uint32_t kAlarmTableKind = 18;
constexpr uint32_t kAlarmNotificationKind = 19;
constexpr uint32_t kAlarmExtraKind = 20;
constexpr int32_t kNormalMode = 1;
constexpr int32_t kCompareMode = 0;
// The control addresses are registered second, third, first, fourth.
constexpr size_t kControlOrder[] = {1, 2, 0, 3};

LRESULT RunDialog(WPARAM code, void* record)
{
    return SendToSlot(SLOT_DIALOG_LOADER, WM_DLGLOADER_RUN_DIALOG, code, reinterpret_cast<LPARAM>(record));
}

void Release(UseOwner owner, uint32_t reference, uint32_t kind)
{
    SettingUses::Release(owner, reference, kind);
}

void Take(UseOwner owner, uint32_t reference, uint32_t kind, uint32_t entry = 0, uint32_t index = 0)
{
    SettingUses::Take(owner, reference, kind, entry, index);
}

// Releases the old reference and takes the new one when they differ (0 is never sent).
void Move(UseOwner owner, uint32_t oldReference, uint32_t newReference, uint32_t kind, uint32_t entry = 0,
          uint32_t index = 0)
{
    if (oldReference == newReference)
        return;
    Release(owner, oldReference, kind);
    Take(owner, newReference, kind, entry, index);
}

DeviceAddressRef& CellOf(CellTableSetting& table, uint32_t row, uint32_t column)
{
    return table.m_Cells.ElementAt(static_cast<int>(row * table.m_ColumnCount + column));
}

uint16_t& TextOf(DeviceAddressRef& cell)
{
    return cell.m_MessageNo;
}

// The alarm-log table's address and text moves for one registration mode.
class AlarmTableMove
{
public:
    AlarmTableMove(const CellTableSetting& old, CellTableSetting& updated, bool compare)
        : m_old(old), m_new(updated), m_compare(compare),
          m_releaseKind(compare ? kAlarmTableKind : kAlarmReleaseKind)
    {
    }

    void Run()
    {
        const uint32_t newRows = m_new.HeldRowsInUse();
        for (uint32_t row = 0; row < newRows; ++row)
        {
            MoveRowAddresses(row);
            for (uint32_t column = 0; column < Columns(); ++column)
                Move(UseOwner::MessageTexts, OldCellText(row, column), TextOf(CellOf(m_new, row, column)),
                     m_releaseKind);
        }
        for (uint32_t row = newRows; row < m_old.HeldRowsInUse(); ++row)
            ReleaseRemovedRow(row);
    }

private:
    uint32_t Columns() const { return std::min(m_old.m_ColumnCount, m_new.m_ColumnCount); }
    bool HasOldRow(uint32_t row) const { return row < static_cast<uint32_t>(m_old.m_Cells.GetSize()) / std::max(1u, m_old.m_ColumnCount); }
    uint32_t OldCellAddress(uint32_t row, uint32_t column) const
    {
        return HasOldRow(row) ? m_old.Cell(row, column).AddressHandle() : 0;
    }
    uint32_t OldCellText(uint32_t row, uint32_t column) const
    {
        return HasOldRow(row) ? m_old.Cell(row, column).MessageNumber() : 0;
    }

    void MoveRowAddresses(uint32_t row)
    {
        const uint32_t entry = row + 1;
        const bool oldRowMode = m_old.InRowMode();
        const bool newRowMode = m_new.InRowMode();
        if (oldRowMode)
            Release(UseOwner::DeviceAddresses, OldCellAddress(row, 0), m_releaseKind);
        else if (newRowMode || m_compare)
            for (uint32_t column = 0; column < m_old.m_ColumnCount; ++column)
                Release(UseOwner::DeviceAddresses, OldCellAddress(row, column), m_releaseKind);
        if (newRowMode)
            Take(UseOwner::DeviceAddresses, CellOf(m_new, row, 0).AddressHandle(), kAlarmTableKind, entry, 0);
        else if (oldRowMode || m_compare)
            for (uint32_t column = 0; column < m_new.m_ColumnCount; ++column)
                Take(UseOwner::DeviceAddresses, CellOf(m_new, row, column).AddressHandle(), kAlarmTableKind, entry,
                     column);
        else
            for (uint32_t column = 0; column < Columns(); ++column)
                Move(UseOwner::DeviceAddresses, OldCellAddress(row, column), CellOf(m_new, row, column).AddressHandle(),
                     m_releaseKind, entry, column);
    }

    // A row the edit removed: its uses go, and the new table keeps the cell with neither address nor text.
    void ReleaseRemovedRow(uint32_t row)
    {
        const uint32_t columns = m_old.AddressColumns();
        for (uint32_t column = 0; column < columns; ++column)
            Release(UseOwner::DeviceAddresses, OldCellAddress(row, column), m_releaseKind);
        for (uint32_t column = 0; column < m_old.m_ColumnCount; ++column)
        {
            Release(UseOwner::MessageTexts, OldCellText(row, column), m_releaseKind);
            if (row >= static_cast<uint32_t>(m_new.m_Cells.GetSize()) / std::max(1u, m_new.m_ColumnCount) ||
                column >= m_new.m_ColumnCount)
                continue;
            DeviceAddressRef cleared = m_old.Cell(row, column);
            cleared.AddressHandle() = 0;
            TextOf(cleared) = 0;
            CellOf(m_new, row, column) = cleared;
        }
    }

    const CellTableSetting& m_old;
    CellTableSetting& m_new;
    bool m_compare;
    uint32_t m_releaseKind;
};

// The addresses of a potentiometer entry in record order that are in use: the leading ones; per
// group its option address and the extra option addresses of its set sub-flags while its option flag
// is set, then its main address and the extra main addresses of its set sub-flags. A slot not in use
// holds 0.
std::vector<uint32_t> PotentiometerUses(const OptionsSetting* entry)
{
    std::vector<uint32_t> uses(OptionsSetting::kPotentiometerLeads + OptionsSetting::kPotentiometerGroups * 6, 0);
    if (entry == nullptr)
        return uses;
    size_t slot = 0;
    for (int lead = 0; lead < OptionsSetting::kPotentiometerLeads; ++lead)
        uses[slot++] = entry->LeadingAddress(lead);
    for (int group = 0; group < OptionsSetting::kPotentiometerGroups; ++group)
    {
        const bool option = entry->GroupOptionFlag(group) == 1;
        uses[slot++] = option ? entry->GroupOptionAddress(group) : 0;
        for (int sub = 0; sub < 2; ++sub)
            uses[slot++] = option && entry->GroupSubFlag(group, sub) == 1 ? entry->GroupExtraOptionAddress(group, sub) : 0;
        uses[slot++] = entry->GroupMainAddress(group);
        for (int sub = 0; sub < 2; ++sub)
            uses[slot++] = entry->GroupSubFlag(group, sub) == 1 ? entry->GroupExtraMainAddress(group, sub) : 0;
    }
    return uses;
}

} // namespace

LRESULT CProjectManagerWnd::OnAlarmLogSettingsDialog(WPARAM, LPARAM)
{
    CellTableSetting edited(m_alarmLogSettings);
    const LRESULT answer = RunDialog(DLG_ALARM_LOG_SETTING_PSHEET, &edited);
    if (answer != IDOK)
        return answer;
    m_alarmLogRegistrationMode = kCompareMode;
    UpdateAlarmLogReferences(m_alarmLogSettings, edited);
    m_alarmLogRegistrationMode = kNormalMode;
    m_alarmLogSettings = edited;
    m_trendChannelSettings.m_AlarmLogEntryCount = m_alarmLogSettings.m_AlarmLogEntryCount;
    m_modified = 1;
    return answer;
}

LRESULT CProjectManagerWnd::OnUpdateAlarmLogReferences(WPARAM wParam, LPARAM lParam)
{
    auto* old = reinterpret_cast<const CellTableSetting*>(wParam);
    auto* updated = reinterpret_cast<CellTableSetting*>(lParam);
    if (old != nullptr && updated != nullptr)
        UpdateAlarmLogReferences(*old, *updated);
    return 1;
}

// The fixed addresses, then the table row by row. The same record may be old and new.
void CProjectManagerWnd::UpdateAlarmLogReferences(const CellTableSetting& old, CellTableSetting& updated)
{
    using namespace AlarmLogAddresses;
    const bool compare = m_alarmLogRegistrationMode == kCompareMode;
    const CellTableSetting before(old);
    if (compare)
    {
        for (size_t i : kControlOrder)
            Move(UseOwner::DeviceAddresses, before.*kControl[i], updated.*kControl[i], kAlarmControlKind);
        for (Member address : kNotification)
            Move(UseOwner::DeviceAddresses, before.*address, updated.*address, kAlarmNotificationKind);
        for (Member address : kOptional)
            Move(UseOwner::DeviceAddresses, before.*address, updated.*address, kAlarmNotificationKind);
        Move(UseOwner::DeviceAddresses, before.*kExtra, updated.*kExtra, kAlarmExtraKind);
    }
    else
    {
        // The optional addresses in use, as the rebuild of every use registers them, are kept by a
        // re-registration too (the compare mode moves all three whatever their options).
        for (size_t i : kControlOrder)
            Release(UseOwner::DeviceAddresses, before.*kControl[i], kAlarmReleaseKind);
        for (Member address : kNotification)
            Release(UseOwner::DeviceAddresses, before.*address, kAlarmReleaseKind);
        for (uint32_t handle : OptionalInUse(before))
            Release(UseOwner::DeviceAddresses, handle, kAlarmReleaseKind);
        // The extra address is taken again below, so its old use goes too (else a changed one stays used).
        Release(UseOwner::DeviceAddresses, before.*kExtra, kAlarmReleaseKind);
        for (size_t i : kControlOrder)
            Take(UseOwner::DeviceAddresses, updated.*kControl[i], kAlarmControlKind);
        for (Member address : kNotification)
            Take(UseOwner::DeviceAddresses, updated.*address, kAlarmNotificationKind);
        for (uint32_t handle : OptionalInUse(updated))
            Take(UseOwner::DeviceAddresses, handle, kAlarmNotificationKind);
        Take(UseOwner::DeviceAddresses, updated.*kExtra, kAlarmExtraKind);
    }
    AlarmTableMove(before, updated, compare).Run();
}

// While the dialog runs the stored record's first value holds the trend channels' common address.
LRESULT CProjectManagerWnd::OnOperationLogSettingsDialog(WPARAM, LPARAM)
{
    LargeOptionsSetting edited(m_operationLogSettings);
    const uint32_t firstValue = m_operationLogSettings.m_OpLogMarker;
    m_operationLogSettings.m_OpLogMarker = m_trendChannelSettings.m_ListTag;
    const LRESULT answer = RunDialog(DLG_OPERATION_LOG_SETTING_PSHEET, &edited);
    if (answer != IDOK)
    {
        m_operationLogSettings.m_OpLogMarker = firstValue;
        return answer;
    }
    const LargeOptionsSetting& stored = m_operationLogSettings;
    // every one of the twelve, whatever the optional ones' flags
    for (uint32_t LargeOptionsSetting::*handle : OperationLogAddresses::kHandles)
        Move(UseOwner::DeviceAddresses, stored.*handle, edited.*handle, kOperationLogKind);
    m_operationLogSettings = edited;
    m_modified = 1;
    return answer;
}

// Every entry of either list moves its addresses in use, so that an entry the edit removed releases
// its uses and a shorter list still moves the changed addresses of the entries that stay.
LRESULT CProjectManagerWnd::OnPotentiometerDialog(WPARAM, LPARAM)
{
    RecordArraySetting edited(m_potentiometerSettings);
    const LRESULT answer = RunDialog(DLG_LINK_ENTRY_TABLE, &edited);
    if (answer != IDOK)
        return answer;
    const auto& stored = m_potentiometerSettings.m_Options;
    const auto& changed = edited.m_Options;
    for (int i = 0; i < std::max(stored.GetSize(), changed.GetSize()); ++i)
        SettingUses::MoveEach(UseOwner::DeviceAddresses, PotentiometerUses(i < stored.GetSize() ? &stored[i] : nullptr),
                 PotentiometerUses(i < changed.GetSize() ? &changed[i] : nullptr), kPotentiometerKind,
                 static_cast<uint32_t>(i) + 1);
    m_potentiometerSettings = edited;
    m_modified = 1;
    return answer;
}
