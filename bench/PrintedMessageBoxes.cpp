#include "PrintedMessageBoxes.h"

#include <windows.h>

#include <cstdio>

#include "MessageBox.h"

namespace
{
const char* g_indent = "";
} // namespace

void PrintMessageBoxes(const char* indent)
{
    g_indent = indent;
    AfxSetMessageBoxHandler(
        [](const AFX_MESSAGEBOX_REQUEST& request, void*)
        {
            printf("%smessage: %s\n", g_indent, request.lpszText);
            return IDOK;
        },
        nullptr);
}
