// A page of the kit's property sheet: a child dialog on a template of the kit's resource module (or
// of the module the page is told), made by the sheet inside its tab area. The sheet's OK first asks
// every page to take its controls (OnKillActive), then applies each (OnOK); Cancel ends without.
#pragma once
#include "CDialog.h"

class CBCGPPropertyPage : public CDialog
{
    DECLARE_DYNAMIC(CBCGPPropertyPage)
public:
    explicit CBCGPPropertyPage(UINT templateId = 0);

    // The module the template is loaded from; null: the kit's resource module.
    void SetTemplateModule(HINSTANCE module) { m_hTemplateModule = module; }
    HINSTANCE GetTemplateModule() const { return m_hTemplateModule; }

    // Made by the sheet as its child; FALSE when the template is missing.
    BOOL CreatePage(CWnd* sheet);
    // The controls into the members; FALSE keeps the sheet open.
    virtual BOOL OnKillActive() { return UpdateData(TRUE); }
    // The sheet's OK reached the page: the page applies what it holds.
    void ApplyFromSheet() { OnOK(); }

protected:
    // A page applies its changes here; the window stays (the sheet ends the dialog).
    void OnOK() override {}
    void OnCancel() override {}

private:
    HINSTANCE m_hTemplateModule = nullptr;
};
