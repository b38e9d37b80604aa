// The location texts of a cross reference in a tag-information file ("ScreenType", "ScreenNo",
// "ObjectNo") and the reading of the numbers back out of a ScreenNo text. The plain tag file knows
// three settings sub-kinds more than the host tag files do.
#pragma once

#include "CString.h"
#include "TagInfo/CrossReferenceEntry.h"

class CrossReferenceTexts
{
public:
    explicit CrossReferenceTexts(bool withPlainFileSubKinds) : m_withPlainFileSubKinds(withPlainFileSubKinds)
    {
    }

    CString ScreenTypeText(const CrossReferenceEntry& reference) const;
    CString ScreenNoText(const CrossReferenceEntry& reference) const;
    static CString ObjectNoText(const CrossReferenceEntry& reference);
    // Whether the ScreenNo and ObjectNo texts are the screen and object numbers in decimal, as for a
    // use on a base or popup screen: a file of many uses then writes their digits in place.
    static bool NumbersAreDecimal(const CrossReferenceEntry& reference);
    // The ScreenType text as this thread's text memo holds it, for a base or popup screen; null
    // otherwise, and without a memo. A file of many uses writes it without a copy of its own each.
    static const CString* HeldScreenTypeText(const CrossReferenceEntry& reference);
    // Recovers Value1 and Value2 from the ScreenNo text of sub-kinds 3, 4, 18 and 6.
    static void ParseScreenNoText(CrossReferenceEntry& reference, const CString& text);
    // Leading blanks, a sign and digits; 0 without digits.
    static int32_t ReadDecimal(const CString& text);

private:
    CString SubKindTypeText(int32_t subKind) const;
    CString SubKindNumberText(const CrossReferenceEntry& reference) const;

    bool m_withPlainFileSubKinds;
};
