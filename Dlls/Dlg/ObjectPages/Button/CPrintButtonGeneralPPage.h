// The General page of the print button (template 7975): the name, the two print choices and the
// print option, the lamp of the detail view and the name-copy buttons. The print choices are written
// into the record as soon as their radios are clicked.
#pragma once
#include "ObjectPages/Button/ButtonLampGroup.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class PrintButtonRecord;

class CPrintButtonGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CPrintButtonGeneralPPage)
public:
    explicit CPrintButtonGeneralPPage(PrintButtonRecord* record);
    ~CPrintButtonGeneralPPage() override;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    bool OnControl(int id, int code) override;

private:
    static constexpr DWORD kHelpContext = 0x31F2D;
    PrintButtonRecord& Button() const;
    void ApplyLampMode(int mode);
    void ApplyPrintChoiceRule();
    void ShowDetailControls(bool detail);
    void ResetDetailSettings();

    ButtonLampGroup m_lamp;
    int m_printOption = 0;
};

extern "C" CPropertyPage* __cdecl CreatePrintButtonGeneralPage(void* record);
