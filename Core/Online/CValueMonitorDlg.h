// What the register monitor and the screen monitor share: rows of device addresses with their live
// value, data type, comment, hexadecimal and binary forms; columns found by their header text; at
// most the 32 rows in view registered with the data-acquisition library and refreshed from it; value
// and data-type edits written back; the saved placement, column flags and widths. The rules that turn
// acquired words into texts are MonitorValueRules'.
#pragma once
#include <windows.h>

#include "CMonitorDlg.h"
#include "Records/Monitor/AddressNode.h"
#include "Records/Monitor/ValueMapRecord.h"

// The columns of a value monitor, the order of their header names.
enum MonitorColumn
{
    COLUMN_ADDRESS = 0,
    COLUMN_VALUE,
    COLUMN_TYPE,
    COLUMN_COMMENT,
    COLUMN_HEX,
    COLUMN_BINARY,
    kMonitorColumnCount
};

// The commands that show or hide a column (check marks in the header buttons' menu).
constexpr UINT ID_MONITOR_TOGGLE_COMMENT = 32772;
constexpr UINT ID_MONITOR_TOGGLE_HEX = 32774;
constexpr UINT ID_MONITOR_TOGGLE_BINARY = 32775;

// At most this many rows are registered and refreshed, and the list is never taller.
constexpr int kMonitorRowLimit = 32;

// The settings names of one monitor kind: its placement record and its column widths.
struct MonitorSettingsNames
{
    LPCSTR m_Placement;    // the project database's placement record
    LPCSTR m_ColumnWidths; // the settings file's column-width key
};

class CValueMonitorDlg : public CMonitorDlg
{
public:
    CValueMonitorDlg(int kind, UINT templateId, int wordOrder, CWnd* parent, const MonitorSettingsNames& names);
    ~CValueMonitorDlg() override;

    // CMonitorDlg
    BOOL MonitorData(int kind, DataRecord* data) override;
    void SuspendMonitor() override;
    void ResumeMonitor() override;

    // attributes
    int WordOrder() const { return m_wordOrder; }
    // The list column of a column kind; -1 while it is not shown.
    int ColumnOf(MonitorColumn column) const;
    // The rows with an address (a trailing empty row not counted).
    int RowCount() const;
    AddressNode* RowNode(int row) const;
    ValueMapRecord& Values() { return m_values; }
    // The rows last registered with the library, first to last inclusive (-1 when none).
    int FirstRegisteredRow() const { return m_registeredFirst; }
    int LastRegisteredRow() const { return m_registeredLast; }

    // Registers the rows in view (at most 32) with the library.
    void RegisterVisibleRows();
    // Fetches the values of the rows in view and rewrites the cells that changed.
    void RefreshMonitorValues();
    // Writes a typed value of a row to the panel; FALSE when the text or value is refused.
    BOOL WriteValue(int row, LPCSTR text, int displayMode);
    // Gives a word row a new data type by its name.
    BOOL ChangeDataType(int row, LPCSTR typeName);
    void ToggleColumn(MonitorColumn column);

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // What the two monitors do differently.
    virtual bool HasTrailingRow() const { return false; }
    // The comment a row shows: the node's text (register monitor) or the value record's.
    virtual CString RowComment(int row) const;
    // An address cell was edited (register monitor only): 1 keeps the new text.
    virtual LRESULT CommitAddressEdit(int row, const CString& oldText, const CString& newText);
    // Whether the placement and widths are stored when the monitor closes.
    virtual bool StoresPlacement() const { return true; }
    // The hexadecimal column's width: twice its header text's, or a fixed width.
    virtual int HexColumnWidth(int headerWidth) const { return headerWidth; }
    // The list took a new height (the register monitor sizes its saved-list list alike).
    virtual void OnListLaidOut(int) {}

    // Rows.
    int AppendRow(const AddressNode& node, LPCSTR addressText, LPCSTR comment);
    void InsertRowAt(int row, const AddressNode& node, LPCSTR addressText, LPCSTR comment);
    // Removes a row with its node and its value record.
    void DeleteRow(int row);
    void DeleteAllRows();
    // The row whose node equals the key, -1 when none.
    int FindRow(const AddressNode& key) const;
    // A copy of a node with its bit cut to a word's half for devices of address kind 3.
    static AddressNode KeyForLibrary(const AddressNode& node);
    static int DeviceAddressKind(int deviceNumber);
    // The data type a new row shows: "-" for a bit, else the name a new word row takes.
    static CString NewRowTypeText(const AddressNode& node);
    void FillCommentColumn();
    // The empty last row into which a new address is typed (register monitor only).
    void EnsureTrailingRow();
    // A rectangle of the screen in this window's client coordinates.
    void ToClient(CRect& rect) const;
    // The hexadecimal and binary texts of rows first to last (-1: to the end) from their values.
    void RefreshDerivedColumns(int first = 0, int last = -1);

    // Editing: classify a double-clicked cell and open its editor; commit the edit.
    void BeginCellEdit(int row, int column);
    LRESULT CommitCellEdit(const CString& oldText, const CString& newText);
    void RejectValueEdit(int row, int column, const CString& oldText);

    // Layout and settings.
    void LayoutColumns();
    void LayoutList();
    void SaveSettings();

    // Messages.
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg LRESULT OnSizing(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEnterSizeMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnExitSizeMove(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListScrolled(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCellEdited(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnListHit(WPARAM wParam, LPARAM lParam);
    afx_msg void OnToggleComment();
    afx_msg void OnToggleHex();
    afx_msg void OnToggleBinary();
    afx_msg void OnUpdateToggleComment(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToggleHex(CCmdUI* pCmdUI);
    afx_msg void OnUpdateToggleBinary(CCmdUI* pCmdUI);
    afx_msg void OnListDoubleClick(NMHDR* pNotify, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

    int m_wordOrder;
    MonitorSettingsNames m_names;
    CStringArray m_columnNames;
    ValueMapRecord m_values;
    UINT m_listId = 0;
    CWnd* m_parent;

private:
    // The rows in view below the top row, at most a page and 32; FALSE without rows.
    bool VisibleRange(int& first, int& last) const;
    int PageRowCount() const;
    void InsertColumnOf(MonitorColumn column, int position, int format, int width);
    int HeaderTextWidth(MonitorColumn column) const;
    void FillDerivedColumn(MonitorColumn column, int first = 0, int last = -1);
    CString DerivedText(MonitorColumn column, int row, const CString& valueText) const;
    void SendValueRecord(UINT message, const AddressNode& node, const MonitorValueRecord& record);
    bool LoadPlacement(int (&fields)[7]);

    enum EditKind
    {
        EDIT_NONE,
        EDIT_VALUE,
        EDIT_TYPE,
        EDIT_ADDRESS
    };
    EditKind m_editKind = EDIT_NONE;
    int m_editMode = 1;
    int m_editRow = -1;
    int m_editColumn = -1;
    int m_registeredTop = -1;
    int m_registeredFirst = -1;
    int m_registeredLast = -1;
    int m_sizingSide = 0;
    int m_moveFirst = -1;
    int m_moveLast = -1;
};
