// The bar graph's Bar page (template 125): up to ten bars in a grid list, each a device address (in
// a tag-name project a tag name, registered only when the record is written), four colours and a
// fill pattern. The rows are filled from the top without gaps; the selection stays within the filled
// rows and the first empty one. OK writes the filled rows into the record's bars in row order.
#pragma once
#include <array>
#include <cstdint>

#include "CAcceleratorTable.h"
#include "CImeControlEdit.h"
#include "CPartPropertyPage.h"
#include "CString.h"
#include "Controls/CListGridCtrl.h"

class BarGraphRecord;
class CColorButton;

class CBarGraphBarPPage : public CPartPropertyPage
{
    DECLARE_DYNAMIC(CBarGraphBarPPage)
public:
    static constexpr int kRowCount = 10;
    static constexpr int kColumnCount = 7;

    // One row of the list: a bar and, in a tag-name project, its tag name.
    struct BarRow
    {
        uint32_t address = 0;
        std::array<uint32_t, 4> colours = {0, 0xFFFFFF, 0xFFFFFF, 0};
        uint32_t pattern = 3;
        CString tagName;
    };

    explicit CBarGraphBarPPage(BarGraphRecord* record);
    ~CBarGraphBarPPage() override;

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
    static bool IsTagMode();
    bool RowHoldsAddress(int row) const;
    bool RowShowsNotSet(int row) const;
    CString RowAddressText(int row) const;
    int SelectedRow() const;
    void SelectRow(int row);
    void SetupColumns();
    void LoadRows();
    void FillList();
    void SelectFirstFreeRow();
    void SyncSelection();
    bool CheckAddress();
    void StoreRow(BarRow& row, const CString& text);
    void WriteRecord();
    void SaveColumnWidths();
    void ResetCurrentStyle();
    void ShowRowStyle(int row);
    void ShowStyle();
    void ShowEditText(int row);
    void OnSet();
    void OnInsert();
    void OnDelete();
    void OnBrowse();
    void OnColour(int index);
    void OnPattern();
    void OnAddressChange();
    void OnListKey(WORD key);
    void Refuse(int message);

    std::array<BarRow, kRowCount> m_rows;
    std::array<uint32_t, 4> m_currentColours = {0, 0xFFFFFF, 0xFFFFFF, 0};
    uint32_t m_currentPattern = 3;
    CString m_notSet;
    CListGridCtrl m_list;
    CImeControlEdit m_addressEdit;
    std::array<CColorButton*, 4> m_colourButtons = {};
    CAcceleratorTable m_keys;
};

extern "C" CPropertyPage* __cdecl CreateBarGraphGraphPage(void* record);
