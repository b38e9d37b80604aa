// One format's serializer window in slot 19 with the service and entity doubles around it, for the
// screen document tests of the older formats: each format names its window and version in a row, and
// loads a screen file through the window's load request as the screens list would.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

#include "CComponentWnd.h"
#include "MessageBoxAnswerer.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"

struct ScreenWindowRow
{
    float formatVersion;
    CComponentWnd* (*newWindow)(HINSTANCE library);
};

class ScreenWindowFixture : public ::testing::Test
{
protected:
    explicit ScreenWindowFixture(const ScreenWindowRow& row);
    ~ScreenWindowFixture() override;

    // The window starts here, after a format's own constructor has put its other components in their
    // slots, so that it finds them as it would in the editor.
    void SetUp() override;

    // The bytes written as "S0003.scr" and loaded as a screen of the kind for the screen key 0x0042.
    LRESULT Load(ScreenFileRequest& request, const std::string& bytes, int32_t kind = 0);

    // Seeded mutations of the screen: each loads whole or is refused, creating nothing, and the file
    // keeps its bytes. The count refused.
    int RefusedScreenMutants(const std::string& golden, std::mt19937::result_type seed, int count);

    ServiceDoubles m_services;
    ScreenEntitiesDouble m_entities{m_services.m_process};
    TempFolder m_folder;
    MessageBoxAnswerer m_boxes;
    std::unique_ptr<CComponentWnd> m_window;
};
