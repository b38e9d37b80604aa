// The selector switch (type code 505): a lever with two or three notches, each with its own device
// address and label (a text with its colour, or a message). The editor draws the design, the knob
// in the design's knob area and the labels in its label area; the design's areas can be edited one
// by one. Its serial number comes from the project's second counter.
#pragma once
#include "PartBases/CAreaEditedPart.h"
#include "Records/ScreenObjects/SelectorSwitchRecord.h"

namespace SelectorSwitchFields
{
using namespace PartEditorFields;
inline uint32_t& SwitchMode(SelectorSwitchRecord& r)
{
    return r.m_PositionMode;
}
inline uint8_t& SelectionByte(SelectorSwitchRecord& r)
{
    return r.m_SelectionByte;
}
inline int32_t& AreaEditMode(SelectorSwitchRecord& r)
{
    return reinterpret_cast<int32_t&>(r.m_AreaEditMode);
}
// The knob colour is the part colour the View page edits as the knob's.
inline uint32_t& KnobColour(ButtonPartsRecord& r)
{
    return r.SecondPartColour();
}
inline uint32_t& CommonAddress(PartsRecord& r)
{
    return r.m_ReferenceHandle;
}
inline uint32_t& ExtendedSettings(PartsRecord& r)
{
    return r.m_CommentFlag;
}

// A notch's words in their stored order.
inline uint32_t& NotchAddress(StateTextRecord& n)
{
    return n.m_Address;
}
inline CString& NotchText(StateTextRecord& n)
{
    return n.m_Text;
}
inline uint32_t& NotchColour(StateTextRecord& n)
{
    return n.m_Colour;
}
inline int32_t& NotchMessage(StateTextRecord& n)
{
    return reinterpret_cast<int32_t&>(n.m_MessageNumber);
}
} // namespace SelectorSwitchFields

class CSelectorSwitch : public CAreaEditedPart<SelectorSwitchRecord>
{
public:
    // construction: creation modes 1, 2, 4, 7 and 159
    CSelectorSwitch() = default;
    CSelectorSwitch(int mode, const SelectorSwitchRecord& record) { BuildWithLayout(mode, record, false); }

    // overridables
    int Query(int code, void* data) override;
    int Draw(CDC* dc, EditorViewOptions* options) override;
    int RegisterReferences() override;
    int ReleaseReferences() override;
    int SelectStartPage(int item) override;
    int Validate(int, int) override;

    // The knob area and the label area of the design, at the part's place (the knob area zoomed),
    // and the two knob-centre offsets; the answer is the label request's.
    struct DesignItems
    {
        RECT knob = {0, 0, 0, 0};
        RECT labels = {0, 0, 0, 0};
        POINT knobOffset = {0, 0};
    };
    int LayoutDesignItems(const EditorViewOptions& view, DesignItems& items);
    // The lever in the knob area, as its four corners, and the indicator line.
    static void KnobGeometry(const RECT& area, POINT offset, uint32_t switchMode, POINT lever[4],
                             POINT indicator[2]);
    // The label rectangle of a notch (left and right, relative to the label area) for a label w wide.
    static void NotchLabelSpan(int notch, int notchCount, int areaWidth, int labelWidth, int* left,
                               int* right);

protected:
    PartAddressSet AddressSet(SelectorSwitchRecord& record) override;
    void CheckKindAddresses(ObjectListsRecord& check, int32_t& problem) override;
    void MoveKindReferences(SelectorSwitchRecord& oldRecord, SelectorSwitchRecord& newRecord) override;
    void TakeSerial(SelectorSwitchRecord& record) override;
    void ReleaseSerial() override;
    void TakeNamedKindDefaults(SelectorSwitchRecord& record) override;
    int32_t& AreaEditMode(SelectorSwitchRecord& record) override
    {
        return SelectorSwitchFields::AreaEditMode(record);
    }

private:
    int NotchCount(SelectorSwitchRecord& record) const;
    static int AddNotchMessages(SelectorSwitchRecord& record);
    static int ReleaseNotchMessages(SelectorSwitchRecord& record);
    void DrawKnob(CDC* dc, const EditorViewOptions& view, const DesignItems& items);
    void DrawNotchLabels(CDC* dc, const EditorViewOptions& view, const RECT& labelArea);
    int MeasureLabel(CDC* dc, const EditorViewOptions& view, StateTextRecord& notch);
    void DrawNotchLabel(CDC* dc, const EditorViewOptions& view, StateTextRecord& notch, const RECT& rect,
                        int alignment);
};
