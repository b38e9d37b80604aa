// The General page of the multi-function button (template 5038): the name with its name-copy
// buttons, the operation, the lamp of the detail view and the ordered list of up to 32 actions, each
// edited in its own dialog on a copy that is taken back only when the dialog accepts. The simple view
// takes the trigger-condition and option pages out of the sheet; returning to it resets the detail
// settings of the button and of every action.
#pragma once
#include "ObjectPages/Button/ActionListEditor.h"
#include "ObjectPages/Button/ButtonLampGroup.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class MultiButtonRecord;
class PartsRecord;

class CMultiFunctionButtonGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CMultiFunctionButtonGeneralPPage)
public:
    explicit CMultiFunctionButtonGeneralPPage(MultiButtonRecord* record);
    ~CMultiFunctionButtonGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 204663;
    MultiButtonRecord& Button() const;

    void FillCombos();
    void OnViewSwitch();
    void ShowDetailControls(bool detail);
    void ResetDetailSettings();

    ButtonLampGroup m_lamp;
    ActionListEditor m_actions;
};

extern "C" CPropertyPage* __cdecl CreateMultiFunctionButtonPage(void* record);
