// The device browser: the one modeless dialog of the library. It shows the devices' areas and the
// registered addresses of the project, and serves every address field as its picker: the dispatcher
// (code 53) hands it the device manager's request and, for the picking kinds, waits in its modal loop.
// The window is made once and hidden when closed; code 115 destroys it.
//
// Seams for what comes later: the usage list (RefillUsageList, UsageRowCount), the panels' area step
// (OnAreaChanged) and going to the caller's address (GoToAddress) are the places the usage list, the
// panels and the tag views plug into; the commands 1130 to 1136 and 1138 are mapped by their own classes.
#pragma once
#include <windows.h>

#include <memory>

#include "CustomControls/CGreyedButtonTip.h"
#include "DeviceBrowser/AddressNotation.h"
#include "DeviceBrowser/CDeviceBrowserBase.h"
#include "DeviceBrowser/CDeviceUsageList.h"
#include "DeviceBrowser/CUsageScreenFilter.h"
#include "CString.h"
#include "Contracts/DeviceManager/DeviceBrowserRequest.h"

class AddressChangeRequest;
class BrowserAddressEntry;
class DeviceListEntry;
class DeviceBrowserTagPanel;

class CDeviceBrowserDlg : public CDeviceBrowserBase
{
    DECLARE_DYNAMIC(CDeviceBrowserDlg)
public:
    // construction: no window; station settings from the request, the Part's defaults until one comes
    CDeviceBrowserDlg();
    ~CDeviceBrowserDlg() override;

    // The request kinds that pick an address for a caller (35, 36, 136) and those that browse (34, 180).
    static bool IsPicking(int kind);
    static bool IsBrowsing(int kind);

    // The section of VQ.INI the browser keeps its choices in.
    static constexpr const char* kSettingsSection = "DeviceBrowserSettings";

    // attributes
    const DeviceBrowserRequest& OwnRequest() const { return m_request; }
    DeviceBrowserRequest* CallerRequest() const { return m_callerRequest; }
    int Modified() const { return m_modified; }
    void SetModified(int modified) { m_modified = modified; }
    // Which close question is asked: 1 after a replacement (245), else 187.
    void SetQuestionSelector(int selector) { m_questionSelector = selector; }
    int OptionsFlag() const { return m_optionsFlag; }
    int FilterIndex() const { return m_filterIndex; }
    int ExpansionStyle() const { return m_expansionStyle; }
    int StationRadix() const { return m_stationRadix; }
    int StationUsed() const { return m_stationUsed; }
    int Notation() const { return m_notation; }
    // 0 controller areas, 1 internal device, 2 controller tags, 3 ROC points.
    int DisplayMode() const { return m_displayMode; }
    // The area the area box shows, null when nothing or a line past the kept list is chosen.
    const DeviceListEntry* SelectedArea() const;

    // operations
    // Takes a deep copy of the request; a browse-only request (34, 180) is not kept, as the device
    // manager frees it once the dispatcher returns. Always 1.
    int OpenWithRequest(CWnd* owner, DeviceBrowserRequest* request);
    void SetRequest(HWND activeWindow, void* request) override;
    // The picker's loop; the caller's request is forgotten when it ends, whatever ended it.
    int RunModalLoop() override;

    void LoadBrowserSettings();
    void SaveBrowserSettings();
    void UpdateCallerWindow(int requestKind);
    void UpdateListButtons();
    void ReleaseMainWindow();

    // The first address entry whose text is the text (exact), -1 for none; skipReplaced: an entry
    // replaced away counts as none.
    int FindEntryByAddressText(const CString& text, int skipReplaced) const;
    // The address of the fields as the device manager writes it; false without an area.
    bool ComposeFieldAddress(DeviceAddress& address, CString& text) const;
    void ShowCommentOfAddress();
    // The address field takes as many characters as the area's highest address has digits.
    void LimitAddressField(const DeviceListEntry& area);
    // The alternate notation's entry button in place of the address spin, for controller areas.
    void UpdateNotationControls();

