// A width and height: the Win32 SIZE with constructors and comparison.
#pragma once
#include <windows.h>

class CSize : public tagSIZE
{
public:
    // construction
    CSize() : tagSIZE{0, 0} {}
    CSize(int initCX, int initCY) : tagSIZE{initCX, initCY} {}
    CSize(SIZE initSize) : tagSIZE(initSize) {}

    // comparison
    bool operator==(SIZE other) const { return cx == other.cx && cy == other.cy; }
    bool operator!=(SIZE other) const { return !(*this == other); }
};
