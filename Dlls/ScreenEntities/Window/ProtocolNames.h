// The two protocol texts the project manager names: the project's protocol, and that of a library
// screen it is taking over at this moment (empty at any other time). Without a project manager both
// are empty, and so are they in the series that keep no such paths (nothing is asked).
#pragma once
#include "CString.h"

struct ProtocolNames
{
    CString project;
    CString library;

    static ProtocolNames Read();
    bool TakingOverLibrary() const { return !library.IsEmpty(); }
    // A library screen of another protocol, the names compared without regard to case.
    bool TakingOverForeignLibrary() const
    {
        return TakingOverLibrary() && library.CompareNoCase(project) != 0;
    }
};
