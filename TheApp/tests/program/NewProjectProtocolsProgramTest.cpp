// The host protocols File > New offers in the installed program, as an engineer meets them choosing a
// model: the tag protocol for the Seva models that keep tags only; a Rask or older-series model offers
// the default protocol alone, and the tag protocol chosen for a Seva model gives way to it when such a
// model is chosen after.
#include "SevaProjectTest.h"

namespace NewProjectProtocolsProgramTests
{
constexpr char kDefaultProtocol[] = "MODBUS TCP";
constexpr char kTagProtocol[] = "Ethernet/IP(Logix Native Tag)";

TEST_F(SevaProjectTest, TheNewProjectDialogOffersTheTagProtocolOnlyForTheModelsThatKeepTags)
{
    ProgramUnderTest program;
    HWND mainWindow = Start(program);
    ASSERT_NE(nullptr, mainWindow);
    Choose(mainWindow, kNewProject);
    HWND dialog = NextDialog(program, kNewModel);
    ASSERT_NE(nullptr, dialog) << "the new-project dialog";
    const struct
    {
        const char* model;
        int protocols;
    } offers[] = {{"Seva 52", 2}, {"Rask 40", 1}, {"Lobi 21", 1}, {"Brax 14", 1}, {"Seva 54", 2}};
    for (const auto& offer : offers)
    {
        SCOPED_TRACE(offer.model);
        ASSERT_TRUE(DialogDriver::ChooseListItem(dialog, kNewModel, offer.model));
        EXPECT_EQ(offer.protocols, SendDlgItemMessageA(dialog, kNewProtocol, CB_GETCOUNT, 0, 0));
        EXPECT_EQ(offer.protocols == 2, DialogDriver::ChooseListItem(dialog, kNewProtocol, kTagProtocol));
    }
    // the tag protocol chosen for Seva 54 above, then a Rask model
    ASSERT_TRUE(DialogDriver::ChooseListItem(dialog, kNewModel, "Rask 40"));
    EXPECT_EQ(kDefaultProtocol, ProgramUnderTest::ControlText(dialog, kNewProtocol));
    ASSERT_TRUE(DialogDriver::PressButton(dialog, IDCANCEL));
    ExitCleanly(program, program.WaitForSettledMainWindow(kStartLimit));
}
} // namespace NewProjectProtocolsProgramTests
