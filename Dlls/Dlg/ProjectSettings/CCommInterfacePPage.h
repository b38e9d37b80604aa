// The communication interface page of the project settings sheet (template 5014): a list of the
// panel's ports with the use each serves, and beside it the settings of the selected port for its use
// (serial line settings, Ethernet addresses and options, or a network channel's mode, remote address,
// ports and device tag). The page edits the ProjectSettings record's port list in place and keeps
// the record's mirror fields of those settings in step; on leaving it derives the project-wide link,
// printer and user-communication fields from the uses.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <vector>

#include "CustomControls/CImeControlEdit.h"
#include "CPropertyPage.h"
#include "CString.h"
#include "Controls/CListGridCtrl.h"

class CProjectSettingPSheet;
class LinkSetting;
class NetworkChannelSetting;
class ProjectSettings;

class CCommInterfacePPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CCommInterfacePPage)
public:
    static constexpr DWORD kHelpContext = 196694;
    static constexpr int kUseCount = 9;
    static constexpr int kChannelCount = 3;

    // construction: for run-time class creation only (no record)
    CCommInterfacePPage();
    explicit CCommInterfacePPage(ProjectSettings* record);
    ~CCommInterfacePPage() override;

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The six serial settings, in the order of their lists.
    enum Serial
    {
        SERIAL_BAUD_RATE,
        SERIAL_DATA_BITS,
        SERIAL_STOP_BITS,
        SERIAL_PARITY,
        SERIAL_FLOW_CONTROL,
        SERIAL_EXTENSION,
        SERIAL_SETTINGS
    };
    enum Layout
    {
        LAYOUT_NOTHING,
        LAYOUT_SERIAL,
        LAYOUT_SERIAL_USER_ON_OILINK,
        LAYOUT_SERIAL_SUBHOST_ON_OILINK,
        LAYOUT_BAUD_ONLY,
        LAYOUT_ETHERNET,
        LAYOUT_CHANNEL,
        LAYOUT_UNCHANGED
    };

    // The port list's entries.
    int EntryCount() const;
    LinkSetting* Entry(int row) const;
    int KindOf(int row) const;
    int RowOfKind(int kind) const;
    int SelectedRow() const;
    NetworkChannelSetting* ChannelOf(int row) const;
    int CurrentUse(int kind, int absent) const;
    CProjectSettingPSheet* Sheet() const;

    // The uses a port may take.
    void RefreshAvailability(int row);
    bool IsAvailable(int use) const;
    int FirstAvailableUse(int row) const;
    CString UseName(int use) const;
    void AssignDefaultUses();
    void StoreLinkByte(int oiLinkUse);

    // The port list and the layout of the selected port.
    void FillPortList();
    // A kind the series' page knows, and a network channel of them.
    static bool IsKnownKind(int kind);
    // Whether SERIAL2 may carry host communication and the O/I Link in the series.
    static bool Serial2Host();
    static bool IsChannelPort(int kind);
    CString PortName(int kind) const;
    void SelectPort(int row);
    void UpdateRowText(int row);
    void UpdateEthernetRowText();
    void RefreshUseColumn();
    void ChangeUse();
    void ShowDefaultButton(int row, int use);
    static Layout LayoutOf(int kind, int use);
    void ApplyLayout(int kind, int use);
    void ShowLayout(Layout layout);
    bool IsShown(int id) const;
    void ResetToDefaults();
    void ToggleDetails();

    // Serial settings.
    static uint32_t* SerialField(LinkSetting* entry, Serial setting);
    uint32_t* SerialMirror(int kind, Serial setting) const;
    static std::vector<uint32_t> SerialChoices(const LinkSetting* entry, Serial setting);
    void FillSerialList(int row, Serial setting);
    void FillSerialLists(int row);
    void StoreSerial(Serial setting);
    void PutSerialDefault(int row, Serial setting);
    void PutSerialDefaults(int row, bool withBaudRate);

    // The Ethernet port.
    void ShowEthernetAddresses();
    void StoreEthernetAddress(int number);
    void ClearEthernetAddresses(int row);
    void FlipEthernetOption(bool optionB);

    // The network channels.
    void FillModeList(int row);
    void SetModeForUse(int row, int use);
    void ChooseMode();
    void ClearChannelSettings(int row);
    void ArrangeChannelGroup(int row, int mode);
    void ShowChannelValues(int row, int mode);
    void StoreRemoteAddress();
    void StorePort(bool portB);
    bool ValidatePort(bool portB);
    void ClickTagCheck(int channel);
    void BrowseTag();
    void LoadChannelTags();
    bool CommitChannelTag(int channel);
    bool PortNumbersFree();
    void TakeControlValues();
    void ShowPageValues();
    void QueueRelease(int channel, int32_t reference);
    void ReleaseQueuedReferences();

    // Leaving and applying.
    bool RefuseUses(int message);
    bool UsesAccepted();
    void TakeActivationUses();
    void DeriveLinkPort();
    void ApplyLinkPort(int row);
    void SummarisePorts();
    void ReplaceUnusedUserComms();

    ProjectSettings* m_record = nullptr;
    CListGridCtrl m_ports;
    std::array<CImeControlEdit, kChannelCount> m_tagEdits;
    std::array<CString, kChannelCount> m_tagTexts;
    std::array<int32_t, kChannelCount> m_tagChecks = {};
    std::array<int32_t, kChannelCount> m_queuedReferences = {};
    uint32_t m_portA = 0;
    uint32_t m_portB = 0;
    int32_t m_details = 0;
    std::array<CString, kUseCount> m_useNames;
    std::array<int32_t, kUseCount> m_useAvailable = {};
    std::array<int32_t, 3> m_activationUses = {-1, 0, 0};
    int32_t m_tagProtocolKind = 1;
    std::array<int32_t, 2> m_portValid = {1, 1};
    bool m_filling = false;
};

extern "C" CPropertyPage* __cdecl CreateCommInterfacePPage(void* record);
