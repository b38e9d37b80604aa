// The format-4.10 screen import: a folder's screen files (1067) or one template screen (1070) loaded
// by this serializer's own screen documents and stored by the current-format serializer, so that they
// join the project in the current format.
#pragma once
#include <windows.h>

class CSerializerWnd;

namespace ser410
{
LRESULT ImportScreenFolder(CSerializerWnd& window, WPARAM wParam, LPARAM lParam); // 1067
LRESULT ImportScreenFile(CSerializerWnd& window, WPARAM wParam, LPARAM lParam);   // 1070
} // namespace ser410
