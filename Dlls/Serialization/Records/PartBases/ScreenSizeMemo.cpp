#include "Records/PartBases/ScreenSizeMemo.h"

namespace
{
thread_local ScreenSizeMemo* t_screenSizeMemo = nullptr;
} // namespace

ScreenSizeMemo::ScreenSizeMemo()
{
    if (t_screenSizeMemo == nullptr)
        t_screenSizeMemo = this;
}

ScreenSizeMemo::~ScreenSizeMemo()
{
    if (t_screenSizeMemo == this)
        t_screenSizeMemo = nullptr;
}

ScreenSizeMemo* ScreenSizeMemo::Current()
{
    return t_screenSizeMemo;
}
