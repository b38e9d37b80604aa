// Each built part kind through the service window of the library's own kind table: loaded from its
// record, drawn into a memory context inside its rectangle, named in its object information and
// handed back as its own record.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "Window/CScreenEntitiesWnd.h"
#include "Canvas.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "PartBases/PartFields.h"
#include "PartOwnersTest.h"
#include "ProjectManagerDouble.h"
#include "Records/ScreenObjects/BitButtonRecord.h"
#include "Records/ScreenObjects/KeyButtonRecord.h"
#include "Records/ScreenObjects/LampRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ObjectPacket.h"
#include "Records/ScreenObjects/ObjectTextRecord.h"
#include "Records/ScreenObjects/ScreenButtonRecord.h"
#include "Records/ScreenObjects/WordButtonRecord.h"
#include "SevaScreenEntitiesSeries.h"

namespace
{
// Runs one round trip for each row of a table of record factories: a fresh window creates an
// object from the record, and the reference it hands back is what the drawing, the information
// query and the record read-back then use. Creation therefore has to succeed first, which is why
// it is an ASSERT while the drawing checks are EXPECTs. A factory is needed because each row makes
// two records of its type, one as the source and one as the target of the read-back. The row's
// name serves as the object's name and tells in a failure which kind broke.
struct PartKindCase
{
    const char* name;
    std::function<std::unique_ptr<PartsRecord>()> make;
};

template <class Record> std::unique_ptr<PartsRecord> Make()
{
    return std::make_unique<Record>();
}

class PartKindsTest : public PartOwnersTest
{
protected:
    // m_process comes from the base fixture, so it exists before these two members take its table
    // and outlives them.
    ProjectManagerDouble m_projects{m_process.Table()};
    SlotDouble m_core{m_process.Table(), SLOT_CORE, nullptr};
};

TEST_F(PartKindsTest, EachKindLoadsDrawsAndAnswersThroughTheServiceWindow)
{
    // The record and the draw list below carry the same owner key 3; change all three together.
    m_projects.AddScreen(3, {640, 480, 1.0f});
    const PartKindCase kinds[] = {{"BitButton", &Make<BitButtonRecord>},
                                  {"WordButton", &Make<WordButtonRecord>},
                                  {"ScreenButton", &Make<ScreenButtonRecord>},
                                  {"KeyButton", &Make<KeyButtonRecord>},
                                  {"Lamp", &Make<LampRecord>},
                                  {"NumInput", &Make<NumInputRecord>},
                                  {"NumDisplay", &Make<NumDisplayRecord>}};
    for (const PartKindCase& kind : kinds)
    {
        CScreenEntitiesWnd window{SevaScreenEntitiesSeries()};
        std::unique_ptr<PartsRecord> record = kind.make();
        // Read before the record is handed to the window, so the later checks compare with the
        // code the kind starts with.
        const int32_t typeCode = record->m_TypeCode;
        record->m_OwnerKey = 3;
        record->m_StartPoint = CPoint(5, 6);
        record->m_EndPoint = CPoint(30, 25);
        PartFields::DesignSource(*record) = DESIGN_PLAIN;
        PartFields::Name(*record) = kind.name;
        CObjectGroupItem item;
        ObjectPacket packet(record.get(), &item);
        uint32_t reference = 0;
        ASSERT_EQ(1, window.SendMessage(WM_SE_CREATE_FROM_RECORD, reinterpret_cast<WPARAM>(&packet),
                                        reinterpret_cast<LPARAM>(&reference)))
            << kind.name;

        // Drawing takes a list rather than a single object, so the new reference is wrapped in a
        // list of one item.
        FigureRecord list;
        list.m_OwnerKey = 3;
        list.m_Objects.SetLayout({2, 0, 100, 1, 100, 99});
        list.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
        // A canvas of 60 leaves room beyond the part's end point, so ink that strays outside the
        // rectangle is still seen and measured.
        Canvas canvas{60};
        EXPECT_EQ(1, window.SendMessage(WM_SE_DRAW_OBJECTS, reinterpret_cast<WPARAM>(&canvas.dc),
                                        reinterpret_cast<LPARAM>(&list)))
            << kind.name;
        CRect ink = canvas.Ink();
        EXPECT_FALSE(ink.IsRectEmpty()) << kind.name;
        // The end point 30, 25 may be inked itself, and a rectangle's right and bottom edges lie
        // one past the last pixel, hence 31 and 26.
        EXPECT_TRUE(ink.left >= 5 && ink.top >= 6 && ink.right <= 31 && ink.bottom <= 26) << kind.name;
        EXPECT_TRUE(canvas.Restored()) << kind.name;

        ObjectTextRecord info;
        ASSERT_EQ(1, window.SendMessage(WM_SE_QUERY_OBJECT, reference, reinterpret_cast<LPARAM>(&info)))
            << kind.name;
        EXPECT_EQ(info.m_Name, CString(kind.name));
        EXPECT_EQ(info.m_TypeCode, typeCode) << kind.name;

        // Nothing here sets an end point on this second record, so the 30, 25 checked below has to
        // come from the window's answer.
        std::unique_ptr<PartsRecord> back = kind.make();
        EXPECT_EQ(1, window.SendMessage(WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(back.get())))
            << kind.name;
        EXPECT_EQ(back->m_EndPoint, CPoint(30, 25)) << kind.name;
        BitButtonRecord other;
        // For the BitButton row this record would be of the right kind and the request valid, so
        // the refusal is checked for the other rows only.
        if (typeCode != other.m_TypeCode)
        {
            EXPECT_EQ(0, window.SendMessage(WM_SE_GET_RECORD, reference, reinterpret_cast<LPARAM>(&other)))
                << kind.name << " answers only a record of its own kind";
        }
    }
}
} // namespace
