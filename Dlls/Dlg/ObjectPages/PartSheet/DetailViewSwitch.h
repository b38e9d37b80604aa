// The simple and the detail view of a part kind's general page: the sheet's extra button (command 100)
// switches the view; the simple view takes the pages only the detail view shows (the trigger
// condition and option pages, found by their places in the sheet's page list) out of the sheet and
// the detail view puts them back before the Comment page. A page applied in the simple view after a
// switch first asks (message 5015) whether the detail-only settings may be reset.
#pragma once
#include <functional>
#include <vector>

class CPartsObjectPSheet;

class DetailViewSwitch
{
public:
    // construction: the places in the page list of the detail-only pages and of the Comment page
    DetailViewSwitch(std::vector<int> detailOnlyPlaces, int commentPlace);

    // attributes
    bool IsDetail() const { return m_detail != 0; }
    bool WasToggled() const { return m_toggled; }
    // A kind whose question comes again at every apply in the simple view until the detail view is
    // back (a confirmed reset does not end it).
    void AskAtEveryApply() { m_asksOnce = false; }

    // operations
    // The view of the record's detail flag, without a question: pages in or out, the button's caption.
    void ShowView(CPartsObjectPSheet& sheet, int detailFlag);
    // Command 100: the flag inverted, the view shown; answers the new flag for the record.
    int Toggle(CPartsObjectPSheet& sheet);
    // Apply in the simple view after a switch asks first: OK resets the detail-only settings (the
    // page's step) and makes the first page active; Cancel gives the button the simple view's caption
    // and refuses. TRUE when the apply may go on (also when nothing asks).
    bool ConfirmSimpleMode(CPartsObjectPSheet& sheet, const std::function<void()>& resetDetailSettings);

private:
    void TakePagesOut(CPartsObjectPSheet& sheet);
    void PutPagesBack(CPartsObjectPSheet& sheet);

    std::vector<int> m_detailOnlyPlaces;
    int m_commentPlace;
    int m_detail = 1;
    bool m_toggled = false;
    bool m_asksOnce = true;
};
