// Numbers of the requests that the series' outside sound manager answers in SLOT_SOUND_MANAGER, as
// the editor commands send them.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"
#include "Contracts/SoundManager/SoundChoiceRecord.h"

// The sound choice: sent by the media command, wParam 0 and lParam 0, and by the system page's sound
// button, wParam SND_RUN_CHOOSE (195) and lParam the SoundChoice that holds the current number and
// receives the chosen sound (1 when one was chosen). 1037: wParam a sound number, lParam CString* that receives the
// sound's name; 1 when the project has that sound.
constexpr UINT WM_SND_CHOOSE_SOUND = 1036;
constexpr UINT WM_SND_GET_SOUND_NAME = 1037;
// lParam int32_t* (0 before the call): receives 1 while the sound library can be used; 1.
constexpr UINT WM_SND_IS_AVAILABLE = 1038;
// wParam 0, lParam CStringArray*: receives the names of the project's sound files (in "SLIB" of the
// project folder); nonzero when answered.
constexpr UINT WM_SND_GET_SOUND_FILES = 1026;
constexpr UINT WM_SND_GET_MODIFIED = 1030; // wParam 0, lParam int32_t*: set to 1 with unsaved changes
constexpr UINT WM_SND_SET_MODIFIED = 1031; // lParam int32_t* holding the flag
constexpr UINT WM_SND_REGISTER_USES = 1034; // no parameters: registers the address uses it owns
// wParam CString* a tag's text, lParam CDWordArray* that receives the IDs of the sounds bound to that
// tag, in order; nonzero when answered.
constexpr UINT WM_SND_GET_TAG_IDS = 1039;

// The save sequence: the sound data of the folder "SLIB" written; 1 on success.
constexpr UINT WM_SND_SAVE_SOUNDS = 1029;
// Applying a project: the sound data of the project's folder loaded; 1 on success.
constexpr UINT WM_SND_LOAD_PROJECT = 1028;
// Showing a packed project: lParam CStringArray*: the names of the project's sound files (1025), and
// the files found in its sound folder handed back (1033).
constexpr UINT WM_SND_LIST_SOUND_FILES = 1025;
constexpr UINT WM_SND_TAKE_FOUND_FILES = 1033;

// The part pages' sound choice, each request's record an AddressListSetting. The list, the choice and
// the screen-sound name take numbers of their own: 1026, 1028 and 1029 are the file list, the load and
// the save above. Whether sounds can be chosen is WM_SND_IS_AVAILABLE.
// wParam 0, lParam AddressListSetting*: its m_Names receive the library's sounds in number order, each
// its number (m_Index) and name (its file name without the extension); 1 while a project is open.
constexpr UINT WM_SND_GET_SOUND_LIST = 1040;
// wParam 0 or the part's screen key, lParam AddressListSetting* with m_ListFlag5 SND_SELECT_REQUEST and
// the preset sound's name in m_GroupChoiceName: the sound library opens on that sound; 1 when OK chose
// one, its number then in m_GroupChoiceNumber (0 for a row without a sound), else 0 and the request kept.
constexpr UINT WM_SND_SELECT_SOUND = 1041;
constexpr uint32_t SND_SELECT_REQUEST = 163;
// wParam the screen key (low 16 bits) and a sound number (high 16 bits), lParam CString*: a library
// screen's sounds are the project's, so it receives that sound's name; 1 when the library holds it.
constexpr UINT WM_SND_GET_SCREEN_SOUND_NAME = 1042;
// wParam CString* a sound's name, lParam int32_t* (in: the screen key; out: the sound's number, 0 for a
// name the library lacks, so that the none entry stores no sound); 1 when the name was found.
constexpr UINT WM_SND_FIND_SOUND_NUMBER = 1045;
// wParam 1: the bracket around the requests made for a part on a library screen; 1.
constexpr UINT WM_SND_BEGIN_ACCESS = 1048;
constexpr UINT WM_SND_END_ACCESS = 1049;
