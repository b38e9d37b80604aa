// What the system page's sound button hands the sound manager with WM_SND_RUN_1036 and wParam
// SND_RUN_CHOOSE: the number the sound library opens on, and after OK the sound chosen there.
#pragma once
#include <cstdint>

#include "CString.h"

constexpr WPARAM SND_RUN_CHOOSE = 195;

class SoundChoice
{
public:
    int32_t m_SoundNumber = 0; // in: the number to open on; out: the chosen sound's number
    CString m_FileName;        // out: the chosen sound's file, empty when its number holds none
};
