// Screens through requests 1025 and 1026 of the installed "Tavo\TavoSerialization_310.dll": the part
// group of no name around a part, the composites format 3.10 has no record of (refused whole, the file
// kept), and a library screen's load, which tells the script manager nothing.
#include "Screens330Fixture.h"

#include <memory>
#include <string>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "ExpectedBytes.h"
#include "Records/ScreenObjects/MultiButtonRecord.h"
#include "RecordingWindow.h"
#include "Screens410Goldens.h"
#include "SlotTable.h"

namespace Screens310Test
{
constexpr int kPartLayer = 1;
// The marker references of the screen layout of a part group (Screens330::Prepare).
constexpr uint32_t kGroupBegin = 100, kGroupEnd = 99;

class Screens310 : public Screens330
{
protected:
    Screens310() : Screens330("Tavo\\TavoSerialization_310.dll", 3.10f) {}
};

// The group stands before its member as the 12-byte record alone (mark 'd', one member, no name), and
// the screen loads back into the grouped part and saves again byte for byte.
TEST_F(Screens310, APartGroupIsTwelveBytesWithoutANameAndLoadsBack)
{
    ScreenFileRequest request;
    Prepare(request, 0, "unused");
    Add(request, kGroupBegin, kPartLayer);
    Add(request, AddAlarmList("Boiler"), kPartLayer);
    Add(request, kGroupEnd, kPartLayer);
    const std::string saved = SavedScreen(request, "group.scr");
    ASSERT_FALSE(saved.empty()) << LastBox();
    const std::string group = ExpectedBytes().U8(0).U8(100).I16(1).U32(0).U32(0).Bytes();
    const size_t at = saved.find(group);
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(saved.find(golden410::PartGroup(1, "")), std::string::npos) << "no padded name after it";

    const size_t created = m_entities.m_createdReferences.size();
    ScreenFileRequest loaded;
    Prepare(loaded, 0, "group.scr");
    ASSERT_EQ(Load(&loaded), 1) << LastBox();
    ASSERT_EQ(m_entities.m_createdReferences.size(), created + 1);
    EXPECT_EQ(m_entities.Object(m_entities.m_createdReferences.back())->m_TypeCode, 513);
    EXPECT_EQ(SavedScreen(loaded, "group-again.scr"), saved);
}

// A multi button, which format 3.10 has no record of, refuses the save whole: the answer is 0 and the
// file that stood there stays.
TEST_F(Screens310, AMultiButtonRefusesTheSaveAndLeavesTheFile)
{
    auto group = std::make_unique<MultiButtonRecord>();
    group->m_TypeCode = 535;
    ScreenFileRequest request;
    Prepare(request, 0, "multi.scr");
    Add(request, AddAlarmList("Boiler"), kPartLayer);
    Add(request, m_entities.AddRecord(std::move(group)), kPartLayer);
    m_folder.Write("multi.scr", "old");
    EXPECT_EQ(Save(&request), 0);
    EXPECT_EQ(TempFolder::Read(m_folder.File("multi.scr")), "old");
}

// A library screen's load is bracketed for the device and picture managers and slot 26, as format 3.30
// does, but the script manager hears nothing of it.
TEST_F(Screens310, ALibraryScreensLoadTellsTheScriptManagerNothing)
{
    RecordingWindow scripts;
    m_services.m_process.Table().RegisterSlot(SLOT_SCRIPT_MANAGER, scripts.Handle());
    ScreenFileRequest request;
    Prepare(request, 2, "unused");
    Add(request, AddAlarmList("Boiler"), kPartLayer);
    ASSERT_FALSE(SavedScreen(request, "library.scr").empty()) << LastBox();
    scripts.Clear();
    m_pictures.Clear();
    ScreenFileRequest loaded;
    Prepare(loaded, 2, "library.scr");
    ASSERT_EQ(Load(&loaded, 1), 1) << LastBox();
    EXPECT_TRUE(scripts.Received().empty());
    EXPECT_EQ(m_pictures.Count(WM_PIC_BEGIN_BATCH), 1);
    EXPECT_EQ(m_pictures.Count(WM_PIC_END_BATCH), 1);
}
} // namespace Screens310Test
