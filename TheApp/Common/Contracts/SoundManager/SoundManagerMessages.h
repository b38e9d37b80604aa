// Numbers of the requests that the series' outside sound manager answers in SLOT_SOUND_MANAGER, as
// the editor commands send them.
#pragma once
#include <windows.h>

constexpr UINT WM_SND_RUN_1036 = 1036;
constexpr UINT WM_SND_GET_MODIFIED = 1030; // wParam 0, lParam int32_t*: set to 1 with unsaved changes
constexpr UINT WM_SND_SET_MODIFIED = 1031; // lParam int32_t* holding the flag
constexpr UINT WM_SND_REGISTER_USES = 1034; // no parameters: registers the address uses it owns
// wParam CString* a tag's text, lParam CDWordArray* that receives the IDs of the sounds bound to that
// tag, in order; nonzero when answered.
constexpr UINT WM_SND_GET_TAG_IDS = 1039;
// No parameters: the sound data adapted to the project's new model; 1 when done.
constexpr UINT WM_SND_ADAPT_TO_MODEL = 1028;
