// The address-validity check used before an owned record is deleted: asks the virtual memory
// manager whether every page of a block is committed and accessible. It cannot tell a live object
// from freed heap memory; it only keeps a stray pointer from faulting.
#pragma once

#include "FrameworkApi.h"
#include <windows.h>

// TRUE when the size bytes at address lie in committed pages that can be read (and written, when
// readWrite is TRUE); FALSE for null and for a range that wraps around.
FRAMEWORK_API BOOL AfxIsValidAddress(const void* address, UINT size, BOOL readWrite = TRUE);
