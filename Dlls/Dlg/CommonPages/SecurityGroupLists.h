// The security groups a part is bound to, as the options pages show them: a drop list per group with
// the none entry (UI text 7, item data 0) and every named group of the user manager (its number as
// item data), the group dialog of the user manager, and the number a list names for the record. A part
// on a library screen keeps its own group names: each request for it lies inside the user manager's
// library-screen bracket.
#pragma once
#include <climits>
#include <cstdint>

#include "CString.h"

class CComboBox;
class CDisabledItemComboBox;

class SecurityGroupLists
{
public:
    // The user manager's library-screen bracket, open while it lives (and only for a library screen).
    class LibraryScope
    {
    public:
        explicit LibraryScope(bool libraryScreen);
        ~LibraryScope();
        LibraryScope(const LibraryScope&) = delete;
        LibraryScope& operator=(const LibraryScope&) = delete;

    private:
        bool m_open;
    };

    // Where the pages' lists differ: which numbers without a named entry select the none entry (the
    // others select nothing), and above which number a group of a library screen is its own, named by
    // the library.
    struct Rule
    {
        int32_t noneFrom;
        int32_t noneTo;
        int32_t ownGroupsAbove;
    };
    // The common pages: fixed groups 1 to 3 (and any number below them) fall back to the none entry,
    // a library's own groups lie above 3.
    static constexpr Rule kCommonPages = {INT32_MIN, 3, 3};
    // The alarm pages: only 0 is the none entry, a library's own groups lie above 15.
    static constexpr Rule kAlarmPages = {0, 0, 15};

    SecurityGroupLists(uint32_t ownerScreen, bool libraryScreen, const Rule& rule = kCommonPages);

    // Whether the project manager counts the screen as a library screen.
    static bool IsLibraryScreen(uint32_t ownerScreen);
    // Whether the user manager lets parts be bound to groups (false without a user manager).
    static bool AreAvailable();

    bool LibraryScreen() const { return m_libraryScreen; }
    // Fills the list and selects the group of the number: the none entry for no group (0), a named
    // group by the name of the last entry of that number; a number that no entry names selects the
    // none entry within the rule's none range, else nothing.
    void Fill(CDisabledItemComboBox& list, int32_t number) const;
    // On a library screen, the name the library gives a group of its own (above the rule's bound) is
    // the list's display text.
    void ShowLibraryName(CDisabledItemComboBox& list, int32_t number) const;
    // The user manager's group dialog on the list's selected group; true when a group was chosen,
    // its number (0 for none) then in number.
    bool EditGroups(const CComboBox& list, int32_t& number) const;
    // The number the list names for the record: on a library screen the user manager's number of the
    // selected name (inside the caller's bracket; 0 for a name it does not know), else the item's own (0 for an item without text);
    // false with nothing selected, a list without a window or a selection beyond the items.
    bool AppliedGroup(const CComboBox& list, uint32_t& group) const;

    static CString SelectedText(const CComboBox& list);
    // The first entry whose text is the name byte for byte (the list's own search ignores case); -1.
    static int FindExact(const CComboBox& list, const CString& wanted);

private:
    uint32_t m_ownerScreen;
    bool m_libraryScreen;
    Rule m_rule;
};
