// A service window with its neighbours for the editing messages: a screen of zoom 2 at the project
// manager's double, test objects and real drawing figures in the object table, and lists built from
// references with markers 100 and 99.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "Window/CScreenEntitiesWnd.h"
#include "Entities/CScreenEntity.h"
#include "ProjectManagerDouble.h"
#include "Records/ScreenObjects/FigureRecord.h"
#include "SevaScreenEntitiesSeries.h"
#include "SlotTableProcess.h"
#include "TestObject.h"

class ServiceWindowFixture : public ::testing::Test
{
protected:
    static constexpr uint32_t kScreen = 3;
    static constexpr uint32_t kBegin = 100;
    static constexpr uint32_t kEnd = 99;

    void SetUp() override;

    // A test object in the object table; its reference.
    uint32_t AddTest(int32_t typeCode, RECT rect, const char* name = "");
    // A drawing figure of the type code placed at the rectangle (start and end point as given).
    uint32_t AddFigure(int32_t typeCode, RECT rect);
    // The placement of a listed object as its position record gives it.
    RECT PlaceOf(uint32_t reference);
    // A list record over the references (section 0) and a rectangle.
    static FigureRecord ListOf(std::initializer_list<uint32_t> references, RECT rect = {0, 0, 0, 0});

    static std::vector<LONG> EdgesOf(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }
    std::vector<LONG> PlaceEdges(uint32_t reference) { return EdgesOf(PlaceOf(reference)); }

    LRESULT Send(UINT message, WPARAM wParam, const void* lParam);

    SlotTableProcess m_process;
    ProjectManagerDouble m_projectManager{m_process.Table()};
    CScreenEntitiesWnd m_window{SevaScreenEntitiesSeries()};
};
