// What a record of the 4.20 documents holds before anything is read or filled into it: the Seva
// records start the text setting group with both magnification bytes 0 where the Rask 4.20 and the
// 4.10 records start with 1 and 1; both 4.20 series keep the design blocks' ones of the meter, the
// selector switch and the potentiometer, and start the picture display's frame options with bit 0.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>

#include "Format410/Records/CButtonFileRecord.h"
#include "Format410/Records/CCalendarFileRecord.h"
#include "Format410/Records/CChrInputFileRecord.h"
#include "Format410/Records/CMessageSwitchFileRecord.h"
#include "Format410/Records/CMeterFileRecord.h"
#include "Format410/Records/CNumDisplayFileRecord.h"
#include "Format410/Records/CNumInputFileRecord.h"
#include "Format410/Records/CPictureDisplayFileRecord.h"
#include "Format410/Records/CPotentioMeterFileRecord.h"
#include "Format410/Records/CSelectorSwitchFileRecord.h"
#include "Format410/Records/CTextFigureFileRecord.h"
#include "Format420/Documents/ScreenDocumentFormat420.h"
#include "FormatProfile.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"

namespace FreshRecords420Test
{
using Scales = std::array<uint8_t, 2>;

// A record of another class makes the reference cast throw std::bad_cast, so a wrong type code in
// the table fails the test instead of reading bytes through the wrong layout.
template <class Record> Record& As(CFileRecord& record)
{
    return dynamic_cast<Record&>(record);
}

// One kind of record with a text setting group. The groups sit in unrelated members of different
// classes, so each row brings its own reader and the test can treat all kinds alike.
struct KindRow
{
    const char* name;
    int32_t typeCode;
    std::function<Scales(CFileRecord&)> scales; // the group's second and first magnification bytes
};

const KindRow kKinds[] = {
    {"NumDisplay", 515,
     [](CFileRecord& r)
     {
         auto& body = As<ser410::CNumDisplayFileRecord>(r).m_Body;
         return Scales{body.m_VerticalScale, body.m_HorizontalScale};
     }},
    {"NumInput", 507,
     [](CFileRecord& r)
     {
         auto& setting = As<ser410::CNumInputFileRecord>(r).m_Setting;
         return Scales{setting.m_VerticalScale, setting.m_HorizontalScale};
     }},
    {"ChrInput", 508,
     [](CFileRecord& r)
     {
         auto& setting = As<ser410::CChrInputFileRecord>(r).m_Setting;
         return Scales{setting.m_VerticalScale, setting.m_HorizontalScale};
     }},
    {"BitButton", 501,
     [](CFileRecord& r)
     {
         auto& labels = As<ser410::CButtonFileRecord>(r).m_ButtonLabelBlock;
         return Scales{labels.m_VerticalScale, labels.m_HorizontalScale};
     }},
    {"Calendar", 520,
     [](CFileRecord& r)
     {
         auto& display = As<ser410::CCalendarFileRecord>(r).m_Display;
         return Scales{display.m_VerticalScale, display.m_HorizontalScale};
     }},
    {"MessageSwitch", 512,
     [](CFileRecord& r)
     {
         auto& body = As<ser410::CMessageSwitchFileRecord>(r).m_Body;
         return Scales{body.m_VerticalScale, body.m_HorizontalScale};
     }},
    {"SelectorSwitchLabels", 505,
     [](CFileRecord& r)
     {
         // every label alike, else the first label's bytes are not the record's
         auto& positions = As<ser410::CSelectorSwitchFileRecord>(r).m_Positions;
         // The pair 99, 99 equals neither 0, 0 nor 1, 1, so a single label that differs from the
         // first fails the comparison for both series.
         for (const auto& position : positions)
             if (position.m_Alignment != positions[0].m_Alignment)
                 return Scales{99, 99};
         // This pair is taken in index order, not by named members. The order cannot change a
         // result here, since both expected pairs hold two equal values.
         return Scales{positions[0].m_Alignment[0], positions[0].m_Alignment[1]};
     }},
};

class FreshRecords420 : public ::testing::Test
{
protected:
    // Takes ownership of the raw pointer that CreateRecord returns. The documents object is a
    // temporary, gone by the time the caller reads the record. A null result is passed on, so
    // callers check before dereferencing.
    static std::unique_ptr<CFileRecord> Made(const SerializerSeries& series, int32_t typeCode)
    {
        return std::unique_ptr<CFileRecord>(ser420::Format420Documents(series).CreateRecord(typeCode, 0));
    }

