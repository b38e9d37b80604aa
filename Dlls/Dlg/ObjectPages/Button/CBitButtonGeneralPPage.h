// The General page of the bit button (template 154): the name, the bit action, the written address,
// for action 5 the word source and its word count, in the detail view the lamp and the bit count of
// actions 0 and 1, and the name-copy buttons. The simple view takes the trigger-condition and option
// pages out of the sheet.
#pragma once
#include "ObjectPages/Button/BitActionSteps.h"
#include "ObjectPages/Button/ButtonLampGroup.h"
#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class BitButtonRecord;

class CBitButtonGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CBitButtonGeneralPPage)
public:
    explicit CBitButtonGeneralPPage(BitButtonRecord* record);
    ~CBitButtonGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    bool OnControl(int id, int code) override;

private:
    static constexpr DWORD kHelpContext = 0x3009A;
    BitButtonRecord& Button() const;
    void OnActionChange();
    void OnViewSwitch();
    void ShowDetailControls(bool detail);
    void ResetDetailSettings();

    BitActionSteps m_actions;
    ButtonLampGroup m_lamp;
    CImeControlEdit m_addressEdit;
    CImeControlEdit m_wordAddressEdit;
};

extern "C" CPropertyPage* __cdecl CreateBitButtonGeneralPage(void* record);
