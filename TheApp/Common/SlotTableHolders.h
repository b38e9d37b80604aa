// The process's list of the libraries that hold a view of the slot table between requests. Every
// library compiles in its own reader and so holds its own view; the table's owner, which may sit in
// any of them, tells each holder through this list to let its view go whenever the table is made or
// closed, so that no library reads a table that was closed (or a closed table's file stays locked)
// and none keeps answering "no table" after the owner made one. The list is a small named block of
// shared memory of the process, like the table itself.
#pragma once
#include <windows.h>

class SlotTableHolders
{
public:
    using DropFunction = void (*)();

    SlotTableHolders() = default;
    ~SlotTableHolders();
    SlotTableHolders(const SlotTableHolders&) = delete;
    SlotTableHolders& operator=(const SlotTableHolders&) = delete;

    // Puts the library's drop function on the list (once); false when the list cannot be had or is full,
    // and then the library must not hold a view.
    bool Join(DropFunction drop);
    // Takes it off again (at the library's detach) and lets the list go.
    void Leave();

    // Calls every holder's drop function (the owner, after it made or closed the table).
    static void DropAll();

private:
    HANDLE m_mapping = nullptr;
    struct HolderList* m_list = nullptr;
    DropFunction m_joined = nullptr;
};
