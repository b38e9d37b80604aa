// The dialog library's requests to the project manager (slot 2) and the device manager (slot 12):
// each goes under the number the bound series' manager answers it by, as the series' row numbers it;
// the answer is the manager's, 0 when its slot is empty.
#pragma once
#include <windows.h>

#include <cstdint>

LRESULT SendToProjectManager(UINT message, WPARAM wParam, LPARAM lParam);
LRESULT SendToDeviceManager(UINT message, WPARAM wParam, LPARAM lParam);
// After a browse: the device manager's tag protocol kind into the word, asked only where the series
// addresses controller data by tag name; elsewhere the word keeps its preset.
void AskTagProtocolKind(int32_t& kind);
void AskTagProtocolKind(uint32_t& kind);
