#include "OleInit.h"

#include <ole2.h>

BOOL AfxOleInit()
{
    // S_FALSE means the thread already had OLE (the main program initialises it itself).
    static const BOOL initialised = SUCCEEDED(OleInitialize(nullptr));
    return initialised;
}
