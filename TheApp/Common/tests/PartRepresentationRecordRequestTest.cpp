#include "Records/ScreenObjects/PartRepresentationRecord.h"

#include <gtest/gtest.h>

#include "Records/ScreenObjects/LampRecord.h"

// The request takes the view part of the part it is built from (kind, screen, rectangle, designs and
// colours) and starts with nothing listed, so the chooser sees exactly the part's state.
TEST(PartRepresentationRecord, AsChooserRequestTakesThePartsViewPartAndStartsEmpty)
{
    LampRecord lamp;
    lamp.m_OwnerKey = 0x20004;
    lamp.m_StartPoint = CPoint(10, 20);
    lamp.m_EndPoint = CPoint(70, 50);
    lamp.m_AppearanceMode = 0;
    lamp.m_DesignNumbers = {12, 7};
    lamp.m_OnColour2 = 0x123456;
    lamp.m_OffFillPattern = 4;
    lamp.m_DesignLock = 1;
    lamp.m_Comment = "not part of the view";

    const PartRepresentationRecord request(lamp);
    EXPECT_EQ(request.m_TypeCode, lamp.m_TypeCode);
    EXPECT_EQ(request.m_OwnerKey, 0x20004u);
    EXPECT_EQ(request.m_StartPoint, CPoint(10, 20));
    EXPECT_EQ(request.m_EndPoint, CPoint(70, 50));
    EXPECT_EQ(request.m_AppearanceMode, 0);
    EXPECT_EQ(request.m_DesignNumbers, lamp.m_DesignNumbers);
    EXPECT_EQ(request.m_OnColour2, 0x123456u);
    EXPECT_EQ(request.m_OffFillPattern, 4u);
    EXPECT_EQ(request.m_DesignLock, 1u);
    EXPECT_TRUE(request.m_DesignName.IsEmpty());
    EXPECT_EQ(request.m_CategoryCodes.GetSize(), 0);
    EXPECT_EQ(request.m_ThumbnailSets.GetCount(), 0);
    EXPECT_EQ(request.m_SelectedCategoryCode, 0);
    EXPECT_EQ(request.m_OwnerWindow, nullptr);
}
