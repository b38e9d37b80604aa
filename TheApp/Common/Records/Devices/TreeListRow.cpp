#include "Records/Devices/TreeListRow.h"

TreeListRow::~TreeListRow()
{
    POSITION at = m_CellChoices.GetStartPosition();
    while (at != nullptr)
    {
        int32_t cell = 0;
        CStringArray* choices = nullptr;
        m_CellChoices.GetNextAssoc(at, cell, choices);
        delete choices;
    }
}

CString TreeListRow::GetCellText(int index) const
{
    return index >= 0 && index < m_CellTexts.GetSize() ? m_CellTexts.GetAt(index) : CString();
}

void TreeListRow::SetCellText(int index, LPCSTR text)
{
    if (index < 0)
        return;
    while (m_CellTexts.GetSize() <= index)
        m_CellTexts.Add(CString());
    m_CellTexts.SetAt(index, text);
}

TreeListRow& TreeListRow::SetLevel(int32_t level)
{
    m_Level = level;
    return *this;
}

TreeListRow& TreeListRow::SetAreaCode(uint16_t code)
{
    m_AreaCode = code;
    return *this;
}

TreeListRow& TreeListRow::SetControllerFlag(int32_t flag)
{
    m_ControllerFlag = flag;
    return *this;
}

int32_t TreeListRow::CellValue(const CellValueMap& map, int cell, int32_t fallback)
{
    int32_t value = fallback;
    return map.Lookup(cell, value) ? value : fallback;
}
