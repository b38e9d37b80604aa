// The operation log's column titles (template 5035), opened from the settings page: list 5204 holds
// the seven standard columns, list 5207 one column for each logged operation kind. A title is typed,
// or, while the list's box is checked, the text of a message chosen by its number (1 to 32000), shown in
// the message's own font or its panel font. The titles live in the record's m_Texts: m_OperationLogNames
// and m_OperationLogNumbers the standard columns (box m_OperationLogNamesNumeric), m_OutputNames and
// m_OutputNumbers the operation kinds 1 to 6 (box m_OutputNamesNumeric).
#pragma once
#include <windows.h>

#include <vector>

#include "CDialog.h"
#include "Controls/CListGridCtrl.h"
#include "CString.h"
#include "Records/Messages/TextFontRecord.h"

class LargeOptionsSetting;
class ManyTextSetting;

class COperationLogTitleDlg : public CDialog
{
public:
    static constexpr int kStandardColumns = 7;
    static constexpr int kTitleLimit = 40;

    explicit COperationLogTitleDlg(LargeOptionsSetting* record, CWnd* pParentWnd = nullptr);
    ~COperationLogTitleDlg() override;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    bool IsStandard(const CListGridCtrl& list) const { return &list == &m_columns; }
    int BoxOf(const CListGridCtrl& list) const;
    bool FromMessages(const CListGridCtrl& list) const;
    void BuildList(CListGridCtrl& list, int listId);
    void AddColumn(CListGridCtrl& list, int column, UINT header);
    // The title cell of the column: the message's text while the list's box is checked, else the
    // title given (the header when it is empty), each in its font.
    void FillColumn(CListGridCtrl& list, int column, int number, const CString& title);
    void OnColumnsBox();
    void OnOperationsBox();
    void OnDoubleClick(CListGridCtrl& list);
    void OnCellEdited(int row, int column);
    // The message number of a cell for OK: false (with the message) for an empty one while the list's
    // box is checked; an empty cell of an unchecked list keeps the stored number.
    bool NumberOfCell(CListGridCtrl& list, int column, uint16_t stored, uint16_t& number);

    LargeOptionsSetting* m_record;
    ManyTextSetting* m_titles;
    TextFontRecord m_message;
    bool m_initializing = false;
    bool m_editingStandard = true;
    CListGridCtrl m_operations;
    CListGridCtrl m_columns;
    // the operation kind (1 to 6) of each column of list 5207 from column 1
    std::vector<int> m_kinds;
};
