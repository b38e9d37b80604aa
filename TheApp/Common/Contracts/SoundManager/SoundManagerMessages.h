// Numbers of the requests that the series' outside sound manager answers in SLOT_SOUND_MANAGER, as
// the editor commands send them.
#pragma once
#include <windows.h>

constexpr UINT WM_SND_RUN_1036 = 1036;
