// The structure diagram's six display options (1 on), which the core workspace keeps while it exists:
// WM_CORE_GET_DIAGRAM_OPTIONS copies them out, WM_CORE_SET_DIAGRAM_OPTIONS takes them back. The
// diagram's frame reads them for its check boxes and stores them when it closes; its view starts from
// them. Never written to a settings file.
#pragma once
#include <cstdint>

class StructureDiagramOptions
{
public:
    // The option codes of WM_CORE_DIAGRAM_SET_OPTION, in the order the frame's boxes stand.
    enum Code : int32_t
    {
        kShowAll = 1,
        kShowCallees = 2,
        kShowCallers = 3,
        kShowPopups = 4,
        kShowOverlays = 5,
        kShowNames = 6,
    };

    virtual ~StructureDiagramOptions() = default;

    // The field of an option code; null for a code outside 1 to 6.
    int32_t* Field(int32_t code);

    int32_t m_ShowAll = 0;
    int32_t m_ShowCallers = 1;
    int32_t m_ShowCallees = 1;
    int32_t m_ShowPopups = 1;
    int32_t m_ShowOverlays = 1;
    int32_t m_ShowNames = 0;
};

inline int32_t* StructureDiagramOptions::Field(int32_t code)
{
    switch (code)
    {
    case kShowAll:
        return &m_ShowAll;
    case kShowCallees:
        return &m_ShowCallees;
    case kShowCallers:
        return &m_ShowCallers;
    case kShowPopups:
        return &m_ShowPopups;
    case kShowOverlays:
        return &m_ShowOverlays;
    case kShowNames:
        return &m_ShowNames;
    }
    return nullptr;
}
