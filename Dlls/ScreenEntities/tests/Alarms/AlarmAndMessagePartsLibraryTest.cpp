// The message display, alarm list and alarm log through the installed Seva library's slot: each is
// created from its stored record, keeps that record and draws its text, list or table.
#include <gtest/gtest.h>

#include <memory>

#include "Canvas.h"
#include "Contracts/MessageManager/MessageManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "InstallationFolder.h"
#include "Module.h"
#include "MessageBoxAnswerer.h"
#include "ProjectManagerDouble.h"
#include "Records/Messages/TextFontRecord.h"
#include "Records/ScreenObjects/AlarmListDisplayRecord.h"
#include "Records/ScreenObjects/AlarmLogRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "SlotDouble.h"
#include "SlotTable.h"
#include "SlotTableProcess.h"

namespace
{
// The one screen the project manager double is given; each stored record and the draw list name it
// as their owner, so the library finds a 640 by 480 screen behind every part.
constexpr uint32_t kScreen = 3;

// Serves both for the records sent in and for the receivers they are read back into. The two sets
// differ only in the number in the comment: "part 1" to "part 3" go in, while the receivers start
// as "part 0", so a matching comment proves that the library filled the receiver.
template <class Record> std::unique_ptr<PartsRecord> Stored(int32_t name)
{
    auto record = std::make_unique<Record>();
    record->m_OwnerKey = kScreen;
    record->m_StartPoint = CPoint(10, 10);
    record->m_EndPoint = CPoint(110, 90);
    record->m_Comment.Format("part %d", name);
    record->m_AppearanceMode = 0; // a library design
    return record;
}

TEST(AlarmAndMessagePartsLibraryTest, TheInstalledLibraryCreatesKeepsAndDrawsEachKind)
{
    SlotTableProcess process;
    ASSERT_TRUE(process.IsReady());
    ProjectManagerDouble projectManager(process.Table());
    projectManager.AddScreen(kScreen, {640, 480, 1.0f});
    // The designs draw nothing of their own; their text area and list layer are the whole part.
    SlotDouble designs(process.Table(), SLOT_REPRESENTATION, [](UINT m, WPARAM w, LPARAM l) {
        if (m == WM_REP_DRAW_PART_DESIGN || m == WM_REP_EXCHANGE_DRAW_SETTINGS)
            return LRESULT(1);
        if (m != WM_REP_LAYOUT_DESIGN && m != WM_REP_LAYOUT_DESIGN_LAYER)
            return LRESULT(0);
        // The offsets count from the part's start point, so a part from (10, 10) to (110, 90) gets
        // 0, 0, 100, 80 and its text area or layer covers all of it.
        const auto& part = *reinterpret_cast<PartsRecord*>(w);
        auto* offsets = reinterpret_cast<int32_t*>(l);
        offsets[0] = offsets[1] = 0;
        offsets[2] = part.m_EndPoint.x - part.m_StartPoint.x;
        offsets[3] = part.m_EndPoint.y - part.m_StartPoint.y;
        return LRESULT(1);
    });
    SlotDouble messages(process.Table(), SLOT_MESSAGE_MANAGER, [](UINT m, WPARAM, LPARAM l) {
        if (m != WM_MSGM_GET_MESSAGE)
            return LRESULT(1);
        // Every message number gives the same red text, so it does not matter which numbers a list
        // or log asks for.
        reinterpret_cast<TextFontRecord*>(l)->m_Text = "Pump failure";
        reinterpret_cast<TextFontRecord*>(l)->m_TextColour = RGB(255, 0, 0);
        return LRESULT(1);
    });
    const std::string path = InstalledFile("Seva\\SevaScreenEntities.dll");
    HINSTANCE library = AfxLoadLibrary(path.c_str());
    // A fatal check, because every request below goes to the slot that this library serves.
    ASSERT_NE(nullptr, library) << path;

    std::unique_ptr<PartsRecord> records[] = {Stored<MessageDisplayRecord>(1), Stored<AlarmListDisplayRecord>(2),
                                              Stored<AlarmLogRecord>(3)};
    auto& display = static_cast<MessageDisplayRecord&>(*records[0]);
    display.DisplayText() = "Level";
    // The same red as the message double's text, so a single colour search on the canvas suits all
    // three kinds.
    display.DataPartsRecord::m_field4[0] = RGB(255, 0, 0);
    static_cast<AlarmListDisplayRecord&>(*records[1]).SourceMode() = 1;
    std::unique_ptr<PartsRecord> answers[] = {Stored<MessageDisplayRecord>(0), Stored<AlarmListDisplayRecord>(0),
                                              Stored<AlarmLogRecord>(0)};
    for (size_t i = 0; i < std::size(records); ++i)
    {
        std::unique_ptr<PartsRecord>& record = records[i];
        const int32_t type = record->m_TypeCode;
        CObjectGroupItem item;
        ObjectPacket packet(record.get(), &item);
        uint32_t reference = 0;
        // The packet goes in and the new part's reference comes back through the last argument.
        // The later requests address the part by that reference, so a failure here ends the test.
        ASSERT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                                reinterpret_cast<LPARAM>(&reference)))
            << type;
        ASSERT_NE(0u, reference) << type;
        std::unique_ptr<PartsRecord>& back = answers[i];
        // Stored gave the receiver the same end point as the record, so without this reset the
        // comparison below would pass even if nothing had been copied.
        back->m_EndPoint = CPoint(0, 0);
        ASSERT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(back.get())))
            << type;
        EXPECT_EQ(record->m_Comment, back->m_Comment) << type;
        EXPECT_EQ(CPoint(110, 90), back->m_EndPoint) << type;

        // The list and the canvas are made anew in each pass, so the red found below was drawn by
        // this kind and not by the one before it.
        FigureRecord list;
        list.m_OwnerKey = kScreen;
        list.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        list.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        Canvas canvas;
        EXPECT_EQ(1, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(&canvas.dc),
                                reinterpret_cast<LPARAM>(&list)))
            << type;
        EXPECT_TRUE(canvas.Restored()) << type;
        EXPECT_TRUE(canvas.Contains(RGB(255, 0, 0))) << type << ": the text, the sample, the message rows";

        // The message display checks a text applied to it; the other kinds take none.
        MessageBoxAnswerer boxes;
        CString plain = "Level";
        CString marked = "Level \\@";
        EXPECT_EQ(type == 511 ? 1 : 0, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_TO_OBJECT, reference,
                                                  reinterpret_cast<LPARAM>(&plain)))
            << type;
        EXPECT_EQ(0, SendToSlot(SLOT_SCREEN_ENTITIES, WM_SE_APPLY_TO_OBJECT, reference,
                                reinterpret_cast<LPARAM>(&marked)))
            << type << ": a marker without its value";
        // The answerer lives for one pass and counts over both texts. The display's single box
        // therefore belongs to one of the two, and the other kinds turn both down without showing
        // any.
        EXPECT_EQ(boxes.Count(), type == 511 ? 1u : 0u) << type;
    }
    AfxFreeLibrary(library);
}
} // namespace
