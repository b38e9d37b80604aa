// The base of the parts' General pages: the first page of the part sheet, which owns the switch
// between the simple and the detail view (the sheet's extra button, command 100), checks the
// device-address fields and keeps the project's tag-protocol kind of the last check or browse. The
// controls' notices reach the page's OnControl.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "ObjectPages/PartSheet/DetailViewSwitch.h"
#include "ObjectPages/PartSheet/GeneralPageSteps.h"

class CPartsObjectPSheet;

class CPartGeneralPage : public CPartPropertyPage
{
    DECLARE_DYNAMIC(CPartGeneralPage)
public:
    // construction: the places in the page list of the detail-only pages and of the Comment page
    // (none for a page that moves no pages)
    CPartGeneralPage(UINT templateId, void* record, std::vector<int> detailOnlyPlaces, int commentPlace);

    bool IsDetail() const { return m_view.IsDetail(); }
    bool WasToggled() const { return m_view.WasToggled(); }
    int32_t TagProtocolKind() const { return m_protocolKind; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // A control's notice; true when the page handled it.
    virtual bool OnControl(int id, int code) = 0;

    // The first steps of every General page's OnInitDialog: help id, sheet, extra button, title.
    void BeginInit(DWORD helpContext, int titleText);
    // The view of the record's detail field at opening, without the question.
    void ShowInitialView(int detailField);
    // Command 100: answers the new view (1 detail).
    int ToggleView();
    // The return-to-simple question with the page's reset; true when the checks may go on.
    bool ConfirmSimpleView(const std::function<void()>& reset);
    void AskAtEveryApply() { m_view.AskAtEveryApply(); }
    // The extra button enabled and focused with its caption kept (OnSetActive, OnKillActive).
    void RefreshExtraButton();
    BOOL CheckAddress(const AddressField& field, bool refuseTagAnswer = false);
    void Browse(const AddressField& field);
    uint32_t StoreAddress(const AddressField& field);
    void RedrawTabs();

    CPartsObjectPSheet* m_sheet = nullptr;

private:
    DetailViewSwitch m_view;
    int32_t m_protocolKind = 1;
};
