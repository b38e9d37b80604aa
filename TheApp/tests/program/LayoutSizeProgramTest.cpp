// The Layout tab's Size boxes of the installed program as a user types into them: a button selected,
// its width typed and Enter pressed, then its height; the button takes the size typed and keeps its
// place. After a paste they show the pasted button.
#include "LayoutTabTest.h"

#include <string>

namespace LayoutSizeProgramTests
{
constexpr WPARAM kBitButtonTool = 25618;
constexpr POINT kFrom = {200, 200}, kTo = {260, 240};
} // namespace LayoutSizeProgramTests

class LayoutSizeProgramTest : public LayoutTabTest
{
protected:
    // A bit button drawn and clicked with the Layout tab shown: the X and Y its boxes show.
    static void DrawAndSelectButton(OpenScreen& screen, std::string& x, std::string& y)
    {
        using namespace LayoutSizeProgramTests;
        DrawWithTool(screen.frame, screen.view, kBitButtonTool, kFrom, kTo);
        ASSERT_TRUE(ShowLayoutTab(screen.frame)) << "the Layout tab";
        RealClick(screen.view, Between(kFrom, kTo));
        Settle(screen.view);
        x = Shown(screen.frame, kXEdit);
        y = Shown(screen.frame, kYEdit);
    }

    // The layout box clicked, the text typed into it and Enter pressed, as a user does.
    static void TypeInto(OpenScreen& screen, int id, const char* text)
    {
        HWND edit = RibbonEdit(screen.frame, id);
        ASSERT_TRUE(IsWindowEnabled(edit));
        SetForegroundWindow(screen.frame);
        PostMessageA(edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
        PostMessageA(edit, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
        Settle(edit);
        SetWindowTextA(edit, text);
        PostMessageA(edit, WM_KEYDOWN, VK_RETURN, 0);
        PostMessageA(edit, WM_KEYUP, VK_RETURN, 0);
        Settle(screen.view);
    }
};

TEST_F(LayoutSizeProgramTest, AWidthAndAHeightTypedIntoTheSizeBoxesAreTheSelectedButtonsSize)
{
    using namespace LayoutSizeProgramTests;
    OnNewScreen({"Seva 54", "Lobi 21"},
                [&](OpenScreen& screen)
                {
                    std::string x, y;
                    ASSERT_NO_FATAL_FAILURE(DrawAndSelectButton(screen, x, y));
                    ASSERT_FALSE(x.empty());
                    for (const auto& typed : {std::make_pair(kWidthEdit, "120"), std::make_pair(kHeightEdit, "80")})
                    {
                        SCOPED_TRACE(typed.first);
                        ASSERT_NO_FATAL_FAILURE(TypeInto(screen, typed.first, typed.second));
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

// A button copied and pasted with Ctrl+C and Ctrl+V: the boxes show the pasted button, which lies beside
// the copied one; an X typed for it moves the pasted button alone and to that X only, its Y and size as
// they were, and the copied button stays where it was.
TEST_F(LayoutSizeProgramTest, AfterAPasteTheBoxesShowThePastedPartAndAnXTypedMovesItAlone)
{
    using namespace LayoutSizeProgramTests;
    OnNewScreen({"Seva 54", "Lobi 21"},
                [&](OpenScreen& screen)
                {
                    std::string x, y;
                    ASSERT_NO_FATAL_FAILURE(DrawAndSelectButton(screen, x, y));
                    const std::string w = Shown(screen.frame, kWidthEdit), h = Shown(screen.frame, kHeightEdit);
                    ASSERT_FALSE(x.empty());
                    RealKey(screen.view, 'C', true);
                    RealKey(screen.view, 'V', true);
                    Settle(screen.view);
                    const std::string pastedX = Shown(screen.frame, kXEdit), pastedY = Shown(screen.frame, kYEdit);
                    EXPECT_NE(x, pastedX) << "the boxes show the pasted button, not the copied one";
                    EXPECT_NE(y, pastedY);
                    EXPECT_EQ(w, Shown(screen.frame, kWidthEdit));
                    EXPECT_EQ(h, Shown(screen.frame, kHeightEdit));

                    ASSERT_NO_FATAL_FAILURE(TypeInto(screen, kXEdit, "500"));
                    // The pasted button where the X typed and its own Y put it, from the copied one's place
                    // in the view.
                    const POINT middle = Between(kFrom, kTo);
                    RealClick(screen.view, {middle.x + 500 - std::stoi(x), middle.y + std::stoi(pastedY) - std::stoi(y)});
                    Settle(screen.view);
                    EXPECT_EQ("500", Shown(screen.frame, kXEdit)) << "the pasted button took the X typed";
                    EXPECT_EQ(pastedY, Shown(screen.frame, kYEdit)) << "and kept its own Y";
                    EXPECT_EQ(w, Shown(screen.frame, kWidthEdit));
                    EXPECT_EQ(h, Shown(screen.frame, kHeightEdit));
                    RealClick(screen.view, middle);
                    Settle(screen.view);
                    EXPECT_EQ(x, Shown(screen.frame, kXEdit)) << "the copied button stays";
                    EXPECT_EQ(y, Shown(screen.frame, kYEdit));
                });
}
