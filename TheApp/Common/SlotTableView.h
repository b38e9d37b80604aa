// One view of the slot table held by a thread for the length of one request: while it lives, that
// thread's slot lookups read the table through it instead of opening the named mapping for each one
// (four system calls a lookup, each a round trip to the server under Wine). The view is the shared
// table itself, so a slot registered or cleared meanwhile is seen at once. Nested views reuse the
// outermost; without a table the lookups open it as before.
#pragma once
#include <windows.h>

#include <cstdint>

struct SlotTableLayout;

class SlotTableView
{
public:
    // construction: the table mapped afresh, or one the caller keeps mapped for longer (a component
    // window that holds the table for its life and lends it to each request)
    SlotTableView();
    explicit SlotTableView(const SlotTableLayout* mapped);
    ~SlotTableView();
    SlotTableView(const SlotTableView&) = delete;
    SlotTableView& operator=(const SlotTableView&) = delete;

    // The table of this thread's held view; null when none is held.
    static const SlotTableLayout* Held();

private:
    HANDLE m_mapping = nullptr;
    const SlotTableLayout* m_table = nullptr;
    bool m_lent = false;
};
