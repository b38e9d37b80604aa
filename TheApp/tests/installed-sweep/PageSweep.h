// The steps of a sweep of a window's pages as a new user tries them (a sheet's pages, or a dialog as
// its one page), shared by the windows swept over the installed libraries: on each page in the pages'
// order, each combo box shown and enabled is set to another entry, each check box toggled and each edit
// with a spin stepped as a click on its arrow steps it (a second pass over the page takes the controls a
// change has enabled); the controls read again after OK; and a change OK refuses found by trying the
// changes in order.
#pragma once
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "CDialog.h"
#include "CPropertyPage.h"
#include "CPropertySheet.h"

namespace PageSweep
{
template <class T> inline LPARAM Ptr(T* value)
{
    return reinterpret_cast<LPARAM>(value);
}

// A control of a page the sweep changes: a combo box, a check box, the edit a spin steps, or a group
// of option buttons (changed through its first button, read button by button).
struct SweptControl
{
    enum Kind
    {
        None,
        Combo,
        Check,
        Spin,
        Option
    } kind = None;
    HWND window = nullptr;   // the combo box, check box, spin or option button
    int id = 0;              // the combo box's, check box's, spin's edit's or option button's
    bool leadsGroup = false; // an option button that starts its group
};

inline bool IsOptionButton(HWND window)
{
    char name[16] = {};
    ::GetClassNameA(window, name, sizeof name);
    const LONG kind = ::GetWindowLongA(window, GWL_STYLE) & BS_TYPEMASK;
    return _stricmp(name, "Button") == 0 && (kind == BS_RADIOBUTTON || kind == BS_AUTORADIOBUTTON);
}

// The option buttons of the group a button starts: it and the ones after it up to the next group.
inline std::vector<HWND> OptionGroup(HWND first)
{
    std::vector<HWND> group = {first};
    for (HWND next = ::GetWindow(first, GW_HWNDNEXT);
         next != nullptr && IsOptionButton(next) && (::GetWindowLongA(next, GWL_STYLE) & WS_GROUP) == 0;
         next = ::GetWindow(next, GW_HWNDNEXT))
        group.push_back(next);
    return group;
}

inline std::string ClassOf(HWND window)
{
    char name[64] = {};
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

inline SweptControl Classify(HWND child)
{
    const std::string type = ClassOf(child);
    const LONG style = ::GetWindowLongA(child, GWL_STYLE);
    if (_stricmp(type.c_str(), "ComboBox") == 0)
        return {SweptControl::Combo, child, ::GetDlgCtrlID(child)};
    if (_stricmp(type.c_str(), "Button") == 0)
    {
        const LONG kind = style & BS_TYPEMASK;
        if (kind == BS_CHECKBOX || kind == BS_AUTOCHECKBOX || kind == BS_3STATE || kind == BS_AUTO3STATE)
            return {SweptControl::Check, child, ::GetDlgCtrlID(child)};
        if (IsOptionButton(child))
        {
            HWND before = ::GetWindow(child, GW_HWNDPREV);
            const bool leads = (style & WS_GROUP) != 0 || before == nullptr || !IsOptionButton(before);
            return {SweptControl::Option, child, ::GetDlgCtrlID(child), leads};
        }
    }
    if (_stricmp(type.c_str(), UPDOWN_CLASSA) == 0)
    {
        HWND buddy = reinterpret_cast<HWND>(::SendMessageA(child, UDM_GETBUDDY, 0, 0));
        if (buddy != nullptr && _stricmp(ClassOf(buddy).c_str(), "Edit") == 0)
            return {SweptControl::Spin, child, ::GetDlgCtrlID(buddy)};
    }
    return {};
}

inline bool Offered(const SweptControl& control)
{
    if (!::IsWindowVisible(control.window) || !::IsWindowEnabled(control.window))
        return false;
    if (control.kind == SweptControl::Combo)
        return ::SendMessageA(control.window, CB_GETCOUNT, 0, 0) > 1;
    if (control.kind == SweptControl::Spin)
    {
        HWND buddy = reinterpret_cast<HWND>(::SendMessageA(control.window, UDM_GETBUDDY, 0, 0));
        return ::IsWindowVisible(buddy) && ::IsWindowEnabled(buddy);
    }
    return true;
}

inline std::string TextOf(HWND window)
{
    char text[512] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

inline std::string ValueOf(const SweptControl& control)
{
    switch (control.kind)
    {
    case SweptControl::Combo:
    {
        const LRESULT index = ::SendMessageA(control.window, CB_GETCURSEL, 0, 0);
        const LRESULT length = ::SendMessageA(control.window, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0);
        if (index < 0 || length == CB_ERR)
            return "no entry \"" + TextOf(control.window) + "\"";
        std::string text(static_cast<size_t>(length) + 1, '\0');
        ::SendMessageA(control.window, CB_GETLBTEXT, static_cast<WPARAM>(index), Ptr(&text[0]));
        text.resize(static_cast<size_t>(length));
        return "entry " + std::to_string(index) + " \"" + text + "\"";
    }
    case SweptControl::Check:
    case SweptControl::Option:
        return ::SendMessageA(control.window, BM_GETCHECK, 0, 0) == BST_CHECKED ? "ticked" : "not ticked";
    case SweptControl::Spin:
        return "\"" + TextOf(reinterpret_cast<HWND>(::SendMessageA(control.window, UDM_GETBUDDY, 0, 0))) +
               "\"";
    default:
        return "";
    }
}

// The option group's button that many places on from the one chosen (the first or, for -1, the last
// where none is), clicked; buttons not offered are passed over.
inline void ChooseOption(HWND first, int step)
{
    std::vector<HWND> offered;
    int chosen = -1;
    for (HWND button : OptionGroup(first))
        if (::IsWindowVisible(button) && ::IsWindowEnabled(button))
        {
            if (::SendMessageA(button, BM_GETCHECK, 0, 0) == BST_CHECKED)
                chosen = static_cast<int>(offered.size());
            offered.push_back(button);
        }
    const int count = static_cast<int>(offered.size());
    if (count < 2 && chosen >= 0)
        return;
    const int next = chosen < 0 ? (step > 0 ? 0 : count - 1) : ((chosen + step) % count + count) % count;
    if (count > 0)
        ::SendMessageA(offered[static_cast<size_t>(next)], BM_CLICK, 0, 0);
}

// The change a user makes: the list's entry that many places on (the last entry for -1 from the first)
// chosen and the page told, a click on the box, a click on the spin's up arrow (its down arrow at the top
// of its range), a click on the group's next option.
inline void Change(HWND page, const SweptControl& control, int listStep)
{
    switch (control.kind)
    {
    case SweptControl::Combo:
    {
        const LRESULT count = ::SendMessageA(control.window, CB_GETCOUNT, 0, 0);
        const LRESULT index = ::SendMessageA(control.window, CB_GETCURSEL, 0, 0);
        ::SendMessageA(control.window, CB_SETCURSEL, static_cast<WPARAM>((index + count + listStep) % count),
                       0);
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(control.id, CBN_SELCHANGE), Ptr(control.window));
        break;
    }
    case SweptControl::Check:
        ::SendMessageA(control.window, BM_CLICK, 0, 0);
        break;
    case SweptControl::Option:
        ChooseOption(control.window, listStep);
        break;
    case SweptControl::Spin:
    {
        int low = 0;
        int high = 0;
        ::SendMessageA(control.window, UDM_GETRANGE32, reinterpret_cast<WPARAM>(&low), Ptr(&high));
        // the value the edit shows, which a spin without its own number of the buddy does not follow
        const std::string shown =
            TextOf(reinterpret_cast<HWND>(::SendMessageA(control.window, UDM_GETBUDDY, 0, 0)));
        const int position = !shown.empty() && shown.find_first_not_of("-0123456789") == std::string::npos
                                 ? atoi(shown.c_str())
                                 : static_cast<int>(::SendMessageA(control.window, UDM_GETPOS32, 0, 0));
        // the range may run downwards: a step towards its far end
        const bool up = low <= high ? position < high : position > high;
        RECT area;
        ::GetClientRect(control.window, &area);
        const bool across = (::GetWindowLongA(control.window, GWL_STYLE) & UDS_HORZ) != 0;
        const int x = across ? (up ? area.right * 3 / 4 : area.right / 4) : area.right / 2;
        const int y = across ? area.bottom / 2 : (up ? area.bottom / 4 : area.bottom * 3 / 4);
        ::SendMessageA(control.window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        ::SendMessageA(control.window, WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        // the press's repeat timer goes with the press, whether the spin kept the capture or not
        ::SendMessageA(control.window, WM_CANCELMODE, 0, 0);
        break;
    }
    default:
        break;
    }
}

inline std::vector<HWND> ChildrenOf(HWND page)
{
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(page, GW_CHILD); child != nullptr; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

// A page's name in the sheet: its class, and which of the sheet's pages of that class it is.
inline std::string PageKey(CPropertySheet& sheet, int index)
{
    const std::string name = sheet.GetPage(index)->GetRuntimeClass()->m_lpszClassName;
    int before = 0;
    for (int i = 0; i < index; ++i)
        before += name == sheet.GetPage(i)->GetRuntimeClass()->m_lpszClassName;
    return before == 0 ? name : name + "#" + std::to_string(before + 1);
}

// Every page shown in turn, with the action given each page reached.
inline void ForEachPage(CPropertySheet& sheet, const std::function<void(const std::string&, HWND)>& action)
{
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        if (sheet.SetActivePage(i) && sheet.GetActiveIndex() == i)
            action(PageKey(sheet, i), sheet.GetActivePage()->GetSafeHwnd());
}

// The pages a dialog's tab control shows (child dialogs of the dialog or of the control): each tab
// chosen in turn as a click chooses it, with the action given each child dialog it then shows.
inline void ForEachTabPage(HWND dialog, const std::string& name,
                           const std::function<void(const std::string&, HWND)>& action)
{
    for (HWND tabs : ChildrenOf(dialog))
    {
        if (_stricmp(ClassOf(tabs).c_str(), WC_TABCONTROLA) != 0)
            continue;
        const int count = static_cast<int>(::SendMessageA(tabs, TCM_GETITEMCOUNT, 0, 0));
        for (int tab = 0; tab < count; ++tab)
        {
            ::SendMessageA(tabs, TCM_SETCURSEL, static_cast<WPARAM>(tab), 0);
            NMHDR header = {tabs, static_cast<UINT_PTR>(::GetDlgCtrlID(tabs)), static_cast<UINT>(TCN_SELCHANGE)};
            ::SendMessageA(dialog, WM_NOTIFY, header.idFrom, Ptr(&header));
            for (HWND parent : {dialog, tabs})
                for (HWND child : ChildrenOf(parent))
                    if (ClassOf(child) == "#32770" && ::IsWindowVisible(child))
                        action(name + " tab " + std::to_string(tab + 1), child);
        }
    }
}

// The window swept: a sheet, whose pages are shown in turn, or a dialog, which is its one page with
// the pages of its tabs.
class Pages
{
public:
    Pages(CPropertySheet& sheet) : m_sheet(&sheet) {}
    Pages(CDialog& dialog) : m_dialog(&dialog) {}

    void ForEach(const std::function<void(const std::string&, HWND)>& action) const
    {
        if (m_sheet != nullptr)
            ForEachPage(*m_sheet, action);
        else
        {
            const std::string name = m_dialog->GetRuntimeClass()->m_lpszClassName;
            action(name, m_dialog->GetSafeHwnd());
            ForEachTabPage(m_dialog->GetSafeHwnd(), name, action);
        }
    }
    HWND Window() const { return m_sheet != nullptr ? m_sheet->GetSafeHwnd() : m_dialog->GetSafeHwnd(); }
    CPropertySheet* Sheet() const { return m_sheet; } // null for a dialog
    CDialog* Dialog() const { return m_dialog; }      // null for a sheet
    // The name of the page shown: the sheet's active page, or the dialog.
    std::string ActiveName() const
    {
        return m_sheet != nullptr ? PageKey(*m_sheet, m_sheet->GetActiveIndex())
                                  : m_dialog->GetRuntimeClass()->m_lpszClassName;
    }
    // After OK: a sheet that ended has no page left, or its own OK ended it; a modal dialog that ended
    // is hidden until its loop returns.
    bool Ended() const
    {
        return m_sheet != nullptr ? m_sheet->IsEnded() || PropSheet_GetCurrentPageHwnd(Window()) == nullptr
                                  : !::IsWindow(Window()) || !::IsWindowVisible(Window());
    }

private:
    CPropertySheet* m_sheet = nullptr;
    CDialog* m_dialog = nullptr;
};

// A page whose controls show the values of the row chosen in one of its report lists (the ports of a
// communication page): it is swept and read once for each row, the row chosen as a click chooses it.
struct RowList
{
    const char* page;
    int list;
};
using RowLists = std::vector<RowList>;

inline void ChooseRow(HWND page, int listId, int row)
{
    HWND list = ::GetDlgItem(page, listId);
    LVITEMA item = {};
    item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    item.state = LVIS_SELECTED | LVIS_FOCUSED;
    ::SendMessageA(list, LVM_SETITEMSTATE, static_cast<WPARAM>(row), Ptr(&item));
    ::SendMessageA(list, LVM_SETSELECTIONMARK, 0, row);
    NMHDR header = {list, static_cast<UINT_PTR>(listId), static_cast<UINT>(NM_CLICK)};
    ::SendMessageA(page, WM_NOTIFY, static_cast<WPARAM>(listId), Ptr(&header));
}

// Every page shown in turn, and on a page with a row list every row chosen in turn, with the action
// given each: the page's name, with the row's where it has rows.
inline void ForEachView(const Pages& pages, const RowLists& rows,
                        const std::function<void(const std::string&, HWND)>& action)
{
    pages.ForEach(
        [&](const std::string& page, HWND window)
        {
            for (const RowList& rowList : rows)
                if (page == rowList.page && ::GetDlgItem(window, rowList.list) != nullptr)
                {
                    HWND list = ::GetDlgItem(window, rowList.list);
                    const int count = static_cast<int>(::SendMessageA(list, LVM_GETITEMCOUNT, 0, 0));
                    for (int row = 0; row < count; ++row)
                    {
                        ChooseRow(window, rowList.list, row);
                        action(page + " row " + std::to_string(row + 1), window);
                    }
                    return;
                }
            action(page, window);
        });
}

// Every swept control the pages show, by page and control id, and its value.
// A disabled control offers no value: its value is not the user's, and the files need not keep it.
struct Shown
{
    std::string value;
    bool offered = false;
};
using Snapshot = std::map<std::string, Shown>;
inline std::string ControlKey(const std::string& page, int id)
{
    return page + " control " + std::to_string(id);
}
inline Snapshot Read(const Pages& pages, const RowLists& rows = {})
{
    Snapshot values;
    ForEachView(pages, rows,
                [&](const std::string& page, HWND window)
                {
                    for (HWND child : ChildrenOf(window))
                    {
                        const SweptControl control = Classify(child);
                        if (control.kind != SweptControl::None && ::IsWindowVisible(child))
                            values[ControlKey(page, control.id)] = {ValueOf(control), Offered(control)};
                    }
                });
    return values;
}

// Which changes a sweep makes: those not left out, up to a count.
struct Plan
{
    std::set<std::string> leftOut;
    size_t limit = SIZE_MAX;
    int listStep = 1; // the entry each list is moved to, from the one it shows
};
struct Sweep
{
    std::vector<std::string> changed; // the controls changed, in order
    Snapshot defaults;                // as the new part's sheet showed them
    Snapshot beforeOk;
    std::vector<std::string> typed; // the fields OK asked for: control id and text
    Snapshot typedTexts;            // the same fields by page and control id, with the text last typed
};

// An address as a value to compare: the device manager shows a typed address with a space after the
// device's symbol.
inline Shown AddressValue(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return {"\"" + text + "\"", true};
}

// The texts of the address fields given (by page and control id) as the pages show them.
inline Snapshot ReadTexts(const Pages& pages, const Snapshot& fields)
{
    Snapshot texts;
    pages.ForEach(
        [&](const std::string& page, HWND window)
        {
            for (HWND child : ChildrenOf(window))
            {
                const std::string key = ControlKey(page, ::GetDlgCtrlID(child));
                if (fields.count(key) != 0 && _stricmp(ClassOf(child).c_str(), "Edit") == 0)
                    texts[key] = AddressValue(TextOf(child));
            }
        });
    return texts;
}

// The pages swept in order; on each page, a second pass takes the controls a change has enabled.
inline Sweep SweepPages(const Pages& pages, const Plan& plan, const RowLists& rows = {})
{
    Sweep sweep;
    sweep.defaults = Read(pages, rows);
    ForEachView(pages, rows,
                [&](const std::string& page, HWND window)
                {
                    std::set<int> done;
                    for (int pass = 0; pass < 2; ++pass)
                        for (HWND child : ChildrenOf(window))
                        {
                            if (!::IsWindow(child))
                                continue;
                            const SweptControl control = Classify(child);
                            if (control.kind == SweptControl::None ||
                                (control.kind == SweptControl::Option && !control.leadsGroup) ||
                                !Offered(control) || !done.insert(control.id).second)
                                continue;
                            const std::string key = ControlKey(page, control.id);
                            if (plan.leftOut.count(key) != 0 || sweep.changed.size() >= plan.limit)
                                continue;
                            const std::string before = ValueOf(control);
                            Change(window, control, plan.listStep);
                            // an option group's change shows on another of its buttons
                            if (::IsWindow(child) && control.kind != SweptControl::Option &&
                                ValueOf(control) == before)
                                std::printf("[ unchanged ] %s: still %s after the change\n", key.c_str(),
                                            before.c_str());
                            sweep.changed.push_back(key);
                        }
                });
    sweep.beforeOk = Read(pages, rows);
    return sweep;
}

// The address texts typed where OK asks for an address, tried in order until the field takes one: a
// start, a number, an end.
struct AddressText
{
    std::string start;
    std::string end;
};
using AddressTexts = std::vector<AddressText>;
// A word, an output bit, an input bit, and a word and a bit of the panel's own data, which some outputs
// take alone.
inline const AddressTexts& CommonAddresses()
{
    static const AddressTexts addresses = {
        {"D008", ""}, {"Y07", ""}, {"X07", ""}, {"PD4", ""}, {"PD4", ".1"}};
    return addresses;
}

// The window's OK pressed as a click presses it; where OK refuses and leaves the focus in an empty field
// (an address or a condition the changes have asked for), the field is typed in as a user types in
// it, each of the address texts in turn where the page refuses the one before; true when the window
// ended. The OK button is the window's own where it has another.
inline bool PressOkFillingWhatItAsks(const Pages& pages, Sweep& sweep, const RowLists& rows = {},
                                     const AddressTexts& addresses = CommonAddresses(), int okButton = IDOK)
{
    HWND window = pages.Window();
    const int kAddressCount = static_cast<int>(addresses.size());
    HWND lastTyped = nullptr;
    int tries = 0;
    // enough for every address field of the busiest window, each tried with every kind
    for (int attempt = 0; attempt < 64; ++attempt)
    {
        ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(okButton, BN_CLICKED),
                       Ptr(::GetDlgItem(window, okButton)));
        if (pages.Ended())
            return true;
        HWND focus = ::GetFocus();
        if (focus == nullptr || !::IsChild(window, focus) || _stricmp(ClassOf(focus).c_str(), "Edit") != 0)
            return false;
        tries = focus == lastTyped ? tries + 1 : 0;
        if ((tries == 0 && !TextOf(focus).empty()) || tries >= kAddressCount)
            return false;
        const AddressText& text = addresses[static_cast<size_t>(tries)];
        const std::string typed = text.start + std::to_string(20 + attempt) + text.end;
        ::SetWindowTextA(focus, typed.c_str());
        sweep.typed.push_back(std::to_string(::GetDlgCtrlID(focus)) + " " + typed);
        sweep.typedTexts[ControlKey(pages.ActiveName(), ::GetDlgCtrlID(focus))] = AddressValue(typed);
        lastTyped = focus;
        sweep.beforeOk = Read(pages, rows);
    }
    return false;
}

// A test case's name: the series' name and the swept thing's words run together, each word capitalised.
inline std::string CaseName(const std::string& series, const char* words)
{
    std::string name = series;
    bool capital = true;
    for (const char* c = words; *c != 0; ++c)
    {
        if (!isalnum(static_cast<unsigned char>(*c)))
            capital = true;
        else
        {
            name += capital ? static_cast<char>(toupper(static_cast<unsigned char>(*c))) : *c;
            capital = false;
        }
    }
    return name;
}

// What a run of a sheet swept by a plan gives: whether it ran at all, the sheet's answer, the sweep,
// and the message boxes' texts.
struct Outcome
{
    bool ran = true;
    INT_PTR answer = -1;
    Sweep sweep;
    std::string boxes;
};

// Of the changes a refused attempt made, the first after which OK refuses, found by halving the count
// of changes made in order; empty when OK refuses the sheet as it opened (a failure). The boxes are what
// OK asked when it last refused.
template <class Run>
std::string FirstRefusedChange(const std::string& label, const Plan& plan, const Run& refusedRun,
                               const std::function<Run(const Plan&)>& attempt, std::string& boxes)
{
    Plan none = plan;
    none.limit = 0;
    const Run unchanged = attempt(none);
    if (unchanged.answer != IDOK)
    {
        ADD_FAILURE() << label << ": OK refuses the sheet as it opened: " << unchanged.boxes;
        return std::string();
    }
    size_t taken = 0;
    size_t refused = refusedRun.sweep.changed.size();
    boxes = refusedRun.boxes;
    while (refused - taken > 1)
    {
        Plan some = plan;
        some.limit = (taken + refused) / 2;
        const Run tried = attempt(some);
        (tried.answer == IDOK ? taken : refused) = some.limit;
        if (tried.answer != IDOK)
            boxes = tried.boxes;
    }
    return refusedRun.sweep.changed[refused - 1];
}

// A change OK refuses for the reason the table gives, reported in the run's output.
inline void ReportRefusal(const std::string& label, const std::string& control, const char* reason,
                          const std::string& boxes)
{
    std::printf("[ refused ] %s: %s, OK refuses the change (%s): %s\n", label.c_str(), control.c_str(),
                reason, boxes.c_str());
}

// The first change of a refused attempt that the table names as refused.
inline const std::string* FirstListedRefusal(const std::vector<std::string>& changed,
                                             const std::function<const char*(const std::string&)>& refusalFor)
{
    for (const std::string& control : changed)
        if (refusalFor(control) != nullptr)
            return &control;
    return nullptr;
}

// The sheet swept by the attempt until OK takes it: each change OK refuses is left out and reported
// where the refusal has a reason (a failure where it has none), up to a number of changes left out. A
// change the table names is tried first: left out, OK takes the sheet or asks something else; any other
// refusal is found by halving the changes made. Each attempt starts from the same values: a new part, a
// new project.
template <class Run>
Run SweepUntilTaken(const std::string& label, int listStep, const std::function<Run(const Plan&)>& attempt,
                    const std::function<const char*(const std::string&)>& refusalFor, int mostLeftOut = 6)
{
    Plan plan;
    plan.listStep = listStep;
    Run outcome = attempt(plan);
    for (int tried = 0; tried < mostLeftOut && outcome.ran && outcome.answer != IDOK; ++tried)
    {
        if (const std::string* listed = FirstListedRefusal(outcome.sweep.changed, refusalFor))
        {
            Plan without = plan;
            without.leftOut.insert(*listed);
            Run next = attempt(without);
            if (next.answer == IDOK || next.boxes != outcome.boxes)
            {
                ReportRefusal(label, *listed, refusalFor(*listed), outcome.boxes);
                plan = without;
                outcome = next;
                continue;
            }
        }
        std::string boxes;
        const std::string culprit = FirstRefusedChange(label, plan, outcome, attempt, boxes);
        if (culprit.empty())
            return {};
        if (const char* reason = refusalFor(culprit))
            ReportRefusal(label, culprit, reason, boxes);
        else
            ADD_FAILURE() << label << ": " << culprit << ", OK refuses the change a user makes: " << boxes;
        plan.leftOut.insert(culprit);
        outcome = attempt(plan);
    }
    if (!outcome.ran || outcome.answer == IDOK)
        return outcome;
    ADD_FAILURE() << label << ": OK still refuses after " << mostLeftOut << " changes left out";
    return {};
}

// How many controls offered before OK show another value than the sheet opened with.
inline size_t ChangedCount(const Sweep& sweep)
{
    size_t changed = 0;
    for (const auto& [control, shown] : sweep.beforeOk)
    {
        const auto found = sweep.defaults.find(control);
        changed += shown.offered && (found == sweep.defaults.end() || found->second.value != shown.value);
    }
    return changed;
}

// Each control offered before OK against the values read later; a control whose value differs is a
// failure unless the exception lookup gives its reason.
inline void ExpectKept(const std::string& label, const Snapshot& beforeOk, const Snapshot& later,
                       const char* when, const std::function<const char*(const std::string&)>& exceptionFor)
{
    for (const auto& [control, shown] : beforeOk)
    {
        if (!shown.offered)
            continue;
        const std::string& value = shown.value;
        const auto found = later.find(control);
        const std::string back = found != later.end() ? found->second.value : "not shown";
        if (back == value)
            continue;
        if (const char* reason = exceptionFor(control))
        {
            std::printf("[ exception ] %s %s: %s, %s %s (%s)\n", label.c_str(), control.c_str(),
                        value.c_str(), when, back.c_str(), reason);
            continue;
        }
        ADD_FAILURE() << label << " " << control << ": " << value << " before OK, " << back << " " << when;
    }
}
} // namespace PageSweep
