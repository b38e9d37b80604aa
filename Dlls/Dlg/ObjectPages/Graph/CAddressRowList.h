// The list of up to ten device addresses, each with its colours and fill pattern, that the bar graph's
// Bar page (its bars) and the pie chart's General page (its channels) edit alike: the rows in a grid
// list, the address edit with its browse button, the colour buttons and the pattern button, Set,
// Insert and Delete. The rows are filled from the top without gaps; the selection stays within the
// filled rows and the first empty one. In a tag-name project a row keeps its text as typed and the
// text is registered only when the record is written; a text no handle was found for refuses OK (47),
// as OK would otherwise drop the row without a word. The page owns one and passes its notices on.
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>
#include <vector>

#include "CAcceleratorTable.h"
#include "CustomControls/CImeControlEdit.h"
#include "CString.h"
#include "Controls/CListGridCtrl.h"

class CColorButton;
class CPartPropertyPage;

class CAddressRowList
{
public:
    static constexpr int kRowCount = 10;
    static constexpr int kMaxColours = 4;
    static constexpr uint32_t kDefaultPattern = 3;

    struct Row
    {
        uint32_t address = 0;
        std::array<uint32_t, kMaxColours> colours = {};
        uint32_t pattern = kDefaultPattern;
        CString tagName; // a tag-name project's text, or a text no handle was found for
    };

    // The page's controls and texts: the list's columns are the row label, the address, the colours
    // and the pattern.
    struct Layout
    {
        int list;
        int address;
        int browse;
        int set;
        int insert;
        int remove;
        int pattern;
        int colourCount;
        std::array<int, kMaxColours> colourButtons;
        std::array<uint32_t, kMaxColours> defaultColours;
        std::vector<int> columnTexts;
        const char* widthKey;
        UINT keyTable;
        // whether Insert moves on to the row after the inserted one, as Set does
        bool moveOnAfterInsert;
    };

    explicit CAddressRowList(Layout layout);
    ~CAddressRowList();
    CAddressRowList(const CAddressRowList&) = delete;
    CAddressRowList& operator=(const CAddressRowList&) = delete;

    static bool IsTagMode();

    // The controls subclassed and filled with the record's rows (the first ten; a pattern outside the
    // chooser's eleven becomes the default); the first free row is selected.
    void Open(CPartPropertyPage& page, const std::vector<Row>& rows);
    bool IsOpen() const { return m_page != nullptr; }
    // A control's notice; true when it was the list's.
    bool OnCommand(int id, int code);
    void OnNotify(const NMHDR* header);
    bool PreTranslateMessage(MSG* message);
    // OK's check: a first row (else the message), and every filled row registered (else 47, the row
    // selected); false after the message.
    bool Check(int firstRowMessage);
    // The filled rows in order, each tag name registered (a row without a handle is left out).
    std::vector<Row> Resolve();
    void SaveWidths();

private:
    HWND Page() const;
    bool RowHoldsAddress(int row) const;
    bool RowShowsNotSet(int row) const;
    CString RowAddressText(int row) const;
    int SelectedRow() const;
    void SelectRow(int row);
    void WriteRowCells(int row);
    void FillList();
    void SelectFirstFreeRow();
    void SyncSelection();
    bool CheckAddress();
    void StoreRow(Row& row, const CString& text);
    void Refuse(int message);
    void ResetCurrentStyle();
    void ShowRowStyle(int row);
    void ShowStyle();
    void ShowEditText(int row);
    void OnSet();
    void OnInsert();
    void OnDelete();
    void OnColour(int index);
    void OnPattern();
    void OnAddressChange();
    void Enable(std::initializer_list<int> ids, bool enable);

    Layout m_layout;
    CPartPropertyPage* m_page = nullptr;
    std::array<Row, kRowCount> m_rows;
    std::array<uint32_t, kMaxColours> m_currentColours = {};
    uint32_t m_currentPattern = kDefaultPattern;
    CString m_notSet;
    CListGridCtrl m_list;
    CImeControlEdit m_addressEdit;
    std::array<CColorButton*, kMaxColours> m_colourButtons = {};
    CAcceleratorTable m_keys;
};