    // No test names this member. As part of the fixture it is built before a test body starts and
    // outlives the records local to that body.
    ServiceDoubles m_services;
};

TEST_F(FreshRecords420, TheSevaTextGroupsStartWithMagnificationBytesZeroTheRaskOnesWithOne)
{
    for (const KindRow& row : kKinds)
    {
        SCOPED_TRACE(row.name);
        const std::unique_ptr<CFileRecord> seva = Made(kSevaSerializerSeries, row.typeCode);
        const std::unique_ptr<CFileRecord> rask = Made(kRaskSerializerSeries, row.typeCode);
        // Both pointers are dereferenced below, so a null ends the whole test here, the later rows
        // and the text figures included.
        ASSERT_NE(nullptr, seva);
        ASSERT_NE(nullptr, rask);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        EXPECT_EQ((Scales{0, 0}), row.scales(*seva));
        EXPECT_EQ((Scales{1, 1}), row.scales(*rask));
    }
    // The text figure has no row in the table: its records are built directly and told their
    // profile. The third gets no profile, so it shows what construction alone leaves, 1 and 1.
    ser410::CTextFigureFileRecord sevaText, raskText, olderText;
    sevaText.SetProfile(ser420::kSeva420Profile);
    raskText.SetProfile(ser420::kRask420Profile);
    EXPECT_EQ((Scales{0, 0}), (Scales{sevaText.m_Header.m_WidthMagnification, sevaText.m_Header.m_HeightMagnification}));
    EXPECT_EQ((Scales{1, 1}), (Scales{raskText.m_Header.m_WidthMagnification, raskText.m_Header.m_HeightMagnification}));
    EXPECT_EQ((Scales{1, 1}), (Scales{olderText.m_Header.m_WidthMagnification, olderText.m_Header.m_HeightMagnification}));
}

// The design blocks' ones and the picture display's first frame option by the profile that told the record.
struct FormatBytes
{
    Scales selectorBody, selectorLevers, potentioBody, potentioKnobs, meterKinds;
    uint8_t pictureFrame;
};

// Builds the four records on the stack, gives each the profile and copies the bytes out, so the
// result does not depend on the records' lifetime.
FormatBytes BytesOf(const FormatProfile& profile)
{
    ser410::CSelectorSwitchFileRecord selector;
    ser410::CPotentioMeterFileRecord potentio;
    ser410::CMeterFileRecord meter;
    ser410::CPictureDisplayFileRecord picture;
    // The profile has to be set before the bytes are read below. The list type is spelled out
    // because the four pointer types differ and share only the base class.
    for (CFileRecord* record : std::initializer_list<CFileRecord*>{&selector, &potentio, &meter, &picture})
        record->SetProfile(profile);
    const auto pair = [](const std::array<uint8_t, 2>& ones) { return Scales{ones[0], ones[1]}; };
    // The values follow the member order of FormatBytes. Its first five members have one type, so
    // two swapped entries would still compile. One lever, index 1, and one knob, index 0, stand
    // for their arrays.
    return {pair(selector.m_Body.m_Ones),
            pair(selector.m_Levers[1].m_Block.m_Ones),
            pair(potentio.m_Body.m_Ones),
            pair(potentio.m_Knobs[0].m_Block.m_Ones),
            Scales{meter.m_Design.m_DesignKind1, meter.m_Design.m_DesignKind2},
            picture.m_Geometry.m_Flags};
}

TEST_F(FreshRecords420, BothSeriesKeepTheDesignOnesAndStartTheFrameOptionsWithBitZero)
{
    for (const FormatProfile* profile : {&ser420::kSeva420Profile, &ser420::kRask420Profile})
    {
        SCOPED_TRACE(profile->series->name);
        const FormatBytes bytes = BytesOf(*profile);
        EXPECT_EQ((Scales{1, 1}), bytes.selectorBody);
        EXPECT_EQ((Scales{1, 1}), bytes.selectorLevers);
        EXPECT_EQ((Scales{1, 1}), bytes.potentioBody);
        EXPECT_EQ((Scales{1, 1}), bytes.potentioKnobs);
        EXPECT_EQ((Scales{1, 1}), bytes.meterKinds);
        // The whole byte is compared: bit 0 is set and the other seven are clear.
        EXPECT_EQ(1, bytes.pictureFrame);
    }
    // The same records read the same way under a 4.10 profile give zeros throughout, which ties
    // the ones above to the profile and not to the record classes.
    const FormatBytes older = BytesOf(ser410::kRask410Profile);
    EXPECT_EQ((Scales{0, 0}), older.selectorBody);
    EXPECT_EQ((Scales{0, 0}), older.selectorLevers);
    EXPECT_EQ((Scales{0, 0}), older.potentioBody);
    EXPECT_EQ((Scales{0, 0}), older.potentioKnobs);
    EXPECT_EQ((Scales{0, 0}), older.meterKinds);
    EXPECT_EQ(0, older.pictureFrame);
}
} // namespace FreshRecords420Test
