// The numeric input's older form on the two 4.50 profiles against the 4.70 ones: no input mode, the
// picture keypad as the fixed design of four elements (read back as a library design), the input flag
// kept on every panel model and the CSV row's address columns by that flag; and the series rule of its
// frame colour, by palette index on the Rask rows and 248 or white on the Seva rows.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "CCsvFile.h"
#include "CsvRows.h"
#include "DesignDoubles.h"
#include "DeviceManagerDouble.h"
#include "ExpectedBytes.h"
#include "FormatProfile.h"
#include "Records/InputsAndDisplays/CNumInputFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"
#include "TempFolder.h"
#include "TriggerConditionDouble.h"

namespace NumericInput450Test
{
using namespace NumericEditorFields;
using namespace NumInputFields;

const FormatProfile& kRask450 = ser450::kRask450Profile;
const FormatProfile& kSeva450 = ser450::kSeva450Profile;
const FormatProfile* const kOlder[] = {&kRask450, &kSeva450};
constexpr uint32_t kFrame = 0x000040; // palette index 0x40 in the project database double
constexpr int32_t kPictureKeypad = 1, kPlainKeypad = 2;

std::string Store(CFileRecord& record)
{
    return ArchiveImage::Store([&](CArchive& ar) { record.Serialize(ar); });
}

std::string Name(const FormatProfile& profile)
{
    return std::string(profile.series->name) + " " + profile.version;
}

std::unique_ptr<CNumInputFileRecord> Made(const FormatProfile& profile)
{
    std::unique_ptr<CFileRecord> record(profile.records.makeRecord(TYPE_NUM_INPUT, 0));
    record->SetProfile(profile);
    auto* input = dynamic_cast<CNumInputFileRecord*>(record.get());
    EXPECT_NE(nullptr, input) << Name(profile);
    if (input != nullptr)
        record.release();
    return std::unique_ptr<CNumInputFileRecord>(input);
}

// The stored bytes loaded into a fresh record of the profile, which stores them back unchanged.
std::unique_ptr<CNumInputFileRecord> LoadedBack(const FormatProfile& profile, const std::string& bytes)
{
    std::unique_ptr<CNumInputFileRecord> loaded = Made(profile);
    ArchiveImage::Load(bytes, [&](CArchive& ar) { loaded->Serialize(ar); });
    EXPECT_EQ(bytes, Store(*loaded)) << Name(profile);
    return loaded;
}

class NumericInput450 : public ::testing::Test
{
protected:
    NumericInput450()
    {
        m_input.NameText() = "I1";
        m_input.m_EndPoint = CPoint(60, 20);
        PlateColour(m_input) = kFrame;
        InputAddressHandle(m_input) = m_devices.Add(1, 0, 100, 255, "D100");
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    DesignDoubles m_designs{m_services.m_process};
    NumInputRecord m_input;
    TempFolder m_folder;
};

TEST_F(NumericInput450, ThePictureKeypadIsStoredAsTheFixedDesignAndReadBackAsALibraryDesign)
{
    for (const FormatProfile* profile : kOlder)
    {
        NumInputRecord input(m_input);
        DesignType(input) = kPictureKeypad;
        std::unique_ptr<CNumInputFileRecord> record = Made(*profile);
        record->FromEditorObject(input);
        const std::string name = Name(*profile);
        EXPECT_EQ(255, record->m_Body.m_PlateColour) << name;
        EXPECT_EQ(1105, record->m_Field.m_DesignWord) << name;
        EXPECT_EQ(1, record->m_Field.m_DesignKind1) << name;
        EXPECT_EQ(1, record->m_Field.m_DesignKind2) << name;
        EXPECT_EQ(4, record->m_Field.m_CountB) << name;
        EXPECT_EQ(0, record->m_Field.m_CountA) << name;
        // each entry holds its element's bytes 0, 1 and 2 in its bytes 0, 1 and 3
        const std::string entries = ExpectedBytes().U8(22).U8(0).U8(0).U8(2).U32(0).U8(247).U8(247).U16(0).U32(0).Bytes();
        EXPECT_EQ(entries, std::string(reinterpret_cast<const char*>(record->m_DesignListB.data()), 16)) << name;

        std::unique_ptr<CNumInputFileRecord> loaded = LoadedBack(*profile, Store(*record));
        NumInputRecord back(m_input);
        DesignType(back) = kPlainKeypad;
        loaded->ToEditorObject(back);
        EXPECT_EQ(0, DesignType(back)) << name;
        EXPECT_EQ(1105, m_designs.m_applied.m_FirstValue) << name;
        EXPECT_EQ(4, m_designs.m_applied.m_FirstCount) << name;
    }
    // the later format keeps the pictures
    NumInputRecord input(m_input);
    DesignType(input) = kPictureKeypad;
    std::unique_ptr<CNumInputFileRecord> later = Made(kSeva470Profile);
    later->FromEditorObject(input);
    EXPECT_EQ(3, later->m_Field.m_DesignKind1);
    EXPECT_EQ(3, later->m_Field.m_DesignKind2);
}

TEST_F(NumericInput450, ThePlainKeypadTakesTheLibraryDesignAndItsDesignBytesStay)
{
    for (const FormatProfile* profile : kOlder)
    {
        NumInputRecord input(m_input);
        DesignType(input) = kPlainKeypad;
        std::unique_ptr<CNumInputFileRecord> record = Made(*profile);
        record->FromEditorObject(input);
        const std::string name = Name(*profile);
        EXPECT_EQ(DesignDoubles::kDesignNumber, record->m_Field.m_DesignWord) << name;
        EXPECT_EQ(1, record->m_Field.m_DesignKind1) << name;
        EXPECT_EQ(1, record->m_Field.m_DesignKind2) << name;
        EXPECT_EQ(2, record->m_Field.m_CountB) << name;
        EXPECT_EQ(1, record->m_Field.m_CountA) << name;
    }
}

// Stored: the frame colour byte by (profile, keypad design); read: the colour under stored design
// bytes 3 and 3.
TEST_F(NumericInput450, TheFrameColourFollowsTheSeriesRowAndThePictureKeypadTheFormat)
{
    const struct
    {
        const FormatProfile* profile;
        int32_t design;
        uint8_t stored;
    } cases[] = {{&kRask450, kPictureKeypad, 255},       {&kSeva450, kPictureKeypad, 255},
                 {&kRask450, kPlainKeypad, 0x40},        {&kSeva450, kPlainKeypad, 248},
                 {&kRask450, 0, 0x40},                   {&kSeva450, 0, 0x40},
                 {&kRask470Profile, kPictureKeypad, 0x40}, {&kSeva470Profile, kPictureKeypad, 248},
                 {&kRask470Profile, kPlainKeypad, 0x40}, {&kSeva470Profile, kPlainKeypad, 248}};
    for (const auto& c : cases)
    {
        NumInputRecord input(m_input);
        DesignType(input) = c.design;
        std::unique_ptr<CNumInputFileRecord> record = Made(*c.profile);
        record->FromEditorObject(input);
        EXPECT_EQ(c.stored, record->m_Body.m_PlateColour) << Name(*c.profile) << " design " << c.design;
    }
    for (const FormatProfile* profile : {&kRask450, &kSeva450, &kRask470Profile, &kSeva470Profile})
    {
        std::unique_ptr<CNumInputFileRecord> record = Made(*profile);
        record->FromEditorObject(m_input);
        record->m_Field.m_DesignKind1 = record->m_Field.m_DesignKind2 = 3;
        std::unique_ptr<CNumInputFileRecord> loaded = LoadedBack(*profile, Store(*record));
        NumInputRecord back(m_input);
        loaded->ToEditorObject(back);
        EXPECT_EQ(profile->series->inputFrameByIndex ? 255u : 0xFFFFFFu, PlateColour(back)) << Name(*profile);
    }
}

TEST_F(NumericInput450, TheOlderFormStoresNoInputModeAndKeepsTheInputFlagOnEveryModel)
{
    m_services.m_modelCode = 13;
    for (const FormatProfile* profile : {&kRask450, &kSeva450, &kSeva470Profile})
    {
        const bool older = profile != &kSeva470Profile;
        const std::string name = Name(*profile);
        NumInputRecord input(m_input);
        AddressMode(input) = 2;
        NoAddress(input) = 1;
        std::unique_ptr<CNumInputFileRecord> record = Made(*profile);
        record->m_Body.m_AddressMode = 3; // what the record held before
        record->FromEditorObject(input);
        // the later format takes the flag back on model 13 and stores the mode 1 for it
        EXPECT_EQ(older ? 3 : 1, record->m_Body.m_AddressMode) << name;
        EXPECT_EQ(older ? 0x04 : 0, record->m_Options.m_OptionBits & 0x04) << name;
        EXPECT_EQ(older ? 1u : 0u, NoAddress(input)) << name;

        std::unique_ptr<CNumInputFileRecord> loaded = LoadedBack(*profile, Store(*record));
        NumInputRecord back(m_input);
        AddressMode(back) = 2;
        loaded->ToEditorObject(back);
        EXPECT_EQ(older ? 2u : 1u, AddressMode(back)) << name;
        EXPECT_EQ(older ? 1u : 0u, NoAddress(back)) << name;
    }
}

// The address columns follow the input flag in the older form and the input mode in the later one:
// (profile, input mode, input flag, whether the row holds them). Without them the row holds the row
// number, the kind's five cells and its empty end.
TEST_F(NumericInput450, TheCsvRowHoldsTheAddressColumnsByTheInputFlagInTheOlderForm)
{
    constexpr int kFieldsWithoutAddresses = 6;
    const struct
    {
        const FormatProfile* profile;
        uint32_t mode, flag;
        bool addressed;
    } cases[] = {{&kRask450, 0, 1, false}, {&kRask450, 2, 0, true},         {&kSeva450, 0, 1, false},
                 {&kSeva450, 2, 0, true},  {&kSeva470Profile, 0, 1, true}, {&kSeva470Profile, 2, 0, false}};
    for (const auto& c : cases)
    {
        const std::string name = Name(*c.profile) + " mode " + std::to_string(c.mode);
        NumInputRecord input(m_input);
        AddressMode(input) = c.mode;
        NoAddress(input) = c.flag;
        std::unique_ptr<CNumInputFileRecord> record = Made(*c.profile);
        CCsvFile csv;
        CsvRows::Write(
            m_folder, [&](CCsvFile& out) { EXPECT_TRUE(record->ExportCsvGeneral(&input, 0, out, 1)); }, csv);
        if (c.addressed)
            EXPECT_LT(kFieldsWithoutAddresses, csv.GetFieldCount()) << name;
        else
            EXPECT_EQ(kFieldsWithoutAddresses, csv.GetFieldCount()) << name;
        NumInputRecord fresh(input);
        InputAddressHandle(fresh) = 0;
        EXPECT_TRUE(record->ImportCsvGeneral(&fresh, 0, csv, 1)) << name;
        EXPECT_FALSE(csv.HasErrors()) << name;
        EXPECT_EQ(c.addressed ? InputAddressHandle(input) : 0u, InputAddressHandle(fresh)) << name;
    }
}
} // namespace NumericInput450Test
