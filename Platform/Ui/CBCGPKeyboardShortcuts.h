// The keys the user gave the frame's commands in the keyboard dialog, kept where the ribbon keeps
// its quick-access toolbar (CBCGPRibbonBar::GetQuickAccessStateKey), in the value
//   "KeyboardShortcuts" REG_BINARY: one entry a key, each three 16-bit little-endian words: the
//                       modifier flags (FVIRTKEY, FSHIFT, FCONTROL, FALT), the key and the command;
//                       its size is a multiple of 6.
// A value of another type or size counts as nothing kept, so the frame keeps its own table. Once
// kept, the entries are the frame's whole table: a key the user removed stays removed.
#pragma once
#include <vector>

#include <windows.h>

#include "CString.h"

class CBCGPKeyboardShortcuts
{
public:
    CBCGPKeyboardShortcuts() = default;
    ~CBCGPKeyboardShortcuts();
    CBCGPKeyboardShortcuts(const CBCGPKeyboardShortcuts&) = delete;
    CBCGPKeyboardShortcuts& operator=(const CBCGPKeyboardShortcuts&) = delete;

    // Takes the entries of a table (the frame's) unless entries are held already.
    void StartFrom(HACCEL table);
    BOOL IsStarted() const { return m_bStarted; }
    // Gives the key (virtual key and modifiers) to the command; a key another command had is taken
    // from it. FALSE for no key.
    BOOL Assign(BYTE modifiers, WORD key, WORD command);
    // Removes the command's keyIndex-th key (in the order KeysOf gives them); FALSE when none.
    BOOL Remove(WORD command, int keyIndex);
    std::vector<ACCEL> KeysOf(WORD command) const;
    const std::vector<ACCEL>& Entries() const { return m_entries; }
    // A table of the entries for the frame; it lives until the next call or the object goes.
    HACCEL MakeTable();

    BOOL Save(const CString& key) const;
    BOOL Load(const CString& key);

    // The text of a key, e.g. "Ctrl+Shift+S".
    static CString KeyText(const ACCEL& accel);

private:
    std::vector<ACCEL> m_entries;
    HACCEL m_table = nullptr;
    BOOL m_bStarted = FALSE;
};
