// How the view page lays itself out for each part kind: which control groups it shows, the captions
// it gives them, its key table, and the kind's rules for pictures and plain frames. One row a kind;
// a kind without a row gets the buttons' layout.
#pragma once
#include <windows.h>

#include <cstdint>

struct ViewPageLayout
{
    int32_t types[6];        // the kinds of the row, 0-terminated
    bool viewKindChoice;     // the view-kind radios are shown (the builds with views of their own
                             // for the parts that show a value)
    bool olderKindChoice;    // the older builds' template shows the radios (one template for 511,
                             // 512 and 515 to 520; the inputs keep their kind)
    bool plainFrame;         // the "no design" radio is offered
    bool stateRadios;        // the OFF and ON state radios are shown
    bool onGroup;            // the ON colour group is shown
    bool onCaption;          // the ON group's caption is shown
    bool plate;              // the plate colour is shown
    bool knob;               // the knob colour is shown
    bool third;              // the third colour is shown
    bool appearance;         // false: the colour groups, the preview and the choice are all hidden
    bool offGroupDisabled;   // the OFF group starts disabled
    UINT offCaption;         // text of the OFF group's caption; 0 keeps the template's
    UINT onCaptionText;      // text of the ON group's caption; 0 keeps the template's
    UINT knobLabel;          // text of the knob's label; 0 keeps the template's
    UINT keys;               // the key table
    int singlePictureArea;   // one picture for both states, of at least this area; 0: two pictures
    int leastPictureSide;    // the side the refusal of a too small picture names
    SIZE plainFrameSize;     // the frame drawn in place of a design
};

const ViewPageLayout& ViewPageLayoutOf(int32_t type);

inline bool IsButtonKind(int32_t type)
{
    return (type >= 501 && type <= 504) || type == 526 || type == 535;
}
constexpr int32_t kPilotLampKind = 509;
constexpr int32_t kMultiStateLampKind = 534;
constexpr int32_t kBarGraphKind = 516;
constexpr int32_t kMessageDisplayKind = 511;
constexpr int32_t kMeterKind = 519;
constexpr int32_t kCalendarKind = 520;
constexpr int32_t kCharacterInputKind = 508;
