// The General page of the key button (template 209): the key chosen through the key choice (code 33)
// and shown in the panel font of its font kind, the font kind, the key's parameter (a repeat count, a
// popup screen, the option of key 0xFE1A), the name, the lamp of the detail view and the settings of
// the five file keys.
#pragma once
#include <windows.h>

#include "ObjectPages/Button/ButtonLampGroup.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"
#include "ObjectPages/Key/KeyChoiceSteps.h"

class KeyButtonRecord;

class CKeyButtonGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CKeyButtonGeneralPPage)
public:
    explicit CKeyButtonGeneralPPage(KeyButtonRecord* record);
    ~CKeyButtonGeneralPPage() override;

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
    static constexpr DWORD kHelpContext = 196817;
    KeyButtonRecord& Key() const;

    // the view and the lamp
    void ShowDetailControls(bool detail);
    void ResetDetailSettings();

    ButtonLampGroup m_lamp;
    KeyChoiceSteps m_key;
};

extern "C" CPropertyPage* __cdecl CreateKeyButtonGeneralPage(void* record);
