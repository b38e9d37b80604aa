// The operation log's memory-card output page (template 7977), the second page of the operation log
// settings sheet: outputs A and B, each with its file name, output A's address, and in the detailed view
// options A1, B1 (addresses of kind 6), A2, B2 (kind 9) and B3 (kind 10) and a choice from a list for
// each output. Usable only while the settings page has the log on; otherwise every control is off and
// empty. The record's words, by their role here: m_OutputTag1 and m_CardOutputAAddressText output A's
// address, m_FileName1Enabled and m_FileName2Enabled the outputs, m_OutputOption2 and m_OutputTag2 option
// A1, m_OutputOption3 and m_OutputTag3 option B1, m_FileName1 and m_FileName2 the file names,
// m_Signal1Enabled and m_Signal1Tag option A2, m_Signal2Enabled and m_Signal2Tag option B2,
// m_OutputOption4 and m_OutputTag4 option B3, m_Signal1Width and m_Signal2Width the two choices.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "CPropertyPage.h"

class COperationLogSettingPSheet;
class LargeOptionsSetting;
struct AddressField;

class COperationLogSettingsCFOutPutPage : public CPropertyPage
{
    DECLARE_DYNCREATE(COperationLogSettingsCFOutPutPage)
public:
    static constexpr DWORD kHelpContext = 204691;
    static constexpr int kFileNameLimit = 116;
    static constexpr int kChoicesA = 7;
    static constexpr int kChoicesB = 4;

    // construction: for run-time class creation only (no record)
    COperationLogSettingsCFOutPutPage();
    explicit COperationLogSettingsCFOutPutPage(LargeOptionsSetting* record);
    ~COperationLogSettingsCFOutPutPage() override;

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
    void OnOutputA();
    void OnOutputB();
    // An option's box enables its address field; A1 and B1 also caption their label.
    void OnOption(int box, const AddressField& field, int caption);
    void FillChoices(int combo, int count, int32_t& selection, uint32_t stored);
    void ShowDetailControls();
    void ToggleDetails();
    void Disable();
    BOOL CheckFileName(int edit, UINT defaultName);

    LargeOptionsSetting* m_record = nullptr;
    bool m_details = false;
    int32_t m_protocolKind = 1;
    int32_t m_selectA = 0;
    int32_t m_selectB = 0;
    CImeControlEdit m_addressEdits[6];
};

extern "C" CPropertyPage* __cdecl CreatOperationLogSettingsCFOutPutPage(void* record);
