// The record of one row of a tree list (the device browser's usage list and the other tree lists of
// the dialog library): what the row shows and what it stands for. The tree list owns the record of
// each of its nodes. Members in their order; the tree list's own ones first:
// - m_Checked: the row's check box; m_Number: a number the owner finds children by;
// - per cell (cell k is column k + 1): a drop-down mark, a background colour and an image index
//   (absent or -1: none);
// - m_KeyText (column 0) and m_CellTexts;
// - m_field8, kept for the list;
// - the browser's m_Level (1 address, 2 usage group, 3 use row), m_AreaCode (the tree list's type
//   code, which sorting and double clicks read), m_ControllerFlag (the tree list's group number);
// - per cell a choice list (owned), the row's background colour, and the browser's usage references.
#pragma once

#include <cstdint>

#include "CMap.h"
#include "CString.h"
#include "CStringArray.h"

class TreeListRow
{
public:
    typedef CMap<int32_t, int32_t, int32_t, int32_t> CellValueMap;
    typedef CMap<int32_t, int32_t, CStringArray*, CStringArray*> CellChoiceMap;

    // construction
    TreeListRow() = default;
    TreeListRow(const TreeListRow&) = delete;
    TreeListRow& operator=(const TreeListRow&) = delete;
    virtual ~TreeListRow();

    // The key text itself, not a copy.
    CString& GetKeyText() { return m_KeyText; }
    void SetKeyText(LPCSTR text) { m_KeyText = text; }
    // A cell outside the cells reads as empty; writing grows the cells.
    CString GetCellText(int index) const;
    void SetCellText(int index, LPCSTR text);
    int GetCellCount() const { return m_CellTexts.GetSize(); }

    TreeListRow& SetLevel(int32_t level);
    TreeListRow& SetAreaCode(uint16_t code);
    uint16_t GetAreaCode() const { return m_AreaCode; }
    TreeListRow& SetControllerFlag(int32_t flag);
    void SetUsageRef1(int32_t value) { m_UsageRef1 = value; }
    void SetUsageRef2(int32_t value) { m_UsageRef2 = value; }
    void SetUsageRef3(int32_t value) { m_UsageRef3 = value; }
    int32_t GetUsageRef1() const { return m_UsageRef1; }
    int32_t GetUsageRef2() const { return m_UsageRef2; }
    int32_t GetUsageRef3() const { return m_UsageRef3; }

    // A cell's value in one of the per-cell maps; the fallback when the cell has none.
    static int32_t CellValue(const CellValueMap& map, int cell, int32_t fallback);

    // attributes
    int32_t m_Checked = 0;
    int32_t m_Number = 0;
    CellValueMap m_DropDownFlags;
    CellValueMap m_CellColors;
    CellValueMap m_CellImages;
    CString m_KeyText;
    CStringArray m_CellTexts;
    int32_t m_field8 = 0;
    int32_t m_Level = -1;
    uint16_t m_AreaCode = 0;
    int32_t m_ControllerFlag = 1;
    CellChoiceMap m_CellChoices;
    int32_t m_RowColor = -1;
    int32_t m_UsageRef1 = 0;
    int32_t m_UsageRef2 = 0;
    int32_t m_UsageRef3 = 0;
};
