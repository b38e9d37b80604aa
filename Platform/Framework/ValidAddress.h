// The address-validity check used before an owned record is deleted: asks the virtual memory
// manager whether every page of a block is committed and accessible. It cannot tell a live object
// from freed heap memory; it only keeps a stray pointer from faulting.
#pragma once

#include "FrameworkApi.h"
#include <windows.h>

// TRUE when the size bytes at address lie in committed pages that can be read (and written, when
// readWrite is TRUE); FALSE for null and for a range that wraps around.
FRAMEWORK_API BOOL AfxIsValidAddress(const void* address, UINT size, BOOL readWrite = TRUE);

// While one lives on a thread, the checks of that thread answer from the readable and writable
// regions they have already asked the memory manager about: an owner deleting its records frees
// heap blocks only, which leaves every page of a live block committed, so the answers stay the
// same, and thousands of records cost one question per region instead of one each. Scopes nest;
// the known regions are forgotten when the outermost one ends. Open one only around work that
// neither releases nor re-protects memory itself.
class FRAMEWORK_API CValidAddressScope
{
public:
    CValidAddressScope();
    ~CValidAddressScope();
    CValidAddressScope(const CValidAddressScope&) = delete;
    CValidAddressScope& operator=(const CValidAddressScope&) = delete;
};
