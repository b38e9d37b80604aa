// The Layout tab's Size boxes of the installed program as a user types into them: a button selected,
// its width typed and Enter pressed, then its height; the button takes the size typed and keeps its
// place.
#include "LayoutTabTest.h"

namespace LayoutSizeProgramTests
{
constexpr WPARAM kBitButtonTool = 25618;
constexpr POINT kFrom = {200, 200}, kTo = {260, 240};
} // namespace LayoutSizeProgramTests

class LayoutSizeProgramTest : public LayoutTabTest
{
};

TEST_F(LayoutSizeProgramTest, AWidthAndAHeightTypedIntoTheSizeBoxesAreTheSelectedButtonsSize)
{
    using namespace LayoutSizeProgramTests;
    OnNewScreen({"Seva 54", "Lobi 21"},
                [&](OpenScreen& screen)
                {
                    DrawWithTool(screen.frame, screen.view, kBitButtonTool, kFrom, kTo);
                    ASSERT_TRUE(ShowLayoutTab(screen.frame)) << "the Layout tab";
                    RealClick(screen.view, Between(kFrom, kTo));
                    Settle(screen.view);
                    const std::string x = Shown(screen.frame, kXEdit), y = Shown(screen.frame, kYEdit);
                    ASSERT_FALSE(x.empty());
                    for (const auto& typed : {std::make_pair(kWidthEdit, "120"), std::make_pair(kHeightEdit, "80")})
                    {
                        SCOPED_TRACE(typed.first);
                        HWND edit = RibbonEdit(screen.frame, typed.first);
                        ASSERT_TRUE(IsWindowEnabled(edit));
                        SetForegroundWindow(screen.frame);
                        PostMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
                        PostMessageA(edit, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
                        Settle(edit);
                        SetWindowTextA(edit, typed.second);
                        PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
                        PostMessageA(edit, WM_KEYUP, VK_RETURN, 0);
                        Settle(screen.view);
                        // the object clicked again: the boxes show its size as it now is
                        RealClick(screen.view, Between(kFrom, kTo));
                        Settle(screen.view);
                        EXPECT_EQ(typed.second, Shown(screen.frame, typed.first));
                        EXPECT_EQ(x, Shown(screen.frame, kXEdit)) << "the button keeps its place";
                        EXPECT_EQ(y, Shown(screen.frame, kYEdit));
                    }
                    EXPECT_EQ("120", Shown(screen.frame, kWidthEdit)) << "the width kept by the height";
                });
}
