// Every series' installed screen-object library: it takes slot 1, the parts it makes reach its table
// through its window, its factory from a data record makes the kinds of its table, a refused record
// gives its reserved number back, a refused print part is told to the user, and it leaves the slot
// when freed.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Window/CScreenEntitiesWnd.h"
#include "ButtonsAndCommands/CBitButton.h"
#include "Entities/CScreenEntity.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "InstallationFolder.h"
#include "MessageBoxAnswerer.h"
#include "MessageLoop.h"
#include "Window/PrintDropNotice.h"
#include "Records/ScreenObjects/KindRecordFactory.h"
#include "Module.h"
#include "ProjectManagerDouble.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ScreenObjectRecord.h"
#include "ScreenObjectSeries.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
constexpr uint32_t kScreen = 7;

// The reference the library gives an object of the kind's default record; 0 when it makes none.
uint32_t CreateFromRecord(int32_t typeCode)
{
    std::unique_ptr<ScreenObjectRecord> record = KindRecordFactory::Create(typeCode);
    if (!record)
        return 0;
    record->m_OwnerKey = kScreen;
    CObjectGroupItem item(0, 0, CString());
    ObjectPacket packet(record.get(), &item);
    uint32_t reference = 0;
    SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
               reinterpret_cast<LPARAM>(&reference));
    return reference;
}

TEST(SeriesLibrariesTest, EverySeriesLibraryMakesTheKindsOfItsTableFromARecord)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    ProjectManagerDouble projectManager(process.Table());
    projectManager.AddScreen(kScreen, {640, 480, 1.0f});
    const struct
    {
        const char* library;
        const char* table;
        bool videoDisplay;
        bool printParts;
    } cases[] = {
        {"Seva\\SevaScreenEntities.dll", "Seva", true, true},  {"Cimo\\CimoScreenEntities.dll", "Cimo", false, true},
        {"Rask\\RaskScreenEntities.dll", "Rask", false, false}, {"Tavo\\TavoScreenEntities.dll", "Seva", false, true},
        {"Lobi\\LobiScreenEntities.dll", "Lobi", false, true},  {"Mivo\\MivoScreenEntities.dll", "Lobi", false, true},
        {"Brax\\BraxScreenEntities.dll", "Seva", false, true},
    };
    for (const auto& c : cases)
    {
        HINSTANCE library = AfxLoadLibrary(InstalledFile(c.library).c_str());
        ASSERT_NE(nullptr, library) << c.library;
        EXPECT_STREQ(ScreenObjectSeries().name, c.table) << c.library;
        EXPECT_EQ(0, SendToSlot(SLOT_SCREEN_ENTITIES, 1084, 0, 0)) << c.library << ": a number it does not answer";
        uint32_t next = 101;
        const struct
        {
            int32_t typeCode;
            bool made;
        } kinds[] = {{543, c.videoDisplay}, {526, c.printParts}, {530, c.printParts}, {501, true}};
        MessageBoxAnswerer boxes;
        for (const auto& kind : kinds)
        {
            // A refused record gives its number back: the next object made takes it.
            EXPECT_EQ(CreateFromRecord(kind.typeCode), kind.made ? next : 0u) << c.library << " " << kind.typeCode;
            if (kind.made)
                ++next;
        }
        RunMessageLoop(5);
        EXPECT_EQ(boxes.Count(), c.printParts ? 0u : 1u) << c.library << ": one warning for both print parts";
        AfxFreeLibrary(library);
        EXPECT_EQ(nullptr, GetSlotWindow(SLOT_SCREEN_ENTITIES)) << c.library;
        EXPECT_STREQ(ScreenObjectSeries().name, "Seva") << "without a library the Seva table serves";
    }
}
} // namespace

namespace
{
TEST(SeriesLibrariesTest, TheRaskFactoryByTypeCodeStillMakesThePrintParts)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    CScreenEntitiesWnd window(RaskScreenEntitiesSeries());
    MessageBoxAnswerer boxes;
    for (int32_t typeCode : {526, 530})
    {
        std::unique_ptr<CScreenEntity> made(window.CreateByTypeCode(typeCode));
        EXPECT_NE(nullptr, made) << typeCode;
        std::unique_ptr<ScreenObjectRecord> record = KindRecordFactory::Create(typeCode);
        ASSERT_TRUE(record) << typeCode;
        CObjectGroupItem item;
        ObjectPacket packet(record.get(), &item);
        EXPECT_EQ(nullptr, window.CreateFromRecord(CREATION_LOADED, typeCode, packet)) << typeCode;
        EXPECT_EQ(101u, window.References().Next()) << "the refused record's number is given back";
    }
    EXPECT_EQ(boxes.Count(), 0u) << "the user is told once the operation is over";
    ASSERT_TRUE(PrintDropNotice::IsPending());
    RunMessageLoop(5);
    EXPECT_FALSE(PrintDropNotice::IsPending());
    EXPECT_EQ(boxes.Count(), 1u) << "one warning for both parts";
}
} // namespace

namespace
{
// A serializer's copy of a bit button keeps the copied record as its previous one in the Cimo and Rask
// builds; elsewhere its previous record is the default one.
TEST(SeriesLibrariesTest, ASerializersCopyKeepsTheCopiedRecordAsPreviousWhereTheSeriesSaysSo)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    for (const ScreenEntitiesSeries* series : {&SevaScreenEntitiesSeries(), &CimoScreenEntitiesSeries(),
                                                &RaskScreenEntitiesSeries(), &WithoutVideoScreenEntitiesSeries()})
    {
        CScreenEntitiesWnd window(*series);
        ASSERT_EQ(1, window.Initialize()) << series->name;
        BitButtonRecord button;
        button.m_TypeCode = 501;
        button.NameText() = "Loaded";
        CBitButton bit(CREATION_SERIALIZER_COPY, button);
        BitButtonRecord previous = bit.SavedRecord();
        EXPECT_EQ(previous.NameText() == "Loaded", series->copiedRecordIsPrevious) << series->name;
    }
}
} // namespace
