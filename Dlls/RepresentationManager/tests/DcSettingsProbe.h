// Every selection and setting of a device context that a drawing could leave behind, read so that
// two readings compare and a difference is named.
#pragma once
#include <windows.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Reads a device context once, in the constructor, into an ordered list of named numbers, and
// compares two such lists entry by entry. Handles, colours, modes, coordinates and the clip all
// become long long, so one comparison serves them all. The probe keeps no handle to the context,
// so a reading before a drawing and another after it are two separate probes.
class DcSettingsProbe
{
public:
    explicit DcSettingsProbe(HDC dc)
    {
        Add("pen", GetCurrentObject(dc, OBJ_PEN));
        Add("brush", GetCurrentObject(dc, OBJ_BRUSH));
        Add("font", GetCurrentObject(dc, OBJ_FONT));
        Add("bitmap", GetCurrentObject(dc, OBJ_BITMAP));
        Add("palette", GetCurrentObject(dc, OBJ_PAL));
        Add("text colour", GetTextColor(dc));
        Add("background colour", GetBkColor(dc));
        Add("background mode", GetBkMode(dc));
        Add("mix mode", GetROP2(dc));
        Add("fill mode", GetPolyFillMode(dc));
        Add("stretch mode", GetStretchBltMode(dc));
        Add("text alignment", GetTextAlign(dc));
        Add("character extra", GetTextCharacterExtra(dc));
        Add("arc direction", GetArcDirection(dc));
        Add("graphics mode", GetGraphicsMode(dc));
        Add("map mode", GetMapMode(dc));
        Add("layout", GetLayout(dc));
        POINT point = {0, 0};
        GetCurrentPositionEx(dc, &point);
        AddPoint("position", point);
        GetWindowOrgEx(dc, &point);
        AddPoint("window origin", point);
        GetViewportOrgEx(dc, &point);
        AddPoint("viewport origin", point);
        GetBrushOrgEx(dc, &point);
        AddPoint("brush origin", point);
        SIZE size = {0, 0};
        GetWindowExtEx(dc, &size);
        AddPoint("window extent", POINT{size.cx, size.cy});
        GetViewportExtEx(dc, &size);
        AddPoint("viewport extent", POINT{size.cx, size.cy});
        XFORM transform = {};
        GetWorldTransform(dc, &transform);
        // Thousandths are kept as whole numbers, the rest cut off: a scale of 1.5 is stored as
        // 1500, and 1.0004 reads the same as 1.0.
        for (FLOAT value : {transform.eM11, transform.eM12, transform.eM21, transform.eM22, transform.eDx, transform.eDy})
            Add("world transform", static_cast<long long>(value * 1000));
        // GetClipRgn copies into a region that must already exist. Without a clip it returns 0 and
        // leaves this one empty, so the box reads as zeros.
        HRGN clip = CreateRectRgn(0, 0, 0, 0);
        Add("clip region", GetClipRgn(dc, clip));
        RECT box = {0, 0, 0, 0};
        GetRgnBox(clip, &box);
        AddPoint("clip top left", POINT{box.left, box.top});
        AddPoint("clip bottom right", POINT{box.right, box.bottom});
        // The region is the probe's own copy; deleting it leaves the context's clip as it was.
        DeleteObject(clip);
    }

    // The names of the settings that differ from the other reading's, empty when none does.
    std::string Differences(const DcSettingsProbe& other) const
    {
        std::string names;
        // Entries pair up by position, which holds because each constructor adds the same settings
        // in the same order. A point that moved in both directions is named twice, as "position
        // position ".
        for (size_t i = 0; i < m_values.size() && i < other.m_values.size(); ++i)
            if (m_values[i].second != other.m_values[i].second)
                names += m_values[i].first + " ";
        return names;
    }

private:
    void Add(const char* name, long long value) { m_values.emplace_back(name, value); }
    // Objects compare by handle, so an equal pen created anew still counts as a difference.
    void Add(const char* name, HGDIOBJ object) { Add(name, static_cast<long long>(reinterpret_cast<uintptr_t>(object))); }
    void AddPoint(const char* name, POINT point)
    {
        Add(name, point.x);
        Add(name, point.y);
    }

    std::vector<std::pair<std::string, long long>> m_values;
};
