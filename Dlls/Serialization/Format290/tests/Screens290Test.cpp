// The format-2.90 screen documents through requests 1025 and 1026 of the Mivo 2.90 window: each empty
// kind saves to the bytes its layout table gives, loads back into the same request and saves again byte
// for byte; the input orders 0 to 2 and the popup's options as 2.90 stores them.
#include "Screens290Fixture.h"

#include <string>

#include "Goldens290.h"

TEST_F(Screens290, EachEmptyKindSavesItsLayoutAndLoadsBackToTheSameBytes)
{
    struct Case
    {
        const char* name;
        int32_t kind;
        std::string bytes;
    };
    // The options 1 and 2 stand in bits 0 and 3.
    const Case cases[] = {{"base", 0, golden290::BaseScreen()}, {"popup", 1, golden290::PopupScreen(0x09)}};
    for (const Case& c : cases)
    {
        const std::string file = std::string(c.name) + ".scr";
        ScreenFileRequest request;
        Prepare(request, c.kind, file);
        if (c.kind == 0)
            FillBase(request);
        else
            FillPopup(request);
        ASSERT_EQ(Save(&request), 1) << c.name << (m_boxes.Count() ? m_boxes.Last().text : "");
        EXPECT_EQ(TempFolder::Read(m_folder.File(file)), c.bytes) << c.name;

        ScreenFileRequest loaded;
        Prepare(loaded, c.kind, "unused");
        loaded.m_FilePath = m_folder.Write(std::string(c.name) + "-golden.scr", c.bytes).c_str();
        ASSERT_EQ(Load(&loaded), 1) << c.name;
        EXPECT_EQ(loaded.m_Objects.GetItemCount(), 0) << c.name;
        EXPECT_EQ(loaded.m_ScreenNumber, request.m_ScreenNumber) << c.name;
        EXPECT_EQ(loaded.m_Width, request.m_Width) << c.name;
        EXPECT_EQ(loaded.m_Height, request.m_Height) << c.name;
        EXPECT_EQ(loaded.m_BackgroundColor, request.m_BackgroundColor) << c.name;
        EXPECT_EQ(loaded.InputOrder(), request.InputOrder()) << c.name;
        EXPECT_STREQ(loaded.ScreenName(), request.ScreenName()) << c.name;
        for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
            EXPECT_EQ(loaded.PopupOptionFlag(flag), request.PopupOptionFlag(flag)) << c.name << " " << flag;
        loaded.m_FilePath = m_folder.File(std::string(c.name) + "-again.scr").c_str();
        ASSERT_EQ(Save(&loaded), 1) << c.name;
        EXPECT_EQ(TempFolder::Read(m_folder.File(std::string(c.name) + "-again.scr")), c.bytes) << c.name;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// Byte 9 holds the first, fourth, third, second and fifth option in bits 0 to 4.
TEST_F(Screens290, APopupStoresItsOptionsInTheLaterFormatsBitOrder)
{
    const uint8_t bitOfOption[ScreenFileRequest::kPopupOptionFlags] = {0x01, 0x08, 0x04, 0x02, 0x10};
    for (int option = 0; option < ScreenFileRequest::kPopupOptionFlags; ++option)
    {
        ScreenFileRequest request;
        Prepare(request, 1, "popup.scr");
        FillPopup(request);
        for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
            request.PopupOptionFlag(flag) = flag == option ? 1 : 0;
        ASSERT_EQ(Save(&request), 1) << option;
        EXPECT_EQ(TempFolder::Read(m_folder.File("popup.scr")), golden290::PopupScreen(bitOfOption[option])) << option;

        ScreenFileRequest loaded;
        Prepare(loaded, 1, "popup.scr");
        ASSERT_EQ(Load(&loaded), 1) << option;
        for (int flag = 0; flag < ScreenFileRequest::kPopupOptionFlags; ++flag)
            EXPECT_EQ(loaded.PopupOptionFlag(flag), flag == option ? 1u : 0u) << option << " " << flag;
    }
}

// Each of the input orders 0, 1 and 2 is stored and read back.
TEST_F(Screens290, EveryInputOrderFromZeroToTwoIsKept)
{
    for (int16_t order : {0, 1, 2})
    {
        ScreenFileRequest request;
        Prepare(request, 0, "base.scr");
        FillBase(request);
        request.InputOrder() = order;
        ASSERT_EQ(Save(&request), 1) << order;
        EXPECT_EQ(TempFolder::Read(m_folder.File("base.scr")), golden290::BaseScreen(order)) << order;
        ScreenFileRequest loaded;
        Prepare(loaded, 0, "base.scr");
        loaded.InputOrder() = 7;
        ASSERT_EQ(Load(&loaded), 1) << order;
        EXPECT_EQ(loaded.InputOrder(), order);
    }
}
