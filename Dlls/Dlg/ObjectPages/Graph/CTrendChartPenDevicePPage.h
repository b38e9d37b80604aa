// The trend chart's Pen (device) page (template 212): the one pen of a chart that draws a device word,
// its address and its line style, width and colour. The General page keeps it in the sheet only while
// the chart's data source is the device; then it writes the chart's main address and one pen.
#pragma once
#include <cstdint>

#include "CAcceleratorTable.h"
#include "CustomControls/CImeControlEdit.h"
#include "ObjectPages/PartSheet/CPartPropertyPage.h"

class CColorButton;
class TrendChartRecord;

class CTrendChartPenDevicePPage : public CPartPropertyPage
{
    DECLARE_DYNAMIC(CTrendChartPenDevicePPage)
public:
    explicit CTrendChartPenDevicePPage(TrendChartRecord* record);
    ~CTrendChartPenDevicePPage() override;

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    void OnOK() override;
    void CommitToRecord() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 196820;

    TrendChartRecord& Chart() const;
    void OnColour();

    CImeControlEdit m_addressEdit;
    CColorButton* m_colourButton = nullptr;
    uint32_t m_colour = 0;
    int32_t m_protocolKind = 1;
    int m_count = 0;
    CAcceleratorTable m_keys;
};

extern "C" CPropertyPage* __cdecl CreateTrendChartPenDevicePage(void* record);
