// A record test with the installed font manager in its slot, the other components the records ask
// as the fixtures' doubles; the colour numbers 3 and 5 have texts.
#pragma once
#include <gtest/gtest.h>

#include "DeviceManagerDouble.h"
#include "InstalledFontManager.h"
#include "ServiceDoubles.h"
#include "TriggerConditionDouble.h"

class InstalledFontRecordTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_services.m_colourTexts = {{3, "003"}, {5, "005"}};
        ASSERT_TRUE(m_fonts.HoldsTheSlot()) << "the installed font manager holds its slot";
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    InstalledFontManager m_fonts{m_services};
};