    // The tag protocol's panel, null where the controller has plain addresses.
    DeviceBrowserTagPanel* TagPanel() const { return m_tagPanel.get(); }
    // 1 while the select command hands the browser its fresh request.
    int ReloadSuppressed() const { return m_reloadSuppress; }
    // The station field in the project's radix, within the station range; false after message 352
    // (focus and selection on the field).
    bool ReadStationField(uint8_t& station) const;
    // The station field's text, "0" for an empty one.
    CString StationText() const;
    // Button 1138: the pick ends only when the chosen address is composed and accepted.
    void OnSelect();

    // The station number as the project numbers stations: "%o", "%d" or "0x%04X" (radix 16 and any
    // radix the project manager does not name).
    static CString FormatStation(int station, int radix);

    // the usage list and its screen filter (CDeviceBrowserDlgUsage.cpp)
    CDeviceUsageList& UsageList() { return m_usageList; }
    CUsageScreenFilter& ScreenFilter() { return m_screenFilter; }
    void FillUsageList(const DeviceBrowserRequest& request, int clearFirst, bool ownRequest);
    void RefillUsageListFiltered();
    void ApplyExpansionStyle();
    void OnExpansionStyle(int style);
    void OnAreaFilterClicked();
    void OnCommentKillFocus();
    void OnScreenFilterChanged();
    void OnAddFilterScreens();
    void OnRemoveFilterScreen();
    LRESULT OnUsageListClick();
    void ShowUsageInScreen(TreeListNode* node, int activate);
    // An entry's comment takes the text; a change marks the entry and the browser modified.
    void SetEntryComment(BrowserAddressEntry& entry, const CString& comment);
    // One screen's content: its entries' uses replace those of the own entries of the same text (their
    // comments and pending edits kept), entries new to the browser are added, all others stay.
    void MergeScreenContent(const DeviceBrowserRequest& content);
    // The request to the device manager; 1 clears the modified flag. Its answer.
    LRESULT HandOver();

    // the alternate notation (CDeviceBrowserDlgNotation.cpp): the fields' address rewritten by the
    // device manager; From answers 1 when the fields hold the plain form after
    void ToAlternateNotation(const DeviceListEntry& area);
    int FromAlternateNotation(const DeviceListEntry& area);

    // the registered-address commands (CDeviceBrowserDlgCommands.cpp)
    // The imports' one merge of read entries into the list; false when the user cancelled.
    bool MergeReadEntries(const CPtrArray& read);
    void OnRegisterAddress();
    void OnDeleteAddresses();
    void OnDeleteAddressesNotInUse();
    void OnImportAddresses();
    void OnExportAddresses();

    // find and change (CDeviceBrowserDlgChange.cpp)
    void OnFind();
    void OnChangeAddresses();
    int ReplaceAddress(const CString& oldText, const CString& newText, const DeviceAddress& address);
    void RecordReplacement(BrowserAddressEntry& oldEntry, BrowserAddressEntry& newEntry);
    void ShiftAddressRange(const AddressChangeRequest& change);
    void ReplaceRangeInList(const AddressChangeRequest& change);

protected:
    // Rows of the usage list, nested rows included: the registered addresses while the list shows
    // only them.
    virtual int UsageRowCount() const;
    virtual void RefillUsageList(const DeviceBrowserRequest& source, int clearFirst, bool ownRequest);
    virtual void OnAreaChanged();
    virtual void GoToAddress(const CString& text, const DeviceAddress& fallback);
    bool ReadUnlistedText(const CString& text, DeviceAddress& address);
    // Appends the first-column texts of the usage list's selected address rows, top to bottom; their count.
    virtual int SelectedRowTexts(CStringArray& texts) const;

    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void OnAddressSpin(int delta);
    // 1 refuses the change.
    LRESULT OnStationSpin(int position, int delta);
    void OnBitSpin(int delta);
    void OnCancel() override;
    void PostNcDestroy() override;
    static CString SettingsFilePath();

