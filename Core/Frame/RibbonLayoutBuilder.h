// Turns layout rows into kit elements on a panel (or a category's hidden list, a status bar's
// group): every text fetched by number just before its element is made; a menu row goes into the
// last button's popup menu and its hidden companion into the category.
#pragma once
#include "RibbonLayout.h"

class CBCGPBaseRibbonElement;
class CBCGPRibbonBar;
class CBCGPRibbonButton;
class CBCGPRibbonButtonsGroup;
class CBCGPRibbonCategory;
class CBCGPRibbonPanel;
class CString;

class RibbonLayoutBuilder
{
public:
    explicit RibbonLayoutBuilder(CBCGPRibbonCategory& category) : m_category(category) {}

    // A panel of the category from its layout.
    CBCGPRibbonPanel* AddPanel(const RibbonPanelLayout& layout);
    // The rows onto an existing panel.
    void AddRows(CBCGPRibbonPanel& panel, const RibbonRow* rows, size_t count);
    // One row's element (a button, check box, label, edit...); null for a row that is not an element.
    static CBCGPBaseRibbonElement* MakeElement(const RibbonRow& row);
    // The rows' menu entries into a new popup menu, their hidden companions into the category.
    HMENU BuildMenu(const RibbonRow* rows, size_t count);
    // The open project's model code from the project database; -1 without an answer.
    static int ModelCode();
    static CString Text(UINT number);

private:
    void AddMenuRow(HMENU menu, const RibbonRow& row);

    CBCGPRibbonCategory& m_category;
};
