// The multi-state lamp's state dialog of the installed "Seva\SevaDlg.dll" beside the installed
// representation manager on the installation's design libraries: a state in a design offers only the
// colours and pattern that the design's OFF shapes take from it, which are all its entry keeps, when
// the dialog opens and whenever another design is chosen; its text colour is always offered.
#include "PartSheetPageFixture.h"

#include <deque>
#include <string>

#include "Contracts/DialogLibrary/DialogCodes.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ResourceLibrary/SevaLampPageIds.h"
#include "InstallationFolder.h"
#include "Records/ScreenObjects/MultiLampRecord.h"
#include "Records/ScreenObjects/PartRepresentationRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SlotTable.h"

namespace LampStateDesignColoursTests
{
// the installed multi lamp library: its frame and round designs draw the state in their OFF shapes,
// its cell design has no shape
constexpr uint32_t kFrame = 1, kRound = 2, kCell = 3;
constexpr int kOffered[] = {IDC_STATEDLG_COLOUR1, IDC_STATEDLG_COLOUR1_CAPTION, IDC_STATEDLG_COLOUR2,
                            IDC_STATEDLG_COLOUR2_CAPTION, IDC_STATEDLG_PATTERN, IDC_STATEDLG_PATTERN_CAPTION,
                            IDC_STATEDLG_COLOUR3};

class LampStateDesignColoursTest : public PartSheetPageFixture
{
protected:
    void SetUp() override
    {
        PartSheetPageFixture::SetUp();
        ASSERT_NE(UseInstalledManager(SLOT_REPRESENTATION, "Seva\\SevaRepresentationManager.dll"), nullptr);
        CString designs = InstalledFile("Lib\\Parts").c_str();
        ASSERT_EQ(SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0), 1);
        // the design chooser is played here: it gives the next design of the queue
        m_loader.SetScript([this](UINT message, WPARAM code, LPARAM record) -> LRESULT {
            if (message != WM_DLGLOADER_RUN_DIALOG || code != DLG_DESIGN_CHOOSER || m_chosen.empty())
                return 0;
            auto* request = reinterpret_cast<PartRepresentationRecord*>(record);
            request->m_DesignNumbers[0] = m_chosen.front();
            request->m_DesignName = "Chosen";
            m_chosen.pop_front();
            return IDOK;
        });
        RegisterSlot(SLOT_DIALOG_LOADER, m_loader.Handle());
    }

    // Which of the state's colour controls are enabled, as "1" and "0" in kOffered's order.
    static std::string Offered(HWND dialog)
    {
        std::string text;
        for (int id : kOffered)
            text += Enabled(dialog, id) ? "1" : "0";
        return text;
    }

    // Value0 in the design, its dialog opened: what it offers, then after each choice of the queue.
    std::vector<std::string> OfferedWhileChoosing(uint32_t design, std::deque<uint32_t> choices)
    {
        m_chosen = choices;
        MultiLampRecord lamp;
        lamp.m_TypeCode = TYPE_MULTI_LAMP;
        lamp.m_AppearanceMode = 0;
        lamp.m_StateTexts[0].m_DesignNumber = design;
        lamp.m_StateTexts[0].m_Name = "Designed";
        lamp.m_EditStateIndex = 1;
        std::vector<std::string> offered;
        m_driver.Queue([&](CDialog& dialog) {
            HWND window = dialog.GetSafeHwnd();
            offered.push_back(Offered(window));
            for (size_t i = 0; i < choices.size(); ++i)
            {
                ::SendMessageA(window, WM_COMMAND, MAKEWPARAM(IDC_STATEDLG_LOOK, BN_CLICKED), 0);
                offered.push_back(Offered(window));
            }
            ::PostMessageA(window, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        });
        EXPECT_EQ(m_createDialog(DLG_MULTI_STATE_LAMP_STATE, &lamp), IDCANCEL);
        return offered;
    }

    RecordingWindow m_loader;
    std::deque<uint32_t> m_chosen;
};

// Opened in each design: the frame and the round design take both colours and the pattern, the cell
// takes none, and the text colour stays offered in each.
TEST_F(LampStateDesignColoursTest, AStateOffersTheColoursItsDesignKeeps)
{
    struct Case
    {
        uint32_t design;
        const char* offered;
    };
    for (const Case& c : {Case{kFrame, "1111111"}, Case{kRound, "1111111"}, Case{kCell, "0000001"}})
        EXPECT_EQ(OfferedWhileChoosing(c.design, {}), std::vector<std::string>{c.offered}) << "design " << c.design;
}

// Choosing the cell withdraws the colours and the pattern; choosing a design that takes them offers
// them again.
TEST_F(LampStateDesignColoursTest, ChoosingAnotherDesignOffersItsColours)
{
    EXPECT_EQ(OfferedWhileChoosing(kRound, {kCell, kRound, kCell, kFrame}),
              (std::vector<std::string>{"1111111", "0000001", "1111111", "0000001", "1111111"}));
}
} // namespace LampStateDesignColoursTests
