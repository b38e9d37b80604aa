// The request the core host window answers itself besides the close post and the command routing.
#pragma once
#include <windows.h>

// lParam an int32_t* that receives the answer: 1 for a series core.
constexpr UINT WM_CORE_IS_MODEL_CORE = 1062;
