/*
 * Deep-copies and frees printer entries that are kept as raw pointers; copy construction and
 * assignment both go through Assign.
 */
#include "Records/Project/PrinterList.h"


PrinterEntry::PrinterEntry(const int32_t& number, const CString& name, const CString& detail)
    : m_Number(number), m_Name(name), m_DetailText(detail)
{
}

PrinterEntry& PrinterEntry::Assign(const PrinterEntry& source)
{
    m_Number = source.m_Number;
    m_Name = source.m_Name;
    m_DetailText = source.m_DetailText;
    return *this;
}

PrinterList::~PrinterList()
{
    RemoveAll();
}

PrinterList& PrinterList::Assign(const PrinterList& source)
{
    // Self-assignment must end here, because RemoveAll would free the very entries about to be
    // copied.
    if (&source == this)
        return *this;
    RemoveAll();
    for (INT_PTR i = 0; i < source.GetCount(); ++i)
    {
        const PrinterEntry* entry = source.GetAt(i);
        if (entry != nullptr)
            Add(new PrinterEntry(*entry));
    }
    return *this;
}

void PrinterList::RemoveAll()
{
    // Emptying the pointer array frees no entry, so each is deleted first through its typed
    // pointer.
    for (INT_PTR i = 0; i < m_Entries.GetSize(); ++i)
        delete GetAt(i);
    m_Entries.SetSize(0);
}
