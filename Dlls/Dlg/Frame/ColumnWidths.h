// The column widths of a dialog's list, kept per list key in the settings file through the core: a
// missing width or one below the list's minimum gives the replacement width (60 as a rule). Dialogs
// load them when they open and save them only on OK.
#pragma once
#include <windows.h>

#include <vector>

class CListCtrl;

class ColumnWidths
{
public:
    static constexpr int kReplacementWidth = 60;

    // The count widths stored under the key, in column order.
    static std::vector<int> Load(LPCSTR key, int count, int minimum, int replacement = kReplacementWidth);
    static void Save(LPCSTR key, const std::vector<int>& widths);
    // The list's first count column widths as they stand.
    static void SaveFrom(LPCSTR key, const CListCtrl& list, int count);
};
