// The system page of the project settings sheet (template 117): the panel's system values with their
// switches, choices, three lists, four device addresses and a sound of the sound manager, all held in
// the project's ProjectSettings. Half of the controls form the details view that the sheet's details
// button shows; leaving the details view offers to reset its settings before the page applies.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "CPropertyPage.h"
#include "CString.h"

class CProjectSettingPSheet;
class ProjectSettings;

class CSystemPPage : public CPropertyPage
{
    DECLARE_DYNCREATE(CSystemPPage)
public:
    static constexpr DWORD kHelpContext = 196725;
    static constexpr int kDefaultScreenBound = 3000;

    // construction: for run-time class creation only (no record)
    CSystemPPage();
    explicit CSystemPPage(ProjectSettings* record);
    ~CSystemPPage() override;

    // attributes
    bool IsDetailsShown() const { return m_details; }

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
    // Whether the series' page has the five later controls (the sound spin, 1304 and its edit, 5278, 5343).
    static bool HasLaterControls();
    // One of the four address edits: its switch, browse button, the kind it is browsed and checked as and
    // the kind it is registered as.
    struct Address
    {
        int edit;
        int browse;
        int check;
        int kind;
        int storeKind;
        uint32_t ProjectSettings::*handle;
    };
    static const Address kAddresses[4];
    // Whether the series' page has the sound number group (5238 to 5243 with spin 1303 and picker 1138).
    static bool HasSoundChoice();
    // Whether an address's switch is on: checked, and for the status address 5150 also enabled.
    bool IsAddressOn(const Address& address);

    CProjectSettingPSheet* Sheet() const;
    void LoadFromRecord();
    void FillLists();
    bool HasList1302() const;
    void ApplyHostKind();
    // The rules of the controls, each run when its control is clicked and at start.
    void OnValueSwitch(int check, int edit, int spin, int onValue);
    void Rule1286();
    void Rule1015();
    void Rule1012();
    void Rule1019();
    void Rule1283();
    void Rule1281();
    void Rule5149();
    void RuleSoundChoice();
    void ShowDetails(bool shown);
    void ToggleDetails();
    void Browse(const Address& address);
    void ChooseSound();
    void ShowSoundName(int number);
    // Reads the sound number (0 taken as 1); one outside 1 to 1024 resets the edit to 1; FALSE then.
    BOOL TakeSoundNumber();
    void StepValue1016(int delta);
    // OnApply's steps.
    bool ConfirmDetailsReset();
    void ResetDetailSettings();
    BOOL CheckNumber(int edit, int lowest, int highest, int message);
    BOOL CheckAddresses();
    void ShowRefusedField(int edit);

    ProjectSettings* m_record = nullptr;
    CImeControlEdit m_addressEdits[4];
    bool m_details = false;
    bool m_detailsUsed = false;
    int32_t m_protocolKind = 1;
    int m_screenBound = kDefaultScreenBound;
    int m_hostKind = 0;
    int m_soundNumber = 1;
    // step mode without a page selection starts switches 1287, 1012 and 1019 off
    bool m_stepSwitchesOff = false;
    // the address texts loaded from the record, by the order of kAddresses
    CString m_addressTexts[4];
    // the text each address was last registered with and its handle: OnApply's write-back and the
    // sheet's OnOK that follows it register a text once
    CString m_registeredTexts[4];
    uint32_t m_registeredHandles[4] = {};
};

extern "C" CPropertyPage* __cdecl CreateSystemPage(void* record);
