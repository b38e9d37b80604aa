// The bar graph's Bar page (template 125): up to ten bars in a grid list, each a device address (in
// a tag-name project a tag name, registered only when the record is written), four colours and a
// fill pattern. The rows are filled from the top without gaps; the selection stays within the filled
// rows and the first empty one. OK writes the filled rows into the record's bars in row order.
#pragma once
#include "ObjectPages/PartSheet/CPartPropertyPage.h"
#include "ObjectPages/Graph/CAddressRowList.h"

class BarGraphRecord;

class CBarGraphBarPPage : public CPartPropertyPage
{
    DECLARE_DYNAMIC(CBarGraphBarPPage)
public:
    static constexpr int kRowCount = CAddressRowList::kRowCount;
    static constexpr int kColumnCount = 7;

    explicit CBarGraphBarPPage(BarGraphRecord* record);

    BOOL OnInitDialog() override;
    BOOL OnApply() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    void CommitToRecord() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    static constexpr DWORD kHelpContext = 0x3007D;

    BarGraphRecord& Graph() const;
    void WriteRecord();

    CAddressRowList m_bars;
};

extern "C" CPropertyPage* __cdecl CreateBarGraphGraphPage(void* record);
