// A Seva 4.50 numeric display over the installed Seva representation manager and its installed part
// designs. A new display, given its kind's first design as a new part is, is stored with that design's
// number; read back, a stored number names the part's library design: one the library holds is drawn in
// the part's own rectangle with its value's text area, whatever address the part has (it has none here).
// A number the library lacks is kept as it was stored, so nothing of the file is changed by the read.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ArchiveImage.h"
#include "Canvas.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "DeviceManagerDouble.h"
#include "Documents/CRecordFactory.h"
#include "Format450/Serializer450Builds.h"
#include "FormatProfile.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "NewPartDesign450.h"
#include "Records/InputsAndDisplays/CNumDisplayFileRecord.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "ScreenDocumentFixtures.h"
#include "SerializerSeries.h"
#include "ServiceDoubles.h"
#include "TriggerConditionDouble.h"

namespace NumDisplayDesign450Tests
{
const FormatProfile& kSeva450 = ser450::kSeva450Profile;

// The installed numeric display library holds the designs 1 to 3.
constexpr uint16_t kRoundDesign = 2;
constexpr uint16_t kNoLibraryDesign = 0;

// A display stored at (162, 96), which makes its field 163 by 97 from the screen's corner.
const FixturePart kStoredAt = {TYPE_NUM_DISPLAY, "Level", 162, 96};

void StoreDesignNumber(CPartFileRecord& record, uint16_t number)
{
    static_cast<CNumDisplayFileRecord&>(record).m_Field.m_DesignWord = number;
}
} // namespace NumDisplayDesign450Tests

class NumDisplayDesign450Test : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_representation = AfxLoadLibrary(InstalledFile("Seva\\SevaRepresentationManager.dll").c_str());
        ASSERT_NE(nullptr, m_representation);
        CString designs = InstalledFile("Lib\\Parts").c_str();
        ASSERT_EQ(
            1, SendToSlot(SLOT_REPRESENTATION, WM_REP_LOAD_LIBRARIES, reinterpret_cast<WPARAM>(&designs), 0));
    }
    void TearDown() override
    {
        if (m_representation != nullptr)
            AfxFreeLibrary(m_representation);
    }

    static std::unique_ptr<CFileRecord> MadeRecord()
    {
        std::unique_ptr<CFileRecord> made(
            ser450::Format450Records(kSevaSerializerSeries).Find(TYPE_NUM_DISPLAY)->m_MakeRecord());
        made->SetProfile(NumDisplayDesign450Tests::kSeva450);
        return made;
    }

    // The part stored as a 4.50 screen stores it, read back into the editor's record.
    static NumDisplayRecord ReadBack(const FixturePart& part)
    {
        const StoredParts stored = StoreParts({part}, 0, 0, &ser450::Format450Records(kSevaSerializerSeries),
                                              &NumDisplayDesign450Tests::kSeva450);
        std::unique_ptr<CFileRecord> loaded = MadeRecord();
        ArchiveImage::Load(stored.records, [&](CArchive& ar) { loaded->Serialize(ar); });
        NumDisplayRecord display;
        loaded->ToEditorObject(display);
        return display;
    }

    ServiceDoubles m_services;
    DeviceManagerDouble m_devices{m_services.m_process};
    TriggerConditionDouble m_conditions{m_services.m_process, m_devices};
    HINSTANCE m_representation = nullptr;
};

TEST_F(NumDisplayDesign450Test, ANewDisplayIsStoredWithTheNumberOfItsKindsFirstDesign)
{
    NumDisplayRecord display;
    display.m_TypeCode = TYPE_NUM_DISPLAY;
    ASSERT_EQ(1, SendToSlot(SLOT_REPRESENTATION, WM_REP_APPLY_DEFAULT_DESIGN, 0,
                            reinterpret_cast<LPARAM>(&display)));
    std::unique_ptr<CFileRecord> stored = MadeRecord();
    stored->FromEditorObject(display);
    EXPECT_EQ(golden450::kFirstNumDisplayDesign,
              static_cast<CNumDisplayFileRecord&>(*stored).m_Field.m_DesignWord);
}

TEST_F(NumDisplayDesign450Test, AStoredDesignTheLibraryHoldsIsDrawnInThePartsRectangleWithItsValueArea)
{
    using namespace NumDisplayDesign450Tests;
    FixturePart newDisplay = kStoredAt;
    newDisplay.editedValues = golden450::TakeFirstDesign;
    FixturePart roundDisplay = kStoredAt;
    roundDisplay.editedValues = [](CPartFileRecord& record) { StoreDesignNumber(record, kRoundDesign); };
    const struct
    {
        const char* name;
        FixturePart part;
        uint32_t design;
    } cases[] = {{"a new display of the older editor", newDisplay, golden450::kFirstNumDisplayDesign},
                 {"the round design", roundDisplay, kRoundDesign}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        NumDisplayRecord display = ReadBack(c.part);
        EXPECT_EQ(0, NumericEditorFields::DesignType(display)) << "a library design";
        EXPECT_EQ(c.design, display.PartAppearanceRecord::m_DesignNumbers[0]);
        EXPECT_EQ(c.design, display.PartAppearanceRecord::m_DesignNumbers[1]);
        EXPECT_EQ(CPoint(0, 0), display.m_StartPoint);
        EXPECT_EQ(CPoint(162, 96), display.m_EndPoint);

        Canvas canvas(200, 140);
        EXPECT_EQ(1, SendToSlot(SLOT_REPRESENTATION, WM_REP_DRAW_PART_DESIGN,
                                reinterpret_cast<WPARAM>(&canvas.dc), reinterpret_cast<LPARAM>(&display)));
        const CRect ink = canvas.Ink();
        EXPECT_FALSE(ink.IsRectEmpty()) << "the design is drawn";
        EXPECT_TRUE(ink.right <= 163 && ink.bottom <= 97) << ink.right << "," << ink.bottom;
        int32_t area[4] = {0, 0, 0, 0};
        EXPECT_NE(0, SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN, reinterpret_cast<WPARAM>(&display),
                                reinterpret_cast<LPARAM>(area)))
            << "the value has its text area";
    }
}

TEST_F(NumDisplayDesign450Test, AStoredNumberTheLibraryLacksIsKeptAsStored)
{
    using namespace NumDisplayDesign450Tests;
    for (uint16_t number : {kNoLibraryDesign, uint16_t{9999}})
    {
        SCOPED_TRACE(number);
        FixturePart part = kStoredAt;
        part.editedValues = [number](CPartFileRecord& record) { StoreDesignNumber(record, number); };
        NumDisplayRecord display = ReadBack(part);
        EXPECT_EQ(0, NumericEditorFields::DesignType(display));
        std::unique_ptr<CFileRecord> stored = MadeRecord();
        stored->FromEditorObject(display);
        EXPECT_EQ(number, static_cast<CNumDisplayFileRecord&>(*stored).m_Field.m_DesignWord)
            << "stored again as it was";
    }
}
