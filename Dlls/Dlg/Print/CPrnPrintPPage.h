// The Print page of the print-out settings sheet (template 8030): the output (an installed printer or
// a Rich Text document), the printer's own settings, the copies, the report font and the nine section
// switches; a switch with a section page puts that page into the sheet. OK is enabled while a section
// is on.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <vector>

#include "CPropertyPage.h"
#include "CString.h"

class CPrintSettingPSheet;
class PrintSettings;

class CPrnPrintPPage : public CPropertyPage
{
    DECLARE_DYNAMIC(CPrnPrintPPage)
public:
    static constexpr DWORD kHelpContext = 204628;
    static constexpr int kMostPrinters = 50;
    static constexpr int kMostCopies = 100;

    // One installed printer as the level-2 enumeration reports it.
    struct Printer
    {
        CString name, port, driver, comment;
        DWORD attributes = 0, priority = 0, defaultPriority = 0, startTime = 0, untilTime = 0, status = 0, jobs = 0,
              pagesPerMinute = 0;
    };
    explicit CPrnPrintPPage(PrintSettings* record);

    // The message text of a printer status: one status bit each, 114 for none or several.
    static int StatusTextNumber(DWORD status);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CPrintSettingPSheet* Sheet() const;
    void FillPrinterList();
    void OnPrinterChanged();
    bool IsDocumentEntry(int index) const;
    void UpdateOkButton();
    void OnSection(int id);
    void OnPropertiesOrFile();
    CString ChooseDocumentFile();
    void ChooseFont();
    const Printer* FindPrinter(const CString& name) const;

    PrintSettings* m_record;
    int m_selected = -1;
    CString m_status, m_driver, m_port, m_comment;
    CString m_copies = "1";
    std::vector<BYTE> m_settings; // the printer's own settings the driver's dialog gave; empty for none
    int m_previousIndex = -1;
    CString m_previousText;
    std::vector<Printer> m_printers;
    LOGFONTA m_font = {};
    int m_pointTenths = 130;
};

extern "C" CPropertyPage* __cdecl CreatePrnPrintPPage(void* record);
