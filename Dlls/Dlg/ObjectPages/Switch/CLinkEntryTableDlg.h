// The link entry table dialog (dialog code 131, template 5036): the entries of the potentiometer link
// settings, up to 256, each with its entry address and the channel blocks the table mode shows. The
// count edit and its spin size the table (held within 0 to 256), a double click edits a cell by its
// column (address help, a constant in place, or the entry detail dialog on a copy), and OK keeps the
// rows with an entry address, on at most 16 devices.
#pragma once
#include <cstdint>

#include "Frame/CBaseDlg.h"
#include "CString.h"
#include "Controls/CListGridCtrl.h"

class OptionsSetting;
class RecordArraySetting;

class CLinkEntryTableDlg : public CBaseDlg
{
public:
    explicit CLinkEntryTableDlg(RecordArraySetting* record, CWnd* pParentWnd = nullptr);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr UINT kHelpContext = 204681;
    static constexpr int kMostEntries = 256;
    static constexpr int kMostDevices = 16;
    static constexpr UINT kBeginConstantEdit = WM_APP + 131;

    // What a column shows: the entry's number or address, or a field of a channel block.
    struct ColumnField
    {
        int channel; // -1: the entry's own columns
        int offset;  // in the block: 0 address, 1 data type, 2 to 4 values, 5 to 7 further addresses
    };

    bool IsTagProject() const;
    int ShownChannelAt(int firstColumn) const;
    ColumnField FieldOf(int column) const;
    void BuildColumns();
    void FillRows();
    CString CellText(OptionsSetting& entry, int column) const;
    CString AddressText(uint32_t handle) const;
    int SelectedRow() const;
    void SelectRow(int row);
    void ApplySelectionRule();
    void EnableRowButtons(bool enable);
    void ApplyCount(int count);
    void Step(int delta);
    void ShowCount();
    void OnDoubleClick();
    void BrowseCell(int row, int column, int kind);
    void EditConstant(int row, int column);
    void BeginConstantEdit(int row, int column);
    void OnConstantEdited(int row, int column);
    // The message that refuses the entry's constants, or 0.
    int RefusalOf(OptionsSetting& entry) const;
    bool IsBin16(OptionsSetting& entry, int channel) const;
    void RunDetail(int row);
    void Move(int from, int to);
    void DeleteSelected();
    bool TooManyDevices() const;

    RecordArraySetting* m_record;
    CListGridCtrl m_grid;
    int m_rowCount = 0;
    int m_currentRow = -1;
    CString m_savedText;
    int32_t m_tagKind = 1;
    bool m_tagProject = false;
};
