// The hub's standard texts, fetched by number from the string resources (empty while that slot is
// empty): the six screen-kind words, the display names of the figure and part kinds, and the
// reserved names that a user-given name must not take.
#pragma once
#include <cstdint>

#include "CString.h"

class HubTexts
{
public:
    // The screen-kind word of index 0 to 5; FALSE, fetching nothing, for any other index.
    static BOOL GetCommonText(int index, CString& text);
    // The index GetCommonText gives the first of the words equal to the text (case ignored).
    static BOOL MatchCommonText(LPCSTR text, int32_t& index);
    // The display name of a figure (0 to 14) or part kind (501 up); FALSE for a kind without one.
    static BOOL GetKindText(int typeCode, CString& text);
    // The part type code of the first reserved name equal to the name (case ignored), else
    // HUB_NOT_RESERVED.
    static int32_t ReservedNameType(LPCSTR name);
};
