// The request with which the system page asks the series' sound manager for a sound (slot 30, message
// 1036 with wParam 195): the number to start from in, the chosen sound's number and name out.
#pragma once
#include <cstdint>

#include "CString.h"

class SoundChoice
{
public:
    // construction
    SoundChoice() = default;
    SoundChoice(const SoundChoice& source) { Assign(source); }
    SoundChoice& operator=(const SoundChoice& source) { return Assign(source); }
    virtual ~SoundChoice();

    // operations
    virtual SoundChoice& Assign(const SoundChoice& source);

    // attributes
    int32_t m_SoundNumber = 0; // 1 to 1024
    CString m_SoundName;
    uint32_t m_field3 = 0;
};
