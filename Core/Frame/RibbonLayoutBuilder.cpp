#include "Frame/RibbonLayoutBuilder.h"

#include "CBCGPRibbonButton.h"
#include "CBCGPRibbonButtonsGroup.h"
#include "CBCGPRibbonCategory.h"
#include "CBCGPRibbonCheckBox.h"
#include "CBCGPRibbonEdit.h"
#include "CBCGPRibbonLabel.h"
#include "CBCGPRibbonPanel.h"
#include "CBCGPRibbonSeparator.h"
#include "CString.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "Frame/CVQRibbonButton.h"
#include "Frame/CVQRibbonComboBox.h"
#include "Frame/CVQRibbonEdit.h"
#include "SeriesTable.h"
#include "SlotTable.h"
#include "UiText.h"

namespace
{
CString RowText(const RibbonRow& row)
{
    CString text = row.literal != nullptr ? CString(row.literal) : RibbonLayoutBuilder::Text(row.text);
    if (row.text2 != 0)
        text += RibbonLayoutBuilder::Text(row.text2);
    return text;
}

// A row of the video display's model is made only for a model the series' views row names for it; a
// command the series' ribbon leaves out is never made.
bool IsRowMade(const RibbonRow& row)
{
    if ((row.flags & kRowVideoModel) != 0 &&
        !ModelNamedForVideoDisplay(CoreSeries().views, RibbonLayoutBuilder::ModelCode()))
        return false;
    const CoreFrameSeries& frame = CoreSeries().frame;
    for (size_t index = 0; index < frame.absentRibbonCommandCount; ++index)
        if (row.id != 0 && frame.absentRibbonCommands[index] == row.id)
            return false;
    return true;
}
} // namespace

CString RibbonLayoutBuilder::Text(UINT number)
{
    CString text;
    if (number != 0)
        FetchUiText(number, text);
    return text;
}

int RibbonLayoutBuilder::ModelCode()
{
    int32_t model = -1;
    SendToSlot(SLOT_PROJECT_DB, WM_PDB_GET_MODEL, 0, reinterpret_cast<LPARAM>(&model));
    return model;
}

CBCGPBaseRibbonElement* RibbonLayoutBuilder::MakeElement(const RibbonRow& row)
{
    switch (row.item)
    {
    case RibbonItem::Button:
    case RibbonItem::SubItem:
        return new CBCGPRibbonButton(row.id, RowText(row), row.small, row.large, (row.flags & kRowDescribed) != 0);
    case RibbonItem::VQButton:
        return new CVQRibbonButton(row.id, RowText(row), row.small, row.large);
    case RibbonItem::CheckBox:
        return new CBCGPRibbonCheckBox(row.id, RowText(row));
    case RibbonItem::Label:
    case RibbonItem::SubLabel:
        return new CBCGPRibbonLabel(RowText(row));
    case RibbonItem::SubSeparator:
        return new CBCGPRibbonSeparator(TRUE);
    case RibbonItem::Edit:
    {
        auto* edit = new CBCGPRibbonEdit(row.id, row.width, row.literal, -1);
        edit->SetEditText(row.shows);
        return edit;
    }
    case RibbonItem::VQComboBox:
        return new CVQRibbonComboBox(row.id, TRUE, row.width, nullptr, -1);
    case RibbonItem::VQEdit:
    {
        auto* edit = new CVQRibbonEdit(row.id, row.width, row.literal, row.small);
        if ((row.flags & kRowSpin) != 0)
            edit->EnableSpinButtons(row.spinMin, row.spinMax);
        if (row.width2 != 0)
            edit->SetWidth(row.width2, FALSE);
        edit->SetEditText(row.shows);
        return edit;
    }
    default:
        return nullptr;
    }
}

