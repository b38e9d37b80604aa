/*
 * Reduces several parts to one edit record and writes that record back to a part. Begin turns one
 * part's values into the edit form, Merge compares a further part with them and puts a keep marker
 * where they differ, and Apply writes whatever is not a marker. Begin has to come before the first
 * Merge, because Merge compares the edit record's end point with a width and height, not with a
 * corner.
 */
#include "GroupPartEdit.h"

#include "KindDefaultField.h"
#include "PartFields.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
constexpr int32_t kKeep = -1;
constexpr int32_t kKeepDesignWord = 0;
constexpr uint32_t kKeepWord = static_cast<uint32_t>(-1);

// A marker, once set, survives later merges: the next part either differs from it and sets it
// again, or equals it. Lefts of 10, 20 and 10 therefore end as -1.
template <typename Value>
void KeepWhereDifferent(Value& edit, Value part, Value keep)
{
    if (edit != part)
        edit = keep;
}

template <typename Value>
void TakeUnlessKept(Value edit, Value& part, Value keep)
{
    if (edit != keep)
        part = edit;
}

// The design and parts words a group edit gives each kind; the buttons also OR in design word 12.
struct KindWords
{
    int32_t typeCode;
    // Both ranges include their last word: 4 to 7 covers four design words.
    int firstDesignWord;
    int lastDesignWord;
    int firstPartsWord;
    int lastPartsWord;
    bool orsDesignWord12;
};
constexpr KindWords kKindWords[] = {
    {TYPE_LAMP, 1, 6, 1, 5, false},
    {TYPE_BIT_BUTTON, 1, 6, 1, 5, true},
    {TYPE_WORD_BUTTON, 1, 6, 1, 5, true},
    {TYPE_SCREEN_BUTTON, 1, 6, 1, 5, true},
    {TYPE_KEY_BUTTON, 1, 6, 1, 5, true},
    {TYPE_PRINT_BUTTON, 1, 6, 1, 5, true},
    {TYPE_MULTI_BUTTON, 1, 6, 1, 5, true},
    {TYPE_NUM_INPUT, 4, 7, 2, 5, false},
    {TYPE_CHR_INPUT, 4, 7, 2, 5, false},
    {TYPE_NUM_DISPLAY, 4, 7, 2, 5, false},
    {TYPE_MESSAGE_DISPLAY, 4, 7, 1, 5, false},
    {TYPE_MESSAGE_SWITCH, 4, 7, 1, 5, false},
};
constexpr int64_t kKeepKindWord = -1;
// The size byte is taken only inside its range; a value outside it keeps each part's own.
constexpr int64_t kSmallestSize = 8;
constexpr int64_t kLargestSize = 128;
// Lies outside 8 to 128, so the range test in ApplyKindWords passes over it.
constexpr int64_t kKeepSize = 0;

// Null for a type code without a row. Such a part takes no design or parts words, but its size
// byte is still merged and applied.
const KindWords* KindWordsOf(int32_t typeCode)
{
    for (const KindWords& kind : kKindWords)
        if (kind.typeCode == typeCode)
            return &kind;
    return nullptr;
}

template <typename Step> void ForKindWords(const KindWords& kind, Step step)
{
    for (int number = kind.firstDesignWord; number <= kind.lastDesignWord; ++number)
        step(DesignWord(number));
    for (int number = kind.firstPartsWord; number <= kind.lastPartsWord; ++number)
        step(PartsWord(number));
}

// The part's type code, not the edit record's, chooses the words to compare.
void MergeKindWords(PartsRecord& edit, const PartsRecord& part)
{
    if (const KindWords* kind = KindWordsOf(part.m_TypeCode))
        ForKindWords(*kind,
                     [&](KindDefaultField field)
                     {
                         if (KindFieldOf(edit, field) != KindFieldOf(part, field))
                             WriteKindField(edit, field, kKeepKindWord);
                     });
    if (KindFieldOf(edit, KindDefaultField::PartsStyleByte) !=
        KindFieldOf(part, KindDefaultField::PartsStyleByte))
        WriteKindField(edit, KindDefaultField::PartsStyleByte, kKeepSize);
}

void ApplyKindWords(const PartsRecord& edit, PartsRecord& part)
{
    const KindWords* kind = KindWordsOf(part.m_TypeCode);
    if (kind != nullptr)
        ForKindWords(*kind,
                     [&](KindDefaultField field)
                     {
                         const int64_t value = KindFieldOf(edit, field);
                         // The narrowed comparison also catches a marker that reads back as
                         // 4294967295 instead of -1.
                         if (value != kKeepKindWord &&
                             static_cast<uint32_t>(value) != static_cast<uint32_t>(kKeepKindWord))
                             WriteKindField(part, field, value);
                     });
    // Word 12 is combined, not replaced: 1 in the part and 4 in the edit give 5. An edit can add
    // bits this way but not clear them.
    const auto word12 = static_cast<uint32_t>(KindFieldOf(edit, DesignWord(12)));
    if (kind != nullptr && kind->orsDesignWord12 && word12 != static_cast<uint32_t>(kKeepKindWord))
        WriteKindField(part, DesignWord(12),
                       static_cast<uint32_t>(KindFieldOf(part, DesignWord(12))) | word12);
    // Sizes 8 and 128 are taken; 7 and 129 leave the part's own.
    const int64_t size = KindFieldOf(edit, KindDefaultField::PartsStyleByte);
    if (size >= kSmallestSize && size <= kLargestSize)
        WriteKindField(part, KindDefaultField::PartsStyleByte, size);
}

