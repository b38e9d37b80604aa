// The representation manager for the parts laid out by a design layer (the alarm list display and the
// alarm log): the layer's area is the part less 4 on the left and top and less 8 on the right and
// bottom, in screen coordinates; the layer's design is number 9 with two first attributes and one
// second; an applied layer design is kept with the design number of the part it went to; design n is
// named "Design<n>".
#pragma once
#include <cstdlib>

#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTableProcess.h"

class LayerDesignDouble
{
public:
    static constexpr uint16_t kDesignValue = 9;

    explicit LayerDesignDouble(SlotTableProcess& process) : m_process(process)
    {
        process.Table().RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
    }
    ~LayerDesignDouble() { m_process.Table().RegisterSlot(SLOT_REPRESENTATION, nullptr); }

    CByteTripleArrays m_applied;
    uint32_t m_appliedToDesign = 0;
    uint16_t m_designValue = kDesignValue;

private:
    LRESULT Design(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_REP_LAYOUT_DESIGN_LAYER)
        {
            const auto& part = *reinterpret_cast<PartsRecord*>(wParam);
            auto* area = reinterpret_cast<int32_t*>(lParam);
            area[0] = part.m_StartPoint.x + 4;
            area[1] = part.m_StartPoint.y + 4;
            area[2] = part.m_EndPoint.x - 8;
            area[3] = part.m_EndPoint.y - 8;
        }
        else if (message == WM_REP_GET_LAYER_ATTRIBUTES)
        {
            auto& design = *reinterpret_cast<CByteTripleArrays*>(lParam);
            design.m_FirstCount = 2;
            design.m_SecondCount = 1;
            design.m_FirstValue = m_designValue;
            design.m_FirstItems.Add(ByteTriple{{1, 2, 3}});
            design.m_FirstItems.Add(ByteTriple{{4, 5, 6}});
            design.m_SecondItems.Add(ByteTriple{{7, 8, 9}});
        }
        else if (message == WM_REP_APPLY_LAYER_DESIGN)
        {
            m_applied.Assign(*reinterpret_cast<CByteTripleArrays*>(wParam));
            m_appliedToDesign = reinterpret_cast<PartsRecord*>(lParam)->SecondDesignNumber();
        }
        else if (message == WM_REP_GET_DESIGN_TITLE)
            reinterpret_cast<CString*>(lParam)->Format(
                "Design%u", reinterpret_cast<PartsRecord*>(wParam)->FirstDesignNumber());
        else if (message == WM_REP_RESOLVE_DESIGN_NAME)
        {
            const CString& name = *reinterpret_cast<CString*>(lParam);
            if (name.Left(6) != "Design" || name.GetLength() == 6)
                return 0;
            reinterpret_cast<PartsRecord*>(wParam)->FirstDesignNumber() =
                static_cast<uint32_t>(atoi(name.Mid(6)));
        }
        else
            return 0;
        return 1;
    }

    SlotTableProcess& m_process;
    RecordingWindow m_designs{[this](UINT message, WPARAM wParam, LPARAM lParam)
                              { return Design(message, wParam, lParam); }};
};
