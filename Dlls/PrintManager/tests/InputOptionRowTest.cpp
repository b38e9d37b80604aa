// Row 3255 of the selector switch and the potentiometer: the Options page's input option, whatever
// the knob and third colours the View page sets.
#include <gtest/gtest.h>

#include <algorithm>

#include "CPotentioMeterReportWriter.h"
#include "CSelectorSwitchSection.h"
#include "PartWriterFixture.h"
#include "Records/ScreenObjects/PotentioMeterRecord.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"

namespace
{
class InputOptionRowTest : public PartWriterFixture
{
protected:
    bool Printed(const std::string& call)
    {
        const CallList calls = Calls();
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

// input option, knob colour, third colour, the row's text (100 yes, 101 no)
const struct
{
    uint32_t inputOption;
    uint32_t knobColour;
    uint32_t thirdColour;
    int text;
} kInputOptionCases[] = {{1, 0, 0, 100}, {0, 0x0000FF, 0x00FF00, 101}, {1, 0x0000FF, 0x00FF00, 100}};

TEST_F(InputOptionRowTest, TheSelectorSwitchAndThePotentiometerPrintTheirInputOption)
{
    for (const auto& c : kInputOptionCases)
    {
        SelectorSwitchRecord selector;
        selector.OptionsCheckFlag() = c.inputOption;
        selector.m_KnobColour = c.knobColour;
        selector.m_ThirdColour = c.thirdColour;
        CSelectorSwitchSection().Write(&selector);
        EXPECT_TRUE(Printed(TextRow(3255, c.text, 1))) << "selector switch, input option " << c.inputOption;
        Device().Clear();

        PotentioMeterRecord meter;
        meter.OptionsCheckFlag() = c.inputOption;
        meter.m_KnobColour = c.knobColour;
        meter.m_ThirdColour = c.thirdColour;
        CPotentioMeterReportWriter().Write(&meter);
        EXPECT_TRUE(Printed(TextRow(3255, c.text, 1))) << "potentiometer, input option " << c.inputOption;
        Device().Clear();
    }
}
} // namespace
