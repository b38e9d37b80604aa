// The printers the printer page of the project settings offers, as the project database fills them:
// entries in the order added. The list owns its entries, so a copy holds copies of them and never
// shares one with its source; releasing skips a null entry.
#pragma once
#include <cstdint>

#include "CPtrArray.h"
#include "CString.h"

class PrinterEntry
{
public:
    // construction
    PrinterEntry() = default;
    PrinterEntry(const int32_t& number, const CString& name, const CString& detail);
    PrinterEntry(const PrinterEntry& source) { Assign(source); }
    PrinterEntry& operator=(const PrinterEntry& source) { return Assign(source); }
    ~PrinterEntry() = default;

    // operations
    PrinterEntry& Assign(const PrinterEntry& source);

    // attributes
    int32_t m_Number = 0;
    CString m_Name;
    CString m_DetailText; // shown for the entry chosen on the printer page
};

class PrinterList
{
public:
    // construction
    PrinterList() = default;
    PrinterList(const PrinterList& source) { Assign(source); }
    PrinterList& operator=(const PrinterList& source) { return Assign(source); }
    virtual ~PrinterList();

    // operations
    // Copies of the source's entries in place of this list's own.
    PrinterList& Assign(const PrinterList& source);
    // Takes the entry; the list frees it.
    void Add(PrinterEntry* entry) { m_Entries.Add(entry); }
    INT_PTR GetCount() const { return m_Entries.GetSize(); }
    PrinterEntry* GetAt(INT_PTR index) const { return static_cast<PrinterEntry*>(m_Entries.GetAt(index)); }
    // Frees every entry and empties the list.
    void RemoveAll();

    // attributes
    CPtrArray m_Entries;
};
