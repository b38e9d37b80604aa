// The print manager's service window in SLOT_PRINT_MANAGER while the core holds its library for the
// print command. Its one request runs the whole print job inside the message call.
#pragma once
#include <memory>

#include "CComponentWnd.h"

class PrintSettings;
struct PrintManagerSeries;

class CPrintManagerWnd : public CComponentWnd
{
public:
    // construction: the series' table, the thin library's, outlives the window
    explicit CPrintManagerWnd(const PrintManagerSeries& series);
    ~CPrintManagerWnd() override;

    // overridables: creates the window in SLOT_PRINT_MANAGER; 0 when it exists already
    int Initialize() override;

protected:
    LRESULT OnPrintProject(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The sheet, the device and the sections; 1 when the report was printed to the end.
    LRESULT RunJob(PrintSettings& settings);
    void ReportNotSaved();

    const PrintManagerSeries& m_series;
    std::unique_ptr<PrintSettings> m_settings; // the running job's, null between jobs
};
