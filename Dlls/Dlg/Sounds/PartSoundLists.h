// The sounds a part plays, as its pages show them: a drop list per sound with the none entry (UI text
// 7, item data 0) and every named sound of the project's sound library (its number as item data), the
// library's own dialog to choose one, and the number a list names for the record. A part on a library
// screen names its sounds through the sound manager, each request inside its access bracket.
#pragma once
#include <cstdint>

#include "CString.h"

class CComboBox;
class CDisabledItemComboBox;

class PartSoundLists
{
public:
    // The sound manager's access bracket, open while it lives (and only for a library screen).
    class AccessScope
    {
    public:
        explicit AccessScope(bool libraryScreen);
        ~AccessScope();
        AccessScope(const AccessScope&) = delete;
        AccessScope& operator=(const AccessScope&) = delete;

    private:
        bool m_open;
    };

    PartSoundLists(uint32_t ownerScreen, bool libraryScreen);

    // Whether sounds can be chosen (false without a sound manager).
    static bool AreAvailable();

    // Fills the list and selects the sound of the number: the none entry for 0, a sound by the name of
    // the first entry of that number; a negative number or one the library lacks selects nothing.
    void Fill(CDisabledItemComboBox& list, int32_t number) const;
    // On a library screen, the sound manager's name of a number above 15 is the list's display text.
    void ShowLibraryName(CDisabledItemComboBox& list, int32_t number) const;
    // The library's dialog on the list's selected sound; true when a sound was chosen, its number (0 for
    // none) then in number.
    bool Choose(const CComboBox& list, int32_t& number) const;
    // The number the list names for the record: on a library screen the sound manager's number of the
    // selected name (inside the caller's bracket), else the item's own (0 for an item without text);
    // false with nothing selected.
    bool Applied(const CComboBox& list, uint32_t& number) const;

private:
    uint32_t m_ownerScreen;
    bool m_libraryScreen;
};
