// Ctrl+A in the program's plain edit boxes selects their whole text, as a user of Windows programs
// expects; the system's edit control does not. A message hook of the application's thread sees the
// key in every message loop of that thread, the modal loops of dialogs and property sheets too. Rich
// edits and every other window keep the key.
#pragma once
#include <windows.h>

class EditSelectAllKey
{
public:
    EditSelectAllKey() = default;
    ~EditSelectAllKey();
    EditSelectAllKey(const EditSelectAllKey&) = delete;
    EditSelectAllKey& operator=(const EditSelectAllKey&) = delete;

    // Watches the keys of the calling thread; FALSE when the hook could not be set.
    BOOL Install();
    void Remove();

    // TRUE when the message is Ctrl+A (no Alt, no Shift) for a plain edit box; its text is then
    // selected and the message is to be dropped.
    static BOOL SelectAllOnKey(const MSG& message);

private:
    static LRESULT CALLBACK OnMessage(int code, WPARAM wParam, LPARAM lParam);

    HHOOK m_hook = nullptr;
};
