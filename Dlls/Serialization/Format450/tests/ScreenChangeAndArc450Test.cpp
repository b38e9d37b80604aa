// The two conversions format 4.50 makes its own way, on both series' profiles: the go-to-screen button
// knows the change kinds 0 to 11 (a stored 7003 is a screen number, a later format's kind 12 or 13
// leaves the stored mode and target, the special screen 0xFFFD goes both ways), and an arc keeps the
// editor's radii while a conversion rescales its points.
#include <gtest/gtest.h>

#include <cstring>

#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "FormatProfile.h"
#include "Records/ButtonsAndCommands/CScreenButtonFileRecord.h"
#include "Records/Figures/CArcFileRecord.h"
#include "Records/ScreenObjects/ArcFigureRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"
#include "TriggerConditionDouble.h"

namespace ScreenChangeAndArc450Test
{
// Both 4.50 profiles go through the same checks, so a rule that holds for just one series fails
// here with that series' name in the message.
const FormatProfile* const kProfiles[] = {&ser450::kRask450Profile, &ser450::kSeva450Profile};

// The doubles are built in declaration order and each later one takes m_services.m_process, with
// m_conditions also taking m_devices, so m_services has to stay first and m_devices ahead of
// m_conditions.
class ScreenChangeAndArc450 : public ::testing::Test
{
protected:
    // A 40 by 20 button at the origin; only the change kind and the target differ between calls,
    // so a difference in the stored change comes from those two.
    ScreenButtonRecord Button(uint32_t kind, uint16_t target)
    {
        ScreenButtonRecord button;
        button.NameText() = "Go";
        button.m_StartPoint = CPoint(0, 0);
        button.m_EndPoint = CPoint(40, 20);
        button.ScreenOperationKind() = kind;
        button.TargetScreen() = target;
        return button;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    DesignDoubles m_designs{m_services.m_process};
};

TEST_F(ScreenChangeAndArc450, AStored7003IsAScreenNumberOfTheTwoPositionedModes)
{
    for (const FormatProfile* profile : kProfiles)
        for (const uint8_t mode : {ScreenChangeForm::kPopupMode, ScreenChangeForm::kAnchoredMode})
        {
            CScreenButtonFileRecord record;
            record.SetProfile(*profile);
            record.m_Change.m_Head.m_Head.m_Code = mode;
            // Both target blocks get 7003, so the expected number is there whichever block the
            // mode makes the load read.
            record.m_Change.m_PopupTarget.m_Target = 7003;
            record.m_Change.m_AnchoredTarget.m_Target = 7003;
            ScreenButtonRecord back;
            record.ToEditorObject(back);
            // The kind has to come from the mode alone: popup gives 2 and anchored gives 3, with
            // the number 7003 playing no part in the choice.
            EXPECT_EQ(mode == ScreenChangeForm::kPopupMode ? 2u : 3u, back.ScreenOperationKind())
                << profile->series->name << " mode " << int(mode);
            EXPECT_EQ(7003, back.TargetScreen()) << profile->series->name;
        }
    // The later format reads the same bytes as its own kind 12.
    CScreenButtonFileRecord later;
    later.SetProfile(kSeva470Profile);
    later.m_Change.m_Head.m_Head.m_Code = ScreenChangeForm::kPopupMode;
    later.m_Change.m_PopupTarget.m_Target = 7003;
    ScreenButtonRecord back;
    later.ToEditorObject(back);
    EXPECT_EQ(12u, back.ScreenOperationKind());
}

TEST_F(ScreenChangeAndArc450, ALaterKindLeavesTheStoredModeAndTargetAndTheSpecialScreen0xFFFDGoesBothWays)
{
    for (const FormatProfile* profile : kProfiles)
    {
        CScreenButtonFileRecord record;
        record.SetProfile(*profile);
        // Kind 3 puts the record into a known state, anchored mode with target 9, which the loop
        // below must find unchanged.
        record.FromEditorObject(Button(3, 9)); // a target shown at the button's place
        // An assertion that ends the test, because the checks after it mean nothing unless the
        // record starts in anchored mode.
        ASSERT_EQ(ScreenChangeForm::kAnchoredMode, record.m_Change.Mode());
        // The same record is reused on purpose: kinds 12 and 13 arrive with target 5, so a target
        // still reading 9 shows that nothing was written. A fresh record would show its defaults
        // instead.
        for (const uint32_t later : {12u, 13u})
        {
            record.FromEditorObject(Button(later, 5));
            EXPECT_EQ(ScreenChangeForm::kAnchoredMode, record.m_Change.Mode()) << profile->series->name << later;
            EXPECT_EQ(9, record.m_Change.m_AnchoredTarget.m_Target) << profile->series->name << later;
        }
        // Kind 11 does overwrite the anchored state: the mode turns direct and the button's own
        // target 5 gives way to 0xFFFD.
        record.FromEditorObject(Button(11, 5));
        EXPECT_EQ(ScreenChangeForm::kDirectMode, record.m_Change.Mode());
        EXPECT_EQ(0xFFFD, record.m_Change.m_DirectTarget.m_Target);
        ScreenButtonRecord back;
        record.ToEditorObject(back);
        EXPECT_EQ(11u, back.ScreenOperationKind()) << profile->series->name;
    }
}

TEST_F(ScreenChangeAndArc450, AnArcKeepsTheEditorsRadiiWhileAConversionDoublesItsPoints)
{
    // The box from (10, 10) to (20, 20) is 10 wide and 10 high, which gives radii of 5 around (15,
    // 15); the arc's two points lie on that circle.
    ArcFigureRecord arc;
    arc.m_StartPoint = CPoint(10, 10);
    arc.m_EndPoint = CPoint(20, 20);
    arc.m_ArcStart = CPoint(20, 15);
    arc.m_ArcEnd = CPoint(15, 10);
    // Without a conversion both formats store the same block.
    CArcFileRecord unscaled450, unscaled470;
    // These two saves must come before the conversion factor is set below, or the radii would
    // differ between the formats.
    unscaled450.SetProfile(ser450::kRask450Profile);
    unscaled470.SetProfile(kSeva470Profile);
    unscaled450.FromEditorObject(arc);
    unscaled470.FromEditorObject(arc);
    // Comparing the whole block also covers the fields that the checks further down leave out,
    // such as the centre.
    EXPECT_EQ(0, std::memcmp(&unscaled450.m_Arc, &unscaled470.m_Arc, sizeof(ArcBlock)));

    // A model conversion that doubles every pair.
    m_services.m_conversionScaleMode = 0;
    // The factor stays set to the end of the test, so it applies to the 4.70 record as well.
    m_services.m_conversionFactor = 2;
    for (const FormatProfile* profile : kProfiles)
    {
        CArcFileRecord record;
        record.SetProfile(*profile);
        record.FromEditorObject(arc);
        const ArcBlock& stored = record.m_Arc;
        // The radius stays 10 / 2 = 5, while the start (20, 15) becomes (40, 30) and the end (15,
        // 10) becomes (30, 20).
        EXPECT_EQ(5, stored.m_RadiusX) << profile->series->name << ": the editor's radii as they are";
        EXPECT_EQ(5, stored.m_RadiusY) << profile->series->name;
        EXPECT_EQ(40, stored.m_StartX) << profile->series->name;
        EXPECT_EQ(30, stored.m_StartY) << profile->series->name;
        EXPECT_EQ(30, stored.m_EndX) << profile->series->name;
        EXPECT_EQ(20, stored.m_EndY) << profile->series->name;
    }
    // The same arc under the same factor gives 2 * 5 = 10 here, so the unscaled radii above belong
    // to the 4.50 profiles.
    CArcFileRecord later;
    later.SetProfile(kSeva470Profile);
    later.FromEditorObject(arc);
    EXPECT_EQ(10, later.m_Arc.m_RadiusX) << "the later format doubles the radii too";
}
} // namespace ScreenChangeAndArc450Test
