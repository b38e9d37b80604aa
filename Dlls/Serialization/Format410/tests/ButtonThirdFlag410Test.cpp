// The third flag of a button (the view page's design option) through the installed
// "Rask\RaskSerialization_410.dll": a save stores it as bit 7 of the design block's display mode, a
// load gives it back from that bit, and a screen saved again keeps its bytes.
#include "InstalledScreens410Fixture.h"

#include <memory>
#include <string>

#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "Parts410.h"
#include "Records/ButtonsAndCommands/ButtonEditorFields.h"
#include "Records/ScreenObjects/PartsRecord.h"

namespace ButtonThirdFlag410Tests
{
class ButtonThirdFlag410 : public InstalledScreens410
{
protected:
    ButtonThirdFlag410() { m_destination = m_devices.Add(1, 0, 300, 255, "D300"); }

    DeviceManagerDouble m_devices{m_services.m_process};
    uint32_t m_destination = 0;
};

TEST_F(ButtonThirdFlag410, TheThirdFlagIsBit7OfTheDisplayModeBothWays)
{
    ASSERT_NE(nullptr, m_serializer);
    const struct
    {
        int32_t typeCode;
        int32_t display; // 0 a design, 2 none: design kind 1 and display mode 1 either way
        uint32_t flag;
        uint8_t mode;
        uint32_t flagBack;
    } cases[] = {
        {502, 0, 0, 0x01, 0}, {502, 0, 1, 0x81, 1}, {502, 2, 1, 0x81, 1},
        {503, 0, 7, 0x81, 1}, {526, 0, 1, 0x81, 1}, {526, 2, 0, 0x01, 0},
    };
    for (const auto& c : cases)
    {
        const std::string label = std::to_string(c.typeCode) + " display " + std::to_string(c.display) + " flag " +
                                  std::to_string(c.flag);
        std::string body;
        std::unique_ptr<FigureRecord> part = parts410::NewPart(c.typeCode, m_destination, body);
        auto& button = static_cast<PartsRecord&>(*part);
        button.m_AppearanceMode = c.display;
        ButtonEditorFields::DesignA(button) = 7;
        ButtonEditorFields::DesignB(button) = 9;
        button.ButtonOption() = c.flag;
        ScreenFileRequest request;
        PrepareScreen(request, 0, "screen.scr");
        Add(request, m_entities.AddRecord(std::move(part)));
        ASSERT_EQ(1, Save(&request)) << label << LastBox();
        // The design block: the 60 x 30 button's size, its two design numbers (none without a design),
        // kind 1, the mode and two empty design lists.
        const uint16_t first = c.display == 0 ? 7 : 0, second = c.display == 0 ? 9 : 0;
        const std::string design =
            ExpectedBytes().U16(60).U16(30).U16(first).U16(second).U8(1).U8(c.mode).U8(0).U8(0).Bytes();
        const std::string saved = TempFolder::Read(m_folder.File("screen.scr"));
        EXPECT_NE(std::string::npos, saved.find(design)) << label;

        const size_t made = m_entities.m_createdReferences.size();
        ScreenFileRequest loaded;
        PrepareScreen(loaded, 0, "screen.scr");
        ASSERT_EQ(1, Load(&loaded)) << label << LastBox();
        ASSERT_EQ(made + 1, m_entities.m_createdReferences.size()) << label;
        auto& back = const_cast<FigureRecord&>(*m_entities.Object(m_entities.m_createdReferences[made]));
        EXPECT_EQ(c.flagBack, static_cast<PartsRecord&>(back).ButtonOption()) << label;
        loaded.m_FilePath = m_folder.File("again.scr").c_str();
        ASSERT_EQ(1, Save(&loaded)) << label << LastBox();
        EXPECT_EQ(saved, TempFolder::Read(m_folder.File("again.scr"))) << label;
    }
    EXPECT_EQ(0u, m_boxes.Count()) << LastBox();
}
} // namespace ButtonThirdFlag410Tests
