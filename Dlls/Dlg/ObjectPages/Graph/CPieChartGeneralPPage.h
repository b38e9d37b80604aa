// The pie chart's General page (template 131): the name, the chart type (told to the representation
// manager for the part's design; leaving the page turns a rectangle that does not suit the new type),
// the data type and up to ten channels in a grid list, each a device address (in a tag-name project a
// tag name, registered only when the record is written), two colours and a fill pattern. The rows are
// filled from the top without gaps; the selection stays within the filled rows and the first empty
// one. It owns the sheet's simple and detail views: the simple view takes the Option page out.
#pragma once
#include <array>
#include <cstdint>

#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartGeneralPage.h"
#include "CString.h"
#include "ObjectPages/Graph/CAddressRowList.h"
#include "Records/ScreenObjects/PieChartRecord.h"

class CPieChartGeneralPPage : public CPartGeneralPage
{
    DECLARE_DYNAMIC(CPieChartGeneralPPage)
public:
    static constexpr int kRowCount = CAddressRowList::kRowCount;
    static constexpr int kColumnCount = 5;

    explicit CPieChartGeneralPPage(PieChartRecord* record);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // Width and height exchanged (left and top kept) when the rectangle does not suit the chart type:
    // a vertical strip is at least as high as wide, a horizontal strip and a pie at least as wide as high.
    static void FitRectangle(int chartType, CPoint& start, CPoint& end);

protected:
    bool OnControl(int id, int code) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 196739;

    PieChartRecord& Chart() const;
    void WriteRecord();
    void SendDesignVariant(WPARAM flag);
    void ResetDetailSettings();

    CAddressRowList m_channels;
    CImeControlEdit m_nameEdit;
};

extern "C" CPropertyPage* __cdecl CreatePieChartGeneralPage(void* record);
