// The device browser's usage list: one row per registered address (its data kind and comment), under
// it one row per usage group (a screen or a setting) and under that one row per use (an object). The
// list is built anew when a request arrives or a filter changes, and updated in place from refresh
// content: then an address row is found by its exact text and its groups and uses are reused.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "Controls/CTreeListGridCtrl.h"

class BrowserAddressEntry;
class CUsageScreenFilter;
class CWnd;
class DeviceBrowserRequest;

class CDeviceUsageList : public CTreeListGridCtrl
{
public:
    static constexpr int kControlId = 1280;
    static constexpr char kWidthsKey[] = "DEVICE_BROWSER";
    static constexpr int kLevelAddress = 1;
    static constexpr int kLevelGroup = 2;
    static constexpr int kLevelUse = 3;

    // What a fill keeps: the screen filter, the area when only the selected area is shown, the
    // expansion style; partial for the content of one screen (rows beyond it stay). A browser that picks
    // for a dialog keeps the addresses nothing uses whatever the screen filter: they were registered
    // for the dialog, whose OK is yet to use them, and a list without them hides what the register
    // command then calls registered.
    struct FillScope
    {
        const CUsageScreenFilter* filter = nullptr;
        bool keepUnused = false;
        bool areaOnly = false;
        bool hasArea = false;
        uint8_t area = 0;
        int style = 0;
        bool partial = false;
    };

    // Made in the rectangle of the dialog's placeholder, as control 1280.
    bool CreateIn(CWnd& dialog, int placeholderId);
    // Titles 188 to 190; the widths stored under "DEVICE_BROWSER" (below 25 or missing: 60).
    void InitColumns();
    void SaveColumns();

    static CString DataKindText(int32_t kind);
    static bool IsControllerArea(int code);
    static void FillRow(TreeListRow& row, const BrowserAddressEntry& entry);
    // rebuild: every row goes first (a new request, a filter change).
    void Fill(const DeviceBrowserRequest& request, bool rebuild, const FillScope& scope);
    void AddUsageGroups(TreeListNode* row, const BrowserAddressEntry& entry, bool update, bool partial,
                        const CUsageScreenFilter& filter);
    // 0 every row collapsed, 1 the address rows one level open, 2 every row open.
    void ApplyStyle(int style) { SetViewMode(style); }

    TreeListNode* AddAddressRow(const BrowserAddressEntry& entry);
    // The top-level row of exactly that text; null for none.
    TreeListNode* FindAddressRow(const CString& text) const;
    // The row a node is shown in, -1 while it is not shown.
    int RowOf(const TreeListNode* node) const;
    // The node with its subtree, shown or not.
    void RemoveNode(TreeListNode* node);
    TreeListNode* AddressRowOf(TreeListNode* node) const;

private:
    TreeListNode* GroupRowFor(TreeListNode* row, uint32_t screenKey, const CString& header, size_t from);
};