// The part's rectangle in the edit form: left, top, width, height.
void EditForm(const PartsRecord& part, LONG& left, LONG& top, LONG& width, LONG& height)
{
    left = part.m_StartPoint.x;
    top = part.m_StartPoint.y;
    width = part.m_EndPoint.x - part.m_StartPoint.x;
    height = part.m_EndPoint.y - part.m_StartPoint.y;
}
} // namespace

// Corners (10, 20) and (110, 60) become start (10, 20) and end (100, 40). A second call on the
// same record would subtract the start again and give (90, 20).
void GroupPartEdit::Begin(PartsRecord& edit)
{
    LONG left, top, width, height;
    EditForm(edit, left, top, width, height);
    edit.m_StartPoint = CPoint(left, top);
    edit.m_EndPoint = CPoint(width, height);
}

void GroupPartEdit::Merge(PartsRecord& edit, const PartsRecord& part)
{
    LONG left, top, width, height;
    EditForm(part, left, top, width, height);
    KeepWhereDifferent<LONG>(edit.m_StartPoint.x, left, kKeep);
    KeepWhereDifferent<LONG>(edit.m_StartPoint.y, top, kKeep);
    KeepWhereDifferent<LONG>(edit.m_EndPoint.x, width, kKeep);
    KeepWhereDifferent<LONG>(edit.m_EndPoint.y, height, kKeep);
    KeepWhereDifferent(PartFields::DesignSource(edit), PartFields::DesignSource(part), kKeep);
    KeepWhereDifferent(PartFields::DesignA(edit), PartFields::DesignA(part), kKeepDesignWord);
    KeepWhereDifferent(PartFields::DesignB(edit), PartFields::DesignB(part), kKeepDesignWord);
    // The cast serves accessors that are called with a non-const record; the helper receives their
    // values by copy and changes only the edit record.
    auto& source = const_cast<PartsRecord&>(part);
    KeepWhereDifferent(PartFields::PartsOption1(edit), PartFields::PartsOption1(source), kKeep);
    KeepWhereDifferent(PartFields::PartsOption2(edit), PartFields::PartsOption2(part), kKeep);
    KeepWhereDifferent(PartFields::VerticalAlignment(edit), PartFields::VerticalAlignment(source), kKeepWord);
    KeepWhereDifferent(PartFields::HorizontalAlignment(edit), PartFields::HorizontalAlignment(source), kKeepWord);
    MergeKindWords(edit, part);
}

void GroupPartEdit::Apply(const PartsRecord& edit, PartsRecord& part)
{
    LONG left, top, width, height;
    // The part's own rectangle is put in the edit form first, so kept values come from it. With
    // only a left of 50 edited, a part from (10, 20) to (110, 60) moves to (50, 20) and (150, 60),
    // its width unchanged.
    EditForm(part, left, top, width, height);
    TakeUnlessKept<LONG>(edit.m_StartPoint.x, left, kKeep);
    TakeUnlessKept<LONG>(edit.m_StartPoint.y, top, kKeep);
    TakeUnlessKept<LONG>(edit.m_EndPoint.x, width, kKeep);
    TakeUnlessKept<LONG>(edit.m_EndPoint.y, height, kKeep);
    part.m_StartPoint = CPoint(left, top);
    part.m_EndPoint = CPoint(left + width, top + height);
    // The design words go only together with their source: when the source is kept, both words
    // stay the part's own, even if the edit record holds non-zero ones.
    if (PartFields::DesignSource(edit) != kKeep)
    {
        PartFields::DesignSource(part) = PartFields::DesignSource(edit);
        TakeUnlessKept(PartFields::DesignA(edit), PartFields::DesignA(part), kKeepDesignWord);
        TakeUnlessKept(PartFields::DesignB(edit), PartFields::DesignB(part), kKeepDesignWord);
    }
    auto& values = const_cast<PartsRecord&>(edit);
    TakeUnlessKept(PartFields::PartsOption1(values), PartFields::PartsOption1(part), kKeep);
    TakeUnlessKept(PartFields::PartsOption2(edit), PartFields::PartsOption2(part), kKeep);
    TakeUnlessKept(PartFields::VerticalAlignment(values), PartFields::VerticalAlignment(part), kKeepWord);
    TakeUnlessKept(PartFields::HorizontalAlignment(values), PartFields::HorizontalAlignment(part), kKeepWord);
    ApplyKindWords(edit, part);
}