    afx_msg int OnCreate(LPCREATESTRUCTA lpCreateStruct);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    afx_msg void OnClose();
    afx_msg void OnDestroy();
    afx_msg LRESULT OnSysCommand(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    // The cursor over a greyed register button shows why it is greyed.
    afx_msg LRESULT OnSetCursorMessage(WPARAM wParam, LPARAM lParam);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnCloseBrowser();
    afx_msg void OnEditorLinkClicked();
    afx_msg void OnProjectNumber();
    afx_msg void OnRestyleFrame();
    afx_msg LRESULT OnKickIdle(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnApplyBrowseContent(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetRequestKind(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnImportTagText(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRefresh(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetRequestKind(WPARAM wParam, LPARAM lParam);
    // The device manager's name and comment of the fields' address; an entry of the browser's own
    // list keeps its comment, as it may hold edits not handed over yet.
    afx_msg LRESULT OnShowAddressNames(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnUsageRowActivated(WPARAM wParam, LPARAM lParam);
    // The usage list's and its commands' share of the dialog's commands and notices; true when taken.
    bool OnUsageCommand(WPARAM wParam, LPARAM lParam);
    bool OnUsageNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult);
    void InitUsageList();
    // The comments of an address comment file onto the registered addresses (command 1141).
    afx_msg void OnImportComments();
    // The address parts dialog composes the number of the selected area (command 5141).
    afx_msg void OnAddressEntry();
    // The device of the fields in the external tag editor, or the device manager's help (command 5218).
    afx_msg void OnShowInTagEditor();
    DECLARE_MESSAGE_MAP()

private:
    void FillAreaBox();
    // Has the device manager list the areas of the display mode (0 controller, 1 internal device, 2
    // and 3 the tag protocols' devices) into the own request.
    void ListAreas(int mode);
    // The class of controller addresses: the tag protocols' own, else plain addresses.
    int ControllerClass() const;
    void DecideStartMode();
    void SetUpDeviceKinds();
    void SetUpStationControls();
    void OnDeviceKindChanged();
    void EnableStation(bool enable);
    void ForgetCaller() { m_callerRequest = nullptr; }
    bool OwnerUsable() const;
    void MakeTagPanel();
    bool SelectDeviceAddress();
    void HandBack(int addressClass);
    void EnableItem(int id, bool enable);
    void CheckEditorLink(BOOL checked);

    DeviceBrowserRequest m_request;
    DeviceBrowserRequest* m_callerRequest = nullptr;
    // The areas the area box's lines stand for: replaced only when the box is filled again, so new
    // content never leaves the box pointing past its list.
    DeviceBrowserRequest m_areaSource;
    HWND m_owner = nullptr;
    int m_modified = 0;
    int m_questionSelector = 0;
    int m_stationRadix = 16;
    int m_stationUsed = 0;
    int m_notation = -1;
    int m_optionsFlag = 1;
    int m_filterIndex = 0;
    int m_expansionStyle = 0;
    int m_wasVisible = 0;
    int m_suppress = 0;
    int m_displayMode = 0;
    int m_noControllerAreas = 0;
    int16_t m_stationLow = 0;
    int16_t m_stationHigh = 0;
    CString m_protocolName;
    // The device-kind box's lines as their text numbers: the controller's and the internal device's,
    // or the internal device's alone.
    int m_deviceKinds[2] = {0, 0};
    int m_deviceKindCount = 0;
    DeviceAddress m_current;
    CDeviceUsageList m_usageList;
    CUsageScreenFilter m_screenFilter;
    // Set while the list is rebuilt for a filter change.
    int m_refilling = 0;
    std::unique_ptr<DeviceBrowserTagPanel> m_tagPanel;
    int m_reloadSuppress = 0;
    // The station text the address entry last read from the station field.
    CString m_entryStationText;
    // The display rules of the definition file the areas come from.
    AddressNotation m_addressNotation;
    // Change..., Delete unused and Delete, greyed for a caller's pick, say where addresses are changed.
    CGreyedButtonTip m_greyedTip;
};

// The build's browser for the dialog library's state.
CDeviceBrowserBase* MakeDeviceBrowser();
