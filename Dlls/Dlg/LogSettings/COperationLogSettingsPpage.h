// The operation log settings page (template 8037), the first page of the operation log settings sheet:
// the log on or off, the six logged operation kinds, the log mode with its address, groups A, B and C of
// controller addresses with group A's and B's numbers in the detailed view, the project's log size with
// the memory dialog (code 121) that changes it, and the column-title dialog. The record's words, by
// their role here: m_OpLogMarker the shown view, m_OpLogEnabled the log on, m_OpLogMode and
// m_OpLogModeTag the mode and its address, m_OutputNameEnabled the six kinds, m_OpLogTag1Enabled and
// m_OpLogTag1 group A, m_OpLogTag3Enabled and m_OpLogTag3 its detail, m_OpLogTag2Enabled and m_OpLogTag2
// group B, m_OpLogTag4Enabled and m_OpLogTag4 its detail, m_OpLogValueB group A's number (1 to 4310),
// m_OpLogValueA group B's number (0 to 100), m_OpLogGeneralOption and m_OpLogGeneralTag group C.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "CPropertyPage.h"

class COperationLogSettingPSheet;
class LargeOptionsSetting;
struct AddressField;

class COperationLogSettingsPpage : public CPropertyPage
{
    DECLARE_DYNCREATE(COperationLogSettingsPpage)
public:
    static constexpr DWORD kHelpContext = 204680;
    static constexpr int kNumberALimit = 4310;
    static constexpr int kNumberBLimit = 100;

    // construction: for run-time class creation only (no record)
    COperationLogSettingsPpage();
    explicit COperationLogSettingsPpage(LargeOptionsSetting* record);
    ~COperationLogSettingsPpage() override;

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

private:
    COperationLogSettingPSheet* Sheet() const;
    // The rules of the check boxes and radio buttons, each run on a click and from the others.
    void OnLogOn();
    void OnModeOff();
    void OnModeOn();
    void OnGroupA();
    void OnGroupADetail();
    void OnGroupB();
    void OnGroupBDetail();
    void OnGroupC();
    void ShowDetailControls();
    void ToggleDetails();
    void CaptionDetailButton();
    void ShowLogSize(int size);
    void RunColumnTitles();
    void RunMemoryDialog();
    void TakeOperationKinds();
    // OnApply's steps.
    bool ConfirmDetailsReset();
    BOOL ValidateSettings();
    BOOL CheckField(const AddressField& field);

    LargeOptionsSetting* m_record = nullptr;
    bool m_details = false;
    int32_t m_protocolKind = 1;
    CImeControlEdit m_addressEdits[6];
};

extern "C" CPropertyPage* __cdecl CreateOperationLogSettingPPage(void* record);