CBCGPRibbonPanel* RibbonLayoutBuilder::AddPanel(const RibbonPanelLayout& layout)
{
    CBCGPRibbonPanel* panel = m_category.AddPanel(Text(layout.text), nullptr);
    if (layout.keys != nullptr)
        panel->SetKeys(layout.keys);
    if (layout.preserveOrder)
        panel->SetPreserveElementOrder(TRUE);
    if (layout.centerColumnVert)
        panel->SetCenterColumnVert(TRUE);
    if (layout.launchCommand != 0)
        panel->EnableLaunchButton(layout.launchCommand, -1, nullptr);
    AddRows(*panel, layout.rows, layout.count);
    return panel;
}

// Rows that belong to the element before them (sub-items, menu entries, group members) are taken
// with it, so that the element is complete before the panel adds it.
void RibbonLayoutBuilder::AddRows(CBCGPRibbonPanel& panel, const RibbonRow* rows, size_t count)
{
    CBCGPRibbonButtonsGroup* group = nullptr;
    CBCGPRibbonButton* lastButton = nullptr;
    CBCGPRibbonButton* lastSubItem = nullptr;
    for (size_t index = 0; index < count; ++index)
    {
        const RibbonRow& row = rows[index];
        if (!IsRowMade(row))
            continue;
        switch (row.item)
        {
        case RibbonItem::Separator:
            panel.AddSeparator();
            continue;
        case RibbonItem::GroupBegin:
            group = new CBCGPRibbonButtonsGroup;
            continue;
        case RibbonItem::GroupEnd:
            panel.Add(group);
            group = nullptr;
            continue;
        case RibbonItem::MenuCommand:
        case RibbonItem::MenuSeparator:
        {
            size_t end = index;
            while (end < count &&
                   (rows[end].item == RibbonItem::MenuCommand || rows[end].item == RibbonItem::MenuSeparator))
                ++end;
            if (lastButton != nullptr)
                lastButton->SetMenu(BuildMenu(rows + index, end - index), FALSE, FALSE);
            index = end - 1;
            continue;
        }
        case RibbonItem::SubItem:
        case RibbonItem::SubLabel:
        case RibbonItem::SubSeparator:
        {
            CBCGPBaseRibbonElement* subItem = MakeElement(row);
            CBCGPRibbonButton* parent = (row.flags & kRowLevel2) != 0 ? lastSubItem : lastButton;
            if (parent == nullptr)
            {
                delete subItem;
                continue;
            }
            parent->AddSubItem(subItem, -1);
            if ((row.flags & kRowLevel2) == 0 && row.item == RibbonItem::SubItem)
                lastSubItem = static_cast<CBCGPRibbonButton*>(subItem);
            continue;
        }
        default:
            break;
        }
        CBCGPBaseRibbonElement* element = MakeElement(row);
        if (element == nullptr)
            continue;
        lastButton = dynamic_cast<CBCGPRibbonButton*>(element);
        lastSubItem = nullptr;
        if (group != nullptr)
            group->AddButton(element);
        else
            panel.Add(element);
    }
    delete group; // a group never closed adds nothing
}

HMENU RibbonLayoutBuilder::BuildMenu(const RibbonRow* rows, size_t count)
{
    HMENU menu = ::CreatePopupMenu();
    for (size_t index = 0; index < count; ++index)
        if (IsRowMade(rows[index]))
            AddMenuRow(menu, rows[index]);
    return menu;
}

void RibbonLayoutBuilder::AddMenuRow(HMENU menu, const RibbonRow& row)
{
    if (row.item == RibbonItem::MenuSeparator)
    {
        ::AppendMenuA(menu, MF_SEPARATOR, 0, "-");
        return;
    }
    CString text = RowText(row);
    ::AppendMenuA(menu, MF_STRING, row.id, text);
    if ((row.flags & kRowNoHidden) != 0)
        return;
    CString hiddenText = row.hiddenLiteral != nullptr ? CString(row.hiddenLiteral) : text;
    m_category.AddHidden(new CBCGPRibbonButton(row.id, hiddenText, row.small, row.large));
}
