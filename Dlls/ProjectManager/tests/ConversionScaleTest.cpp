// The conversion scale: the factor tables by model and orientation, the float request's variants and
// the Rask series' rows, and the requests through slot 2 with their scale modes.
#include <gtest/gtest.h>

#include "ConversionScale.h"
#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "ProjectManagerFixture.h"

namespace ConversionScaleTests
{
// Each row gives source model, target model, source orientation and target orientation, in that
// order, with the factors expected for them. The table goes straight to FactorsFor; a second test
// gives Apply fixed factors to show the rounding; the fixture then sends whole and float pairs as
// window messages, where the settings' model is the target and the scale mode decides whether a
// pair changes.
struct FactorCase
{
    const char* name;
    ConversionScaleInputs inputs;
    ConversionScaleKind kind;
    bool rask;
    bool scales;
    float x, y;
};

// Where scales is false, the 1, 1 at the row's end only fills the fields and is not compared.
const FactorCase kFactorCases[] = {
    {"Brax to 48, landscape", {13, 48, 0, 0}, ConversionScaleKind::Whole, false, true, 2, 2},
    {"Cimo to 54, portrait target", {16, 54, 2, 3}, ConversionScaleKind::Whole, false, true, 1.87f, 3.33f},
    {"Brax to 48, target 2", {14, 48, 0, 2}, ConversionScaleKind::Whole, false, false, 1, 1},
    {"Mivo to 48, landscape", {19, 48, 0, 0}, ConversionScaleKind::Whole, false, false, 1, 1},
    {"Mivo to Rask, orientation above 3", {19, 40, 0, 7}, ConversionScaleKind::Whole, false, true, 0.5f, 0.5f},
    {"Tavo portrait to 52, orientation above 3", {23, 52, 1, 4}, ConversionScaleKind::Whole, false, false, 1, 1},
    {"Tavo portrait to 48, portrait", {23, 48, 3, 1}, ConversionScaleKind::Whole, false, true, 4.8f, 2.13f},
    {"Tavo to 48, landscape", {23, 48, 0, 0}, ConversionScaleKind::Whole, false, true, 2.13f, 4.8f},
    {"Rask portrait to 48, target 2", {36, 48, 1, 2}, ConversionScaleKind::Whole, false, true, 2.66f, 1.5f},
    {"48 to 48, portrait to landscape", {48, 48, 1, 0}, ConversionScaleKind::Whole, false, true, 1.33f, 0.75f},
    {"52 to 54, landscape to landscape", {52, 54, 0, 0}, ConversionScaleKind::Whole, false, false, 1, 1},
    {"an unknown model", {999, 48, 0, 0}, ConversionScaleKind::Whole, false, false, 1, 1},
    // The float request: a Rask source without its orientation, and orientation 2 unchanged.
    {"float Rask portrait to 48", {38, 48, 1, 0}, ConversionScaleKind::Real, false, true, 2, 2},
    {"float Rask to 52, target 2", {38, 52, 0, 2}, ConversionScaleKind::Real, false, false, 1, 1},
    {"float 48 to 52", {48, 52, 0, 0}, ConversionScaleKind::Real, false, true, 1.25f, 1.25f},
    {"uniform Tavo to 48, portrait", {23, 48, 1, 1}, ConversionScaleKind::RealUniformTavo, false, true, 2.13f, 2.13f},
    {"uniform Tavo portrait to 48, landscape", {23, 48, 1, 0}, ConversionScaleKind::RealUniformTavo, false, true, 6.4f, 1.6f},
    {"uniform Tavo to Rask", {23, 42, 0, 1}, ConversionScaleKind::RealUniformTavo, false, true, 1.06f, 1.06f},
    {"plain float Tavo to Rask", {23, 42, 0, 1}, ConversionScaleKind::Real, false, true, 1.06f, 2.4f},
    // The Rask series' whole-number rows.
    {"Rask rows: Tavo to Rask, portrait target", {23, 36, 0, 1}, ConversionScaleKind::Whole, true, true, 0.8f, 3.2f},
    {"Rask rows: 52 portrait to Rask, portrait", {52, 36, 1, 3}, ConversionScaleKind::Whole, true, true, 0.4f, 0.4f},
    {"Rask rows: 54 to 48, target 2", {54, 48, 0, 2}, ConversionScaleKind::Whole, true, true, 0.8f, 0.8f},
    {"Rask rows: above 3", {54, 36, 0, 5}, ConversionScaleKind::Whole, true, false, 1, 1},
    {"Rask rows do not change the float request", {23, 36, 0, 1}, ConversionScaleKind::Real, true, true, 1.06f, 2.4f},
};

TEST(ConversionScaleTest, FactorsByModelsOrientationsAndVariant)
{
    for (const FactorCase& c : kFactorCases)
    {
        // Declared anew for each row, so a factor left from the row before cannot pass for this
        // one's.
        ScaleFactors factors;
        EXPECT_EQ(ConversionScale::FactorsFor(c.inputs, c.kind, c.rask, factors), c.scales) << c.name;
        if (c.scales)
        {
            // Compared exactly, not within a tolerance: the factors are the two-decimal values
            // themselves, so an unrounded 2.1333 would fail against 2.13f.
            EXPECT_EQ(factors.x, c.x) << c.name;
            EXPECT_EQ(factors.y, c.y) << c.name;
        }
    }
}

// In single precision 0.4f is about 0.400000006, so 250 gives slightly more than 100 and truncates
// to 100, while 3 gives 1.2 and becomes 1.
TEST(ConversionScaleTest, WholeNumbersAreTruncatedTowardZeroFromTheSinglePrecisionFactor)
{
    const ScaleFactors forty = {0.4f, 0.4f};
    int32_t pair[2] = {250, 3};
    ConversionScale::Apply(forty, pair);
    EXPECT_EQ(pair[0], 100) << "0.4f is a little above 0.4";
    EXPECT_EQ(pair[1], 1);
    // Negative values tell truncation from rounding down: -1.2 must become -1, not -2, and
    // -100.0000015 must become -100, not -101.
    int32_t negative[2] = {-3, -250};
    ConversionScale::Apply(forty, negative);
    EXPECT_EQ(negative[0], -1);
    EXPECT_EQ(negative[1], -100);
    // A float pair keeps its fraction: 10 * 1.25 stays 12.5.
    float real[2] = {10.0f, 3.0f};
    ConversionScale::Apply({1.25f, 0.4f}, real);
    EXPECT_FLOAT_EQ(real[0], 12.5f);
    EXPECT_FLOAT_EQ(real[1], 1.2f);
}

class ConversionScaleRequests : public ProjectManagerFixture
{
protected:
    // The request scales the caller's two numbers in place through lParam; the array reference
    // lets only a pair of exactly two compile.
    LRESULT ScaleWhole(int32_t (&pair)[2])
    {
        return Send(WM_PM_SCALE_FOR_CONVERSION, 0, reinterpret_cast<LPARAM>(&pair));
    }
};

TEST_F(ConversionScaleRequests, OnlyScaleModeThreeScalesAndUnknownModesAreRefused)
{
    ProjectSettings& settings = m_window.Settings();
    settings.m_ModelCode = 36;
    m_window.SetConversionSource(21, 0);
    struct Case
    {
        uint32_t mode;
        LRESULT answer;
        int32_t x;
    };
    // The answer alone does not tell whether the pair was scaled: modes 1 and 2 answer 1 and leave
    // 250, mode 3 answers 1 and gives 100, and modes 0 and 4 answer 0.
    for (const Case c : {Case{1, 1, 250}, Case{2, 1, 250}, Case{3, 1, 100}, Case{0, 0, 250}, Case{4, 0, 250}})
    {
        settings.m_ConversionScaleMode = c.mode;
        // Rebuilt for each mode, since mode 3 overwrites it and its 100 would otherwise reach
        // modes 0 and 4.
        int32_t pair[2] = {250, 3};
        EXPECT_EQ(ScaleWhole(pair), c.answer) << c.mode;
        EXPECT_EQ(pair[0], c.x) << c.mode;
    }
    // The loop ends in mode 4, so mode 3 is set again before the float request, which takes 48 to
    // 52 by 1.25.
    settings.m_ConversionScaleMode = 3;
    settings.m_ModelCode = 52;
    m_window.SetConversionSource(48, 0);
    float real[2] = {10.0f, 10.0f};
    EXPECT_EQ(Send(WM_PM_SCALE_REAL_FOR_CONVERSION, 0, reinterpret_cast<LPARAM>(&real)), 1);
    EXPECT_FLOAT_EQ(real[0], 12.5f);
}
} // namespace ConversionScaleTests
