// An installed older-format library in slot 19 beside the installed current serializer in slot 5, for
// the usage update (1043) tests of the formats that hand their screens to the current serializer. The
// project database names the project file "<project>.prj", the recipe file "<project>.rcs", the packed
// picture copy "<project>.pkg" and the text set "Set0.msg", the project manager the project "Line".
#pragma once
#include <gtest/gtest.h>

#include "MessageBoxAnswerer.h"
#include "ScreenEntitiesDouble.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

struct UsageUpdateRow
{
    float formatVersion;
    const char* library; // below the installation folder
};

class UsageUpdateFixture : public ::testing::Test
{
protected:
    explicit UsageUpdateFixture(const UsageUpdateRow& row);
    ~UsageUpdateFixture() override;

    // The update of project "Line" in the test's folder, as the conversion sends it.
    LRESULT Update();
    bool Exists(const char* name) const;

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    HINSTANCE m_library = nullptr;
    HINSTANCE m_current = nullptr;
};
