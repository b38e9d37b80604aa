// The rule every stored block of the settings files follows while it stores or loads: a file error
// goes on to the caller, which owns the file; any other failure (a file that ends early) ends the
// step quietly with 0, leaving what was read so far.
#pragma once
#include "CArchive.h"
#include "CException.h"
#include "CFileException.h"

template <typename Step> int RunGuarded(Step step)
{
    try
    {
        step();
        return 1;
    }
    catch (CFileException*)
    {
        throw;
    }
    catch (CException* error)
    {
        error->Delete();
        return 0;
    }
}

// Stores or loads bytes as they stand in memory.
inline int SerializeRaw(CArchive& ar, void* bytes, UINT size)
{
    return RunGuarded(
        [&]
        {
            if (ar.IsStoring())
                ar.Write(bytes, size);
            else
                ar.ReadExact(bytes, size);
        });
}
