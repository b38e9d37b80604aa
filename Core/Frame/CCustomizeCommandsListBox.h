// The command list of the customize page: the commands of a ribbon category or of a list of ids,
// with the separator entry, never the numeric edit fields, combo boxes or the layouts' other
// control (ExcludedIds), as the quick-access toolbar cannot hold them.
#pragma once
#include "CBCGPRibbonCommandsListBox.h"

class CBCGPRibbonCategory;

class CCustomizeCommandsListBox : public CBCGPRibbonCommandsListBox
{
public:
    // The ids the lists never offer: the numeric edit fields and one more control of the layouts.
    static constexpr UINT ExcludedIds[] = {32954, 59395, 59396, 59397, 59398, 35102};

    CCustomizeCommandsListBox(CBCGPRibbonBar* ribbonBar, BOOL includeSeparator, BOOL drawDefaultIcon);

    // The category's commands (hidden ones too), then the separator entry; empty without one.
    void FillFromCategory(CBCGPRibbonCategory* category);
    // Each id in order: 0 the separator entry, any other the ribbon's element unless excluded.
    void FillFromIds(const CList<UINT, UINT>& ids);
    CBCGPBaseRibbonElement* GetSelectedCommand() const { return GetSelected(); }
    // Whether the element may be offered.
    static BOOL IsOffered(const CBCGPBaseRibbonElement* element);
};
