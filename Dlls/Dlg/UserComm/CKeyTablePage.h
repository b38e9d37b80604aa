// The base of the two key table pages (kinds 3 and 4): a table of up to 100 rows pairing a key text
// with a 16-bit value, and the device address the value goes to. The page keeps 100 rows of its own;
// the record's rows 0..RowCount-1 are copied in on load and back on store. The character and the
// hexadecimal page differ in their controls, list key, key test and the quotes of the description.
#pragma once
#include <vector>

#include "CustomControls/CImeControlEdit.h"
#include "UserComm/CSubCommandPage.h"
#include "Controls/CListGridCtrl.h"
#include "UserComm/SubCommandKinds.h"

class CKeyTablePage : public CSubCommandPage
{
public:
    static constexpr int kMostRows = 100;

    // The controls of one of the two templates, and what else differs.
    struct Layout
    {
        UINT templateId;
        int32_t kind;
        int count, countSpin, list, key, value, valueSpin, set, insert, remove, address, browse;
        LPCSTR listKey;
        bool hexKeys;
        LPCSTR openQuote, closeQuote;
    };

    CKeyTablePage(const Layout& layout, CSubPageHostDlg* host);

    void LoadRecord(SubCommand* record) override;
    int CanLeave() override;
    int Validate() override;
    void StoreRecord() override;
    void BuildDescription() override;

    // The page's rows (100 of them).
    const std::vector<KeyRow>& Rows() const { return m_rows; }

protected:
    BOOL OnInitDialog() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    int FirstControl() const override { return m_layout.count; }
    int LastControl() const override { return m_layout.browse; }
    bool MayForwardMnemonic() override { return TestRowCount() != FALSE; }

private:
    static bool IsFilled(const KeyRow& row) { return !row.m_KeyText.IsEmpty(); }
    KeyTableSubCommand<3>* Table() const;
    int RowCount();
    int SelectedRow() const;
    void SelectRow(int row);
    void FillList(int count);
    void RefreshSelection();
    void ResetEdits();
    void ShowRow(int row);
    bool LastRowFilled(int count) const;
    BOOL TestRowCount();
    BOOL TestEdits();
    void Set();
    void Insert();
    void Delete();
    void CountChanged();
    void StepCount(int delta);
    void EditsChanged();
    void Browse();

    Layout m_layout;
    std::vector<KeyRow> m_rows;
    int m_lastCount = -1;
    int m_tagFileKind = 1;
    CListGridCtrl m_list;
    CImeControlEdit m_address;
};
