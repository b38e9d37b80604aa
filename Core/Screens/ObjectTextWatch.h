// The name and address texts of one object read before a property edit; after an applied edit the
// watch sets the named event "UpdateDataEvent", on which other programs of the installation wait,
// when the name changed and the address did not.
#pragma once
#include <cstdint>

#include "CString.h"

class ObjectTextWatch
{
public:
    explicit ObjectTextWatch(uint32_t reference);

    // Reads the texts again and signals a renamed object; TRUE when it signalled.
    BOOL SignalIfRenamed() const;

private:
    static void Read(uint32_t reference, CString& name, CString& address);

    uint32_t m_reference;
    CString m_name;
    CString m_address;
};
