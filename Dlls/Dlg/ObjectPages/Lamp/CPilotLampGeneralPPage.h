// The General page of the pilot lamp (template 190): the name with its two name-copy buttons, and
// whether the lamp follows a device bit (lamp mode 2) and which one. The detail view adds only the
// Option page; the Trigger condition page is always in the sheet.
#pragma once
#include "ObjectPages/Button/ButtonLampGroup.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"

class LampRecord;

class CPilotLampGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CPilotLampGeneralPPage)
public:
    explicit CPilotLampGeneralPPage(LampRecord* record);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;

protected:
    bool OnControl(int id, int code) override;

private:
    static constexpr DWORD kHelpContext = 196798;
    LampRecord& Lamp() const;
    // The bit address with its browse button and caption only with the bit radio; else emptied.
    void ApplyAddressRule();
    void ResetDetailSettings();

    ButtonLampGroup m_names;
};

extern "C" CPropertyPage* __cdecl CreatePilotLampGeneralPage(void* record);
