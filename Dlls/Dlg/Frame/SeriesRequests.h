// The dialog library's requests to the project manager (slot 2), the device manager (slot 12) and the
// current-format serializer (slot 5): each goes under the number the bound series' component answers
// it by, as the series' row numbers it; the answer is the component's, 0 when its slot is empty or the
// series' component does not answer the request (then nothing is sent).
#pragma once
#include <windows.h>

#include <cstdint>

LRESULT SendToProjectManager(UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendToDeviceManager(UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendToCurrentSerializer(UINT message, WPARAM wParam, LPARAM lParam);
// After a browse: the device manager's tag protocol kind into the word, asked only where the series
// addresses controller data by tag name; elsewhere the word keeps its preset.
void AskTagProtocolKind(int32_t& kind);
void AskTagProtocolKind(uint32_t& kind);
