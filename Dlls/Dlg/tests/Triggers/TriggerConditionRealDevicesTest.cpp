// The trigger-condition page of a lamp's sheet with the installed trigger-condition library and the
// installed device manager ("ModbusRtu.def" opened): an address typed as the address edits and the
// device browser write it, the symbol and the number one blank apart, is taken as one address, as
// the same address written together is.
#include "InstalledManagersFixture.h"

#include <string>

#include "CPropertySheet.h"
#include "CString.h"
#include "Contracts/ResourceLibrary/SevaTriggerDialogIds.h"
#include "Contracts/TriggerConditions/TriggerConditionMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "Records/ScreenObjects/FigureTextRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace TriggerConditionRealDevicesTests
{
constexpr char kPage[] = "CTriggerConditionPPage";
constexpr int kBitTurnsOn = 1;

class TriggerConditionRealDevicesTest : public InstalledManagersFixture
{
protected:
    void SetUp() override
    {
        InstalledManagersFixture::SetUp();
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        m_conditions = AfxLoadLibrary(InstalledFile("PLUGINS\\Trevanth.dll").c_str());
        s_process->Table().RegisterSlot(SLOT_HUB, m_hub.Handle());
        ASSERT_NE(m_conditions, nullptr);
    }
    void TearDown() override
    {
        s_process->Table().RegisterSlot(SLOT_HUB, s_process->HubWindow());
        if (m_conditions != nullptr)
            AfxFreeLibrary(m_conditions);
        InstalledManagersFixture::TearDown();
    }

    // The lamp's sheet with the text typed as its condition, then the button; the record afterwards.
    LampRecord Typed(const char* text, int button)
    {
        LampRecord lamp;
        lamp.m_Trigger.m_ConditionKind = kBitTurnsOn;
        RunOnPage(
            lamp, kPage,
            [&](CPropertySheet&, HWND page)
            { DialogDriver::SetControlText(page, IDC_TRIG_FIRST_CONDITION, text); },
            button);
        return lamp;
    }

    // The library's text of the lamp's condition, and the device manager's text of its address operand.
    static std::pair<std::string, std::string> Stored(const LampRecord& lamp)
    {
        const uint32_t handle = lamp.m_Trigger.m_ConditionNumbers[0];
        CString text;
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_TEXT, handle, reinterpret_cast<LPARAM>(&text));
        FigureTextRecord condition;
        SendToSlot(SLOT_TRIGGER_CONDITIONS, WM_TRIG_GET_CONDITION, handle,
                   reinterpret_cast<LPARAM>(&condition));
        const uint32_t address =
            condition.m_FirstTexts.GetSize() == 1
                ? static_cast<uint32_t>(condition.m_FirstTexts[0].m_Values[TRIG_OPERAND_TAG])
                : 0;
        return {std::string(text), TextOfHandle(address)};
    }

    HINSTANCE m_conditions = nullptr;
};

// Both spellings commit one address operand that names the manager's address; a text whose number is
// split is refused and leaves the lamp without a condition.
TEST_F(TriggerConditionRealDevicesTest, AnAddressWithABlankAfterItsSymbolIsOneAddress)
{
    const LampRecord together = Typed("D300", IDOK);
    ASSERT_NE(together.m_Trigger.m_ConditionNumbers[0], 0u);
    const auto joined = Stored(together);
    EXPECT_EQ(joined.first, "D300");
    ASSERT_FALSE(joined.second.empty()) << "the operand names the manager's address";

    const LampRecord apart = Typed("D 300", IDOK);
    ASSERT_NE(apart.m_Trigger.m_ConditionNumbers[0], 0u) << "the text the address edits show is a condition";
    const auto spaced = Stored(apart);
    EXPECT_EQ(spaced.first, "D 300") << "kept as typed";
    EXPECT_EQ(spaced.second, joined.second) << "the same address";

    m_boxes.SetDefaultAnswer(IDOK);
    const LampRecord split = Typed("D 3 00", IDOK);
    EXPECT_EQ(split.m_Trigger.m_ConditionNumbers[0], 0u) << "refused: nothing committed";
    EXPECT_GE(m_boxes.Count(), 1u) << "the library's reason is shown";
}
} // namespace TriggerConditionRealDevicesTests
