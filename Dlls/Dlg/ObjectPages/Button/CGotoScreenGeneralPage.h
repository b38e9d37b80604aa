// The General page of the go-to-screen parts: the screen-change action of up to fourteen, the target
// screen (its highest number by the project database's screen kind), the popup position within the
// panel, and in the detail view the device words that give the screen number and the position. The
// button and the command pages are twins; the button page adds the lamp group, the name-copy
// buttons, the page moves of the simple view and the Apply command.
#pragma once
#include <windows.h>

#include <cstdint>
#include <memory>

#include "ObjectPages/Button/ButtonLampGroup.h"
#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"
#include "ObjectPages/Button/ScreenChangeSteps.h"

class PartsRecord;

class CGotoScreenGeneralPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CGotoScreenGeneralPage)
public:
    ~CGotoScreenGeneralPage() override;

    int32_t HighestScreen() const { return m_steps.HighestScreen(); }

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    // construction: the button page passes its lamp controls, the command page none
    CGotoScreenGeneralPage(UINT templateId, PartsRecord* record, ScreenChangeFields fields, const GotoScreenControls& ids,
                           const ButtonLampControls* lamp, DWORD helpContext, int titleText);
    bool OnControl(int id, int code) override;

private:
    bool IsButton() const { return m_lamp != nullptr; }
    PartsRecord& Parts() const;
    int SelectedAction() const { return m_steps.SelectedAction(); }
    const GotoScreenControls& Ids() const { return m_steps.Ids(); }

    void ShowStoredAddresses();
    void RunActionSteps();
    void OnActionChange();
    void OnViewSwitch();
    void ApplyLampMode(int mode);
    void ResetDetailSettings();

    ScreenChangeSteps m_steps;
    std::unique_ptr<ButtonLampGroup> m_lamp;
    DWORD m_helpContext;
    int m_titleText;
    CImeControlEdit m_indirectEdit;
    CImeControlEdit m_xEdit;
    CImeControlEdit m_yEdit;
};
