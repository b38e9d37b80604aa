// The rows of the screen dialogs' lists (close, delete, duplicate): one row per offered screen of the
// chosen kind (number, name, kind text from the hub), a popup's name in its own screen font, and back
// from a selected row to the offered entry it shows.
#pragma once
#include <windows.h>

#include <initializer_list>
#include <vector>

#include "CString.h"
#include "Records/Screens/ScreenListRecord.h"

class CComboBox;
class CListGridCtrl;

class ScreenListRows
{
public:
    // Which entries a list offers: every one not provisional, or only those also listed.
    enum class Offer
    {
        NotProvisional,
        ListedOnly
    };

    // The three columns with their stored widths under the key (below 10 becomes 60), typed number,
    // text, text, with sorting by a header click.
    static void SetUpColumns(CListGridCtrl& list, LPCSTR widthKey, const int headings[3]);
    static void SaveColumnWidths(CListGridCtrl& list, LPCSTR widthKey);
    // The kind texts into the combo box, after the given leading items.
    static void FillKinds(CComboBox& kinds, std::initializer_list<CString> leading);

    // Refills the list with the offered entries whose kind text is the filter (all with an empty one).
    static void Fill(CListGridCtrl& list, ScreenListRecord& record, const CString& kindFilter, Offer offer);
    // The offered entries of the selected rows, from the top, matched by number and kind text; rows
    // that name none are skipped, and so are rows of number 0 where zeroSkipped is set.
    static std::vector<ScreenViewInfo*> SelectedEntries(CListGridCtrl& list, ScreenListRecord& record,
                                                        bool zeroSkipped);
    // Selects and shows the first row of that number; false when there is none.
    static bool SelectNumber(CListGridCtrl& list, int32_t number);
    static int SelectedCount(CListGridCtrl& list);

    static CString KindText(uint32_t kind);
    static ScreenViewInfo* EntryAt(const CDWordArray& entries, int index);

private:
    static void UseScreenFont(CListGridCtrl& list, const ScreenViewInfo& entry, int row);
};
