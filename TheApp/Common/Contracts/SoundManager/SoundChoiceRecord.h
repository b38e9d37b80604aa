// What the system page's sound button hands the sound manager with WM_SND_CHOOSE_SOUND and wParam
// SND_RUN_CHOOSE: the number the sound library opens on, and after OK the sound chosen there.
#pragma once
#include <cstdint>
#include <windows.h>

#include "CString.h"

constexpr WPARAM SND_RUN_CHOOSE = 195;

class SoundChoice
{
public:
    virtual ~SoundChoice() = default;

    int32_t m_SoundNumber = 0; // in: the number to open on; out: the chosen sound's number (1 to 1024)
    CString m_SoundName;       // out: the chosen sound's name, empty when its number holds none
    uint32_t m_field3 = 0;     // carried and copied; nothing reads it
};
