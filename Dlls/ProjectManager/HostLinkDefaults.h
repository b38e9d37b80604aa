// The host-link values of a project whose panel variant or host protocol changed: back to their
// constructed values, then the protocol's model byte and the defaults of its items 1 to 4 as the
// project database gives them.
#pragma once
#include <windows.h>

#include "CString.h"

class ProjectSettings;

class HostLinkDefaults
{
public:
    // The answer of the last model-byte or item-text request.
    static LRESULT Reload(ProjectSettings& settings);
    static void Reset(ProjectSettings& settings);
    // The item's default text read in the radix (8, 10, else hexadecimal); false for an empty or
    // unreadable text.
    static bool ParseItemText(const CString& text, int radix, unsigned int& value);

private:
    static LRESULT ReadItemText(const CString& protocol, int item, CString& text);
};
