// The base of the dialog library's property sheets. It knows no pages: a derived sheet's SetData names
// a page list of the library's string table and AddPagesFromList builds the pages through the page
// factories that the library exports, in the list's order, and keeps them for deletion. Like the
// dialog base it counts as open with the device manager for its whole life and routes Help to the
// hub's help; it offers the pages the tag lookup by name and the device browser for address help.
#pragma once
#include <windows.h>

#include "CPropertyPage.h"
#include "CPropertySheet.h"
#include "CPtrArray.h"
#include "Records/Devices/DeviceAddress.h"

class AddressTextRequest;

// The signature of every exported page factory: a new page on the record, or null.
typedef CPropertyPage*(__cdecl* PageFactoryFunction)(void* record);

class CBasePSheet : public CPropertySheet
{
    DECLARE_DYNAMIC(CBasePSheet)
public:
    // The command of the sheet's help button.
    static constexpr UINT ID_HELP = 57670;

    // construction: no caption and no parent; the derived sheet sets its title in SetData
    CBasePSheet();
    ~CBasePSheet() override;

    // attributes
    // 1 lets "CreateHostPortExtensionPPage" through; 0 at construction.
    int m_ExtensionFlag = 0;
    // 1 drops "CreateHostPortPage"; 0 at construction.
    int m_HostPortFlag = 0;
    // The page activated when the sheet is shown; -1 (no choice) at construction.
    int m_StartPage = -1;
    // Only the list's first this many names are taken (-1, as constructed: every name), and a name
    // equal to m_SkippedName in any letter case is not.
    int m_NamesTaken = -1;
    CString m_SkippedName;
    // The pages the lists added, in order; the sheet deletes them.
    int GetListedPageCount() const { return static_cast<int>(m_listedPages.GetSize()); }
    CPropertyPage* GetListedPage(int index) const;
    // The page at a place of the list (the entries the filters let through, from 0); null where the
    // list names a page this build does not have, and past the list's end.
    CPropertyPage* GetPageAtListPlace(int place) const;

    // operations
    // Adds the pages of the list whose count string has this id, each built on the record by the
    // factory the list names; the strings and the factories come from the current resource module.
    virtual void AddPagesFromList(int countId, void* record);
    // The count id that the index string names; 0 when the string is missing or no number.
    static int CountIdOf(int indexId);
    // The device manager's handle of a tag or address text; 0 (and a null tag) for an empty name or
    // a failed lookup.
    static int FindTagByName(int kind, LPCSTR name, AddressHandle* tag);
    // The device browser for the page's address request: 1 when an address was picked.
    static LRESULT ShowAddressHelp(AddressTextRequest* request);
    // OK's sequence: every page in order activated and applied, up to the first that refuses (it stays
    // active, the sheet open); only when all applied is every page committed and the sheet ended with
    // IDOK. FALSE when a page refused. Pages are applied from the last to the first where asked; the
    // commits always run from the first.
    BOOL ApplyAllPages(bool lastToFirst = false);

    // overridables
    BOOL OnInitDialog() override;
    // The active page sees the messages of its controls first (its key table, a double click).
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnHelpButton();
    afx_msg LRESULT OnHelpKey(WPARAM wParam, LPARAM lParam);
    afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
    void FocusIntoActivePage();
    DECLARE_MESSAGE_MAP()

private:
    // Whether the two name filters let this factory name through.
    bool PassesFilters(const CString& name) const;

    CPtrArray m_listedPages;
    CPtrArray m_listPlaces;
};
