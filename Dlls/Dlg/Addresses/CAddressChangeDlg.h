// The address change dialog (code 56, template 153): replaces a run of used addresses by a run
// starting elsewhere, or shifts the used addresses of one device between a first and a last address by
// an offset. It edits its own copy of the project's address usage, asking about every address, and
// hands the edited list to the device manager, which moves the usages in the project. The scope part
// below the divider limits which usage groups move.
#pragma once
#include <cstdint>
#include <set>

#include "DeviceBrowser/AddressNotation.h"
#include "Frame/CBaseDlg.h"
#include "DeviceBrowser/CScreenFilterList.h"
#include "CString.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"
#include "Records/Devices/DeviceAddress.h"

class AddressChangeRequest;
class BrowserAddressEntry;
class DeviceListEntry;

class CAddressChangeDlg : public CBaseDlg
{
public:
    static constexpr DWORD kHelpContext = 196761;
    static constexpr int kLowestCount = 1;
    static constexpr int kHighestCount = 9999;
    static constexpr int kHighestOffset = 9999;
    static constexpr int kScopeCount = 12;
    static constexpr int kScopeAll = 0;
    static constexpr int kScopeAllScreens = 1;
    static constexpr int kScopePickedScreens = 2;

    explicit CAddressChangeDlg(AddressChangeRequest* request, CWnd* pParentWnd = nullptr);
    ~CAddressChangeDlg() override;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnOK() override;
    void OnCancel() override;

    // The index of the first entry of the full list with this address text (case counts), -1 for none.
    int FindEntry(const CString& addressText) const;
    CString ScopeText() const;

private:
    // the form
    const DeviceListEntry* DeviceNamed(const CString& name) const;
    const DeviceListEntry* DeviceNumbered(uint8_t number) const;
    void FillDeviceLists(bool wordDevicesOnly);
    void ShowReplaceGroup();
    void ShowShiftGroup();
    void ChooseReplaceDevice(bool destination);
    void ChooseShiftDevice();
    void SetAddressKind(int32_t kind);
    void StepAddress(int editId, int delta);
    void StepBit(int editId, int addressEditId, int delta);
    void StepNumber(int editId, int delta, int lowest, int highest);
    bool CollectReplace();
    bool CollectShift();
    bool CheckAddress(DeviceAddress& address, const CString& text, int editId, int bitEditId);
    bool RefuseNumber(int message, int editId, int lowest, int highest);
    // the alternate notation
    bool IsAlternate(const DeviceListEntry& device) const;
    CString ShownAddress(const DeviceListEntry& device, uint32_t number) const;
    CString PlainAddressText(const DeviceListEntry* device, int editId, int bitEditId);
    void ShowEntryOrSpin(const DeviceListEntry& device, int entryId, int spinId);
    void EnterAddress(int entryId);

    // the passes
    void ApplyChange();
    void ReplaceRange();
    void ShiftRange();
    int MoveUsages(const CString& sourceText, const CString& destinationText, const DeviceAddress& to);
    void RecordReplacedAddress(BrowserAddressEntry& source, BrowserAddressEntry& destination);
    int Ask(const BrowserAddressEntry& source, const CString& destinationText);
    bool Prepared(DeviceAddress address, int flag) const;
    bool UsedAtNumber(uint8_t device, uint32_t number) const;
    CString TextOf(const DeviceAddress& address) const;
    void RefillFullList();

    // the scope
    void BuildScopePart();
    void ChangeScope();
    void AddScopeScreens();
    void RemoveScopeScreen();
    void BuildScopeList();
    bool IsEntryInScope(const BrowserAddressEntry& entry) const;
    bool IsGroupInScope(const CString& header) const;
    bool HeaderIsListedScreen(const CString& header) const;
    CString ListedScreensText() const;

    AddressChangeRequest* m_request;
    DeviceBrowserRequest m_full;
    DeviceBrowserRequest m_scope;
    CScreenFilterList m_screens;
    DeviceAddress m_source;
    DeviceAddress m_destination;
    DeviceAddress m_shift;
    int32_t m_stationFlag = 0;
    int32_t m_stationRadix = 16;
    int32_t m_mode = 0;
    int32_t m_addressKind = 1;
    int m_scopeIndex = 0;
    int32_t m_shiftStep = 1;
    int32_t m_notation = -1;
    AddressNotation m_addressNotation;
    bool m_processed = false;
    // Set by a pass that moved the uses of at least one address; the closing note says whether it did.
    bool m_moved = false;
    bool m_close = false;
    // Set once the device manager took over a list with moves: the dialog then answers OK, however it
    // closes.
    bool m_applied = false;
};
