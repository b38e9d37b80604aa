// The project's totals that the checks before saving and transfer compare with the panel model's
// first two limits: its base and popup screens, and the parts on them.
#pragma once

#include <cstdint>

struct ProjectStatistics
{
    int32_t m_ScreenCount = 0;
    int32_t m_PartCount = 0;
};
