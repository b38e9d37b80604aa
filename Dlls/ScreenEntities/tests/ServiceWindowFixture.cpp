/*
 * Fills the window's object table and reads it back: AddTest and AddFigure hand out references,
 * ListOf gathers such references into a record that Send can carry to the window, and PlaceOf
 * tells where an object stands afterwards. SetUp has to run first, because it adds the screen
 * whose key ListOf writes into its records.
 */
#include "ServiceWindowFixture.h"

#include "Records/ScreenObjects/ScreenObjectTypes.h"

void ServiceWindowFixture::SetUp()
{
    ASSERT_TRUE(m_process.IsReady());
    m_projectManager.AddScreen(kScreen, {640, 480, 2.0f});
    // The log is static and outlives each fixture, so entries of an earlier test would otherwise
    // be counted here.
    TestObject::Log().clear();
}

uint32_t ServiceWindowFixture::AddTest(int32_t typeCode, RECT rect, const char* name)
{
    return m_window.AddObject(new TestObject(typeCode, rect, name));
}

uint32_t ServiceWindowFixture::AddFigure(int32_t typeCode, RECT rect)
{
    CScreenEntity* figure = m_window.CreateByTypeCode(typeCode);
    EXPECT_NE(nullptr, figure) << "type code " << typeCode;
    if (figure == nullptr)
        return 0;
    FigureRecord position;
    // The record is filled from the figure first, so that the update changes its two points and
    // nothing else.
    figure->Query(8, &position);
    position.m_StartPoint = CPoint(rect.left, rect.top);
    position.m_EndPoint = CPoint(rect.right, rect.bottom);
    EXPECT_EQ(1, figure->UpdateFromRecord(8, &position));
    return m_window.AddObject(figure);
}

RECT ServiceWindowFixture::PlaceOf(uint32_t reference)
{
    CScreenEntity* object = m_window.LookupObject(reference);
    FigureRecord position;
    // An unknown reference and an object without a position both give -9999 on all edges, which no
    // test rectangle should use.
    if (object == nullptr || object->Query(8, &position) == 0)
        return RECT{-9999, -9999, -9999, -9999};
    return RECT{position.m_StartPoint.x, position.m_StartPoint.y, position.m_EndPoint.x, position.m_EndPoint.y};
}

FigureRecord ServiceWindowFixture::ListOf(std::initializer_list<uint32_t> references, RECT rect)
{
    FigureRecord record;
    record.m_OwnerKey = kScreen;
    record.m_Objects.SetLayout({2, 0, 100, 1, kBegin, kEnd});
    for (uint32_t reference : references)
        record.m_Objects.InsertAt(new CObjectGroupItem(reference, 0, CString()), 0, -1);
    record.m_StartPoint = CPoint(rect.left, rect.top);
    record.m_EndPoint = CPoint(rect.right, rect.bottom);
    return record;
}

LRESULT ServiceWindowFixture::Send(UINT message, WPARAM wParam, const void* lParam)
{
    return m_window.SendMessage(message, wParam, reinterpret_cast<LPARAM>(lParam));
}
