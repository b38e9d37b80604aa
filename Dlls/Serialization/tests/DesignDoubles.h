// The representation and picture managers for the numeric record tests. The design's text area is the
// part less 4 on every side; a library design is number 77 with two first items and one second item;
// an applied design is kept; design n is named "Design<n>" (its second design number names it). Picture
// n has the file number n + 100 and the name "Pic<n>".
#pragma once
#include <cstdlib>
#include <cstring>

#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "RecordingWindow.h"
#include "Records/ScreenObjects/PartsRecord.h"
#include "Records/Values/CByteTripleArrays.h"
#include "SlotTableProcess.h"

// Two recording windows stand in the representation and picture manager slots, and their scripts
// answer the record code's requests from fixed rules, keeping only the last applied design. An
// answered request returns 1 with its result written through one of the two message parameters;
// any other message returns 0. The design script holds a pointer to this object, so the object
// must stay where it was built while its windows can be sent messages.
class DesignDoubles
{
public:
    static constexpr int kTextInset = 4;
    static constexpr uint16_t kDesignNumber = 77;

    explicit DesignDoubles(SlotTableProcess& process)
    {
        m_designs.SetScript([this](UINT message, WPARAM wParam, LPARAM lParam) { return Design(message, wParam, lParam); });
        m_pictures.SetScript(
            [](UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT
            {
                // The three lookups undo one another: picture 5 gives file number 105, file number
                // 105 gives picture 5, and "Pic5" is read back as 5 from its fourth character on.
                if (message == WM_PIC_GET_FILE_NUMBER)
                    *reinterpret_cast<int16_t*>(lParam) = static_cast<int16_t>(wParam + 100);
                else if (message == WM_PIC_GET_PICTURE_OF_FILE_NUMBER)
                    *reinterpret_cast<int32_t*>(lParam) = static_cast<int32_t>(wParam) - 100;
                else if (message == WM_PIC_GET_NAME)
                    reinterpret_cast<CString*>(lParam)->Format("Pic%d", *reinterpret_cast<const int32_t*>(wParam));
                else if (message == WM_PIC_FIND_BY_NAME && strncmp(reinterpret_cast<LPCSTR>(wParam), "Pic", 3) == 0)
                    *reinterpret_cast<int32_t*>(lParam) = atoi(reinterpret_cast<LPCSTR>(wParam) + 3);
                else
                    return 0;
                return 1;
            });
        process.Table().RegisterSlot(SLOT_REPRESENTATION, m_designs.Handle());
        process.Table().RegisterSlot(SLOT_PICTURE_MANAGER, m_pictures.Handle());
    }

    RecordingWindow m_designs;
    RecordingWindow m_pictures;
    CByteTripleArrays m_applied;

private:
    // The parameters change roles by message: a layout or title request has the part in wParam and
    // the result in lParam, while resolving a name reads lParam and writes into the part of
    // wParam.
    LRESULT Design(UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_REP_LAYOUT_DESIGN)
        {
            const auto& part = *reinterpret_cast<PartsRecord*>(wParam);
            auto* area = reinterpret_cast<int32_t*>(lParam);
            // The area is relative to the part's own corner: a part from (10, 20) to (110, 60)
            // gives 4, 4, 96, 36.
            area[0] = area[1] = kTextInset;
            area[2] = part.m_EndPoint.x - part.m_StartPoint.x - kTextInset;
            area[3] = part.m_EndPoint.y - part.m_StartPoint.y - kTextInset;
            return 1;
        }
        if (message == WM_REP_GET_DESIGN_ATTRIBUTES)
        {
            auto& design = *reinterpret_cast<CByteTripleArrays*>(lParam);
            // The counts must agree with the loop below, which puts items 1 and 2 in the first
            // list and item 3 in the second; item 2 has the bytes 2, 12, 22.
            design.m_FirstCount = 2;
            design.m_SecondCount = 1;
            design.m_FirstValue = kDesignNumber;
            for (uint8_t i = 1; i <= 3; ++i)
            {
                ByteTriple item;
                item.m_Bytes[0] = i;
                item.m_Bytes[1] = static_cast<uint8_t>(i + 10);
                item.m_Bytes[2] = static_cast<uint8_t>(i + 20);
                (i <= 2 ? design.m_FirstItems : design.m_SecondItems).Add(item);
            }
            return 1;
        }
        if (message == WM_REP_GET_DESIGN_TITLE)
        {
            const auto& part = *reinterpret_cast<PartsRecord*>(wParam);
            reinterpret_cast<CString*>(lParam)->Format("Design%u", part.PartAppearanceRecord::m_DesignNumbers[1]);
            return 1;
        }
        if (message == WM_REP_RESOLVE_DESIGN_NAME)
        {
            const CString& name = *reinterpret_cast<CString*>(lParam);
            // The prefix is compared with its case, and "Design" without anything after it is
            // refused; "Design12" sets 12, the element from which the title request formats the
            // name.
            if (name.Left(6) != "Design" || name.GetLength() == 6)
                return 0;
            reinterpret_cast<PartsRecord*>(wParam)->PartAppearanceRecord::m_DesignNumbers[1] =
                static_cast<uint32_t>(atoi(name.Mid(6)));
            return 1;
        }
        if (message == WM_REP_APPLY_DESIGN)
        {
            // Kept as a copy, so a test can look at it after the sender's record is gone.
            m_applied = *reinterpret_cast<CByteTripleArrays*>(wParam);
            return 1;
        }
        return 0;
    }
};
