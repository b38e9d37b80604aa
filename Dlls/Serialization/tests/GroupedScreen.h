// A screen of groups for the document tests: a figure group of two arcs in the figure section, and the
// part group "G1" of a numeric display and a nested group holding a numeric input in the part section;
// and the shape a section's items take.
#pragma once
#include <cstdint>
#include <string>

#include "Records/ScreenObjects/ScreenObjectTypes.h"
#include "Records/Screens/ScreenFileRequest.h"
#include "ScreenEntitiesDouble.h"

struct GroupedScreen
{
    static constexpr uint32_t kBegin = 100, kEnd = 99; // the marker references of the screen layout
    static void Fill(ScreenFileRequest& request, ScreenEntitiesDouble& entities)
    {
        CObjectGroupList& list = request.m_Objects;
        auto add = [&list](uint32_t reference, const char* name, uint32_t section)
        { list.InsertAt(new CObjectGroupItem(reference, 0, name), section, -1); };
        add(kBegin, "", 0);
        add(entities.AddObject(TYPE_ARC, "A", 10, 20), "", 0);
        add(entities.AddObject(TYPE_ARC, "B", 60, 30), "", 0);
        add(kEnd, "", 0);
        add(kBegin, "G1", 1);
        add(entities.AddObject(TYPE_NUM_DISPLAY, "Level", 10, 20), "", 1);
        add(kBegin, "", 1);
        add(entities.AddObject(TYPE_NUM_INPUT, "Set", 30, 40), "", 1);
        add(kEnd, "", 1);
        add(kEnd, "G1", 1);
    }
    // The item kinds of a section with the names the begin markers carry.
    static std::string Shape(const CObjectGroupList& list, uint32_t section)
    {
        std::string shape;
        for (int i = list.GetSectionStart(section); i < list.GetSectionStart(section) + list.GetSectionSize(section); ++i)
        {
            CObjectGroupItem item;
            int kind = 0;
            list.GetItemKind(i, item, kind);
            shape += kind == ITEM_GROUP_BEGIN ? "(" + std::string(item.GetName()) : kind == ITEM_GROUP_END ? ")" : "o";
        }
        return shape;
    }
};
