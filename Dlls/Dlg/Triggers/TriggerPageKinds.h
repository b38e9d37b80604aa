// What the trigger-condition page offers each part kind that lists it: the page's title, the items of
// the kind combos, and which groups it hides. The bound
// series row chooses the table: the two-condition page's 26 kinds, or the one-condition page's 24.
#pragma once
#include <cstdint>

struct TriggerPageKind
{
    int32_t typeCode;
    int titleText;            // the tab's text
    int firstNoneText;        // the text of the first kind's item 0; 0 when the kinds have no item 0
    int32_t firstKinds[5];    // the further items in order, -1 after the last
    bool second;              // the second condition: items 65, 1, 2, 6; else the group is hidden
    bool firstGroupHidden;    // the first-condition group is hidden
    int groupText;            // the caption of label 5328; 0 keeps the template's
};

class TriggerPageKinds
{
public:
    // The row of a type code in the bound series' table; null for a kind without the page.
    static const TriggerPageKind* Find(int32_t typeCode);
    // The part kinds without a second condition, whose second check is skipped.
    static bool HasSecondCheck(int32_t typeCode);

    static constexpr int32_t kSecondNone = 65;
};
