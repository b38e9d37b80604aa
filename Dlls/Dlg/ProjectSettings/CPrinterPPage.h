// The printer page of the project settings sheet (template 7974): the kind of printer on the port of
// use 8, chosen among the printers the project database offers whose names are printer texts, with
// its description, the print size choice and two options.
#pragma once
#include <vector>

#include "ProjectSettings/CProjectSettingsPage.h"
#include "Records/Project/PrinterList.h"

class CPrinterPPage : public CProjectSettingsPage
{
    DECLARE_DYNCREATE(CPrinterPPage)
public:
    static constexpr DWORD kHelpContext = 204591;
    static constexpr int32_t kDefaultKind = 6;

    // construction: for run-time class creation only (no record)
    CPrinterPPage();
    explicit CPrinterPPage(ProjectSettings* record);
    ~CPrinterPPage() override;

    // The printer kind code of a printer name, by the printer texts the series offers; -1 for none.
    static int32_t KindOfName(const CString& name);

    // overridables
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // An offered printer: its kind code and the list entry it came from.
    struct Offer
    {
        int32_t kind;
        const PrinterEntry* entry;
    };
    void ShowDescription();
    void WriteBack();

    PrinterList m_printers;
    std::vector<Offer> m_offers; // by item of 5001
};

extern "C" CPropertyPage* __cdecl CreatePrinterPage(void* record);
