// The service window's small queries: type codes by reference, the queries 19 and 23 of one selected
// object, and a library screen loaded through the serializer, bracketed for the picture manager.
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/ScreenEntities/ScreenEntitiesMessages.h"
#include "Contracts/Serializer/SerializerMessages.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ServiceWindowFixture.h"
#include "SlotDouble.h"
#include "SlotTable.h"

namespace ScreenEntitiesQueriesTests
{
class ScreenEntitiesQueriesTest : public ServiceWindowFixture
{
protected:
    LRESULT m_serializerAnswer = 0;
    std::string m_requestedPath;
    SlotDouble m_pictures{m_process.Table(), SLOT_PICTURE_MANAGER, nullptr};
    // Reads "good.scr" as a screen of two objects 501 and 502; any other file it cannot read.
    SlotDouble m_serializer{m_process.Table(), SLOT_CURRENT_SERIALIZER,
                            [this](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
                                auto* request = reinterpret_cast<ScreenFileRequest*>(lParam);
                                if (message != WM_SER_LOAD_SCREEN || wParam != 7 || request == nullptr ||
                                    request->m_ScreenKind != 2)
                                    return 0;
                                m_requestedPath = static_cast<LPCSTR>(request->m_FilePath);
                                if (m_requestedPath != "good.scr")
                                    return 0;
                                request->m_Objects.RemoveAll();
                                request->m_Objects.InsertAt(new CObjectGroupItem(501, 0, CString()), 0, -1);
                                request->m_Objects.InsertAt(new CObjectGroupItem(502, 0, CString()), 1, -1);
                                return 1;
                            }};
};

TEST_F(ScreenEntitiesQueriesTest, TheTypeOfAReferenceAndAnUnknownOne)
{
    uint32_t lamp = AddTest(TYPE_LAMP, {0, 0, 5, 5});
    int32_t type = 0;
    EXPECT_EQ(1, Send(WM_SE_GET_OBJECT_TYPE, reinterpret_cast<WPARAM>(&lamp), &type));
    EXPECT_EQ(TYPE_LAMP, type);
    uint32_t unknown = 777;
    EXPECT_EQ(0, Send(WM_SE_GET_OBJECT_TYPE, reinterpret_cast<WPARAM>(&unknown), &type));
    EXPECT_EQ(-1, type);
    EXPECT_EQ(0, Send(WM_SE_APPLY_TO_OBJECT, 777, nullptr));
}

TEST_F(ScreenEntitiesQueriesTest, Queries19And23TakeExactlyOneItem)
{
    uint32_t text = AddTest(TYPE_TEXT, {0, 0, 5, 5}, "text");
    uint32_t figure = AddTest(TYPE_RECTANGLE, {0, 0, 5, 5}, "figure");
    FigureRecord two = ListOf({text, figure});
    FigureRecord one = ListOf({text});
    FigureRecord other = ListOf({figure});
    EXPECT_EQ(0, Send(WM_SE_QUERY_19, 0, &two));
    EXPECT_EQ(1, Send(WM_SE_QUERY_19, 0, &one));
    EXPECT_TRUE(TestObject::Log().empty()) << "no data, no query";
    EXPECT_EQ(0, Send(WM_SE_QUERY_19, 0, &other)) << "a rectangle has no button text";

    FigureRecord marker = ListOf({kBegin});
    EXPECT_EQ(ITEM_GROUP_BEGIN, Send(WM_SE_QUERY_23, 0, &marker));
    EXPECT_EQ(0, Send(WM_SE_QUERY_23, 0, &two));
    FigureRecord unknown = ListOf({777});
    EXPECT_EQ(0, Send(WM_SE_QUERY_23, 0, &unknown));
}

TEST_F(ScreenEntitiesQueriesTest, ALibraryScreenFillsTheListOnlyWhenTheSerializerReadIt)
{
    FigureRecord list = ListOf({AddTest(TYPE_RECTANGLE, {0, 0, 5, 5})});
    CString bad = "broken.scr";
    EXPECT_EQ(0, Send(WM_SE_LOAD_LIBRARY_SCREEN, reinterpret_cast<WPARAM>(&bad), &list));
    EXPECT_EQ("broken.scr", m_requestedPath);
    EXPECT_EQ(1, list.m_Objects.GetItemCount()) << "the list stays as it was";
    EXPECT_TRUE(ReceivedInOrder(m_pictures.Window(), {WM_PIC_BEGIN_BATCH, WM_PIC_END_BATCH}));

    CString good = "good.scr";
    EXPECT_EQ(1, Send(WM_SE_LOAD_LIBRARY_SCREEN, reinterpret_cast<WPARAM>(&good), &list));
    EXPECT_EQ(2, list.m_Objects.GetItemCount());
    EXPECT_EQ(502u, list.m_Objects.GetObjectReference(1));
    EXPECT_EQ(0, Send(WM_SE_LOAD_LIBRARY_SCREEN, 0, &list));
    EXPECT_EQ(0, Send(WM_SE_LOAD_LIBRARY_SCREEN, reinterpret_cast<WPARAM>(&good), nullptr));
}
} // namespace ScreenEntitiesQueriesTests
