// The shared part conversions by the series of the 4.50 profile that made the record: a Rask part's
// position is scaled in a model conversion whatever the project's no-rescale flag, and its second
// condition is stored as none in a project of the Seva panel models; a message display of either
// series magnifies every font, the format knowing no size fonts in its message parts.
#include <gtest/gtest.h>

#include <memory>

#include "Contracts/ProjectManager/ProjectManagerMessages.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "Documents/ScreenDocumentFormat.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/CMessageDisplayFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/PartBases/ConditionSettingFields.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"
#include "TestPartRecords.h"
#include "TriggerConditionDouble.h"

namespace PartConversions450Test
{
using NumericEditorFields::MagnifyX;
using NumericEditorFields::MagnifyY;
using NumericEditorFields::OutlineFontSize;

const FormatProfile* const kProfiles[] = {&ser450::kRask450Profile, &ser450::kSeva450Profile};

class PartConversions450 : public ::testing::Test
{
protected:
    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    DesignDoubles m_designs{m_services.m_process};
};

TEST_F(PartConversions450, ARaskPositionIsScaledInAConversionWhateverTheNoRescaleFlag)
{
    // The project's no-rescale flag is set, and a model conversion runs that doubles every pair.
    m_services.m_conversionScaleMode = 1;
    m_services.m_moreProjectAnswers = [](UINT message, WPARAM, LPARAM lParam, LRESULT& answer)
    {
        if (message != WM_PM_SCALE_FOR_CONVERSION)
            return false;
        reinterpret_cast<int32_t*>(lParam)[0] *= 2;
        reinterpret_cast<int32_t*>(lParam)[1] *= 2;
        answer = 1;
        return true;
    };
    for (const FormatProfile* profile : kProfiles)
    {
        TestConditionPart record;
        record.SetProfile(*profile);
        PartsRecord part;
        part.m_StartPoint = {10, 20};
        record.FromEditorObject(part);
        const bool scaled = !profile->series->positionFollowsNoRescale;
        EXPECT_EQ(scaled ? 20 : 10, record.m_Anchor[0]) << profile->series->name;
        EXPECT_EQ(scaled ? 40 : 20, record.m_Anchor[1]) << profile->series->name;
    }
}

TEST_F(PartConversions450, ARaskSecondConditionIsStoredAsNoneForTheSevaPanelModels)
{
    m_devices.Add(1, 0, 9, 3, "D9");
    const struct
    {
        const FormatProfile* profile;
        int32_t model;
        uint8_t storedType;
    } cases[] = {{&ser450::kRask450Profile, 52, 3},
                 {&ser450::kRask450Profile, 54, 3},
                 {&ser450::kRask450Profile, 48, 3},
                 {&ser450::kRask450Profile, 40, 5},
                 {&ser450::kSeva450Profile, 52, 5}};
    for (const auto& c : cases)
    {
        m_services.m_modelCode = c.model;
        TestConditionPart record;
        record.SetProfile(*c.profile);
        TriggerConditionSetting setting;
        auto fields = ConditionSettingFields::Operation(setting);
        fields.type = 2;
        fields.text = "shown";
        fields.handle = m_conditions.Store("D9", 2);
        record.OperationConditionFromEditor(setting);
        EXPECT_EQ(c.storedType, record.m_OperationCondition.m_Type)
            << c.profile->series->name << " " << c.model;
        EXPECT_EQ(c.storedType == 3, record.m_OperationConditionText.IsEmpty())
            << c.profile->series->name << " " << c.model;
        EXPECT_EQ(2u, setting.m_SecondConditionKind) << "the editor's condition stays as it is";
    }
}

TEST_F(PartConversions450, AMessageDisplayMagnifiesEveryFontOnBothSeries)
{
    for (const FormatProfile* profile : kProfiles)
    {
        std::unique_ptr<CFileRecord> made(profile->records.makeRecord(TYPE_MESSAGE_DISPLAY, 0));
        auto* record = dynamic_cast<CMessageDisplayFileRecord*>(made.get());
        ASSERT_NE(record, nullptr);
        record->m_Body.m_FontNumber = 0x22; // a size font where the series knows one
        record->m_Body.m_VerticalScale = 3;
        record->m_Body.m_HorizontalScale = 12;
        MessageDisplayRecord display;
        display.m_TypeCode = TYPE_MESSAGE_DISPLAY;
        OutlineFontSize(display) = 7;
        record->ToEditorObject(display);
        EXPECT_EQ(7, OutlineFontSize(display)) << profile->series->name << ": the size is left as it was";
        EXPECT_EQ(3, MagnifyY(display)) << profile->series->name;
        EXPECT_EQ(1, MagnifyX(display)) << profile->series->name << ": a code above 8 reads as 1";
    }
}
} // namespace PartConversions450Test
