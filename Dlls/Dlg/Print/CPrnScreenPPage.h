// The Screen page of the print-out settings sheet (template 8031): which screens the report prints
// (every screen of a kind filter, those of the primary lists, or screens added one by one) and the nine
// options of their printing. Its controls are on only while the section of chosen screens is.
#pragma once
#include <windows.h>

#include "CPropertyPage.h"
#include "Controls/CListGridCtrl.h"

class PrintSettings;

class CPrnScreenPPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CPrnScreenPPage)
public:
    static constexpr DWORD kHelpContext = 204629;
    static constexpr int kSmallestScale = 20;
    static constexpr int kLargestScale = 400;

    explicit CPrnScreenPPage(PrintSettings* record);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void EnableBySection();
    void FillList();
    void AddRow(const struct ScreenViewInfo& entry);
    void UpdateDependentControls();
    void ApplyImageOnlyRule();
    void OnMode(int id);
    void OnAdd();
    void OnRemove();

    PrintSettings* m_record;
    CListGridCtrl m_list;
    int m_mode = 0; // 0 every screen of the filter, 1 those of the primary lists
};

extern "C" CPropertyPage* __cdecl CreatePrnScreenPPage(void* record);
