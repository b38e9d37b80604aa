#include "Window/GroupPartEdit.h"

#include <cstring>
#include <functional>
#include <vector>

#include "Entities/CScreenEntity.h"
#include "Window/KindDefaultField.h"
#include "PartBases/PartFields.h"
#include "Records/ScreenObjects/ButtonPartsRecord.h"
#include "Records/ScreenObjects/ChrInputRecord.h"
#include "Records/ScreenObjects/MessageDisplayRecord.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "Records/ScreenObjects/NumDisplayRecord.h"
#include "Records/ScreenObjects/NumInputRecord.h"
#include "Records/ScreenObjects/ScreenObjectTypes.h"

namespace
{
using F = KindDefaultField;

constexpr int32_t kMixedField = -1;
constexpr int64_t kMixedNumber = 0; // design numbers, colours and message numbers
constexpr int32_t kPlainSource = 2;
// The size byte is taken only inside its range; a mixed one is 0, outside it.
constexpr int64_t kSmallestSize = 8;
constexpr int64_t kLargestSize = 128;
constexpr int64_t kMixedSize = 0;

// One stored word of a record in its own width, for the words the field names do not cover.
struct StoredWord
{
    void* at = nullptr;
    size_t width = 0;

    uint32_t Value() const
    {
        uint32_t value = 0;
        std::memcpy(&value, at, width);
        return value;
    }
    void Set(uint32_t value) const { std::memcpy(at, &value, width); }
    // -1 in the word's own width.
    uint32_t Mixed() const { return width == 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1; }
};

template <typename Value> StoredWord Word(Value& member)
{
    return StoredWord{&member, sizeof(Value)};
}

// What a group edit gives each kind besides the design block, the rectangle and the size byte.
struct KindEdit
{
    int32_t typeCode;
    int firstDesignWord;
    int lastDesignWord;
    int firstPartsWord;
    int lastPartsWord;
    bool states;     // state colours, texts, message numbers, fonts and the text-source word
    bool button;     // ListOption, design word 12 ORed in, the further button word
    bool options;    // PartsOption1 and PartsOption2
    bool alignments; // VerticalAlignment and HorizontalAlignment
    std::vector<F> settings;
};

const std::vector<KindEdit>& KindEdits()
{
    const std::vector<F> inputs = {Numbered(F::InputSetting1, 1), Numbered(F::InputSetting1, 2),
                                   Numbered(F::InputSetting1, 3), Numbered(F::InputSetting1, 4)};
    static const std::vector<KindEdit> edits = {
        {TYPE_LAMP, 1, 6, 1, 5, true, false, true, true, {}},
        {TYPE_BIT_BUTTON, 1, 6, 1, 5, true, true, false, true, {}},
        {TYPE_WORD_BUTTON, 1, 6, 1, 5, true, true, false, true, {}},
        {TYPE_SCREEN_BUTTON, 1, 6, 1, 5, true, true, false, true, {}},
        {TYPE_KEY_BUTTON, 1, 6, 1, 5, true, true, false, true, {}},
        {TYPE_PRINT_BUTTON, 1, 6, 1, 5, true, true, false, true, {}},
        {TYPE_MULTI_BUTTON, 1, 6, 1, 5, true, true, false, true, {}},
        {TYPE_NUM_INPUT, 4, 7, 2, 5, false, false, false, false, inputs},
        {TYPE_CHR_INPUT, 4, 7, 2, 5, false, false, false, false, inputs},
        {TYPE_NUM_DISPLAY, 4, 7, 2, 5, false, false, false, false, {F::DisplaySetting1, F::DisplaySetting2}},
        {TYPE_MESSAGE_DISPLAY, 4, 7, 1, 5, false, false, false, true, {F::DisplaySetting1}},
        {TYPE_MESSAGE_SWITCH, 4, 7, 1, 5, false, false, false, true, {F::DisplaySetting1}},
    };
    return edits;
}

const KindEdit* KindEditOf(int32_t typeCode)
{
    for (const KindEdit& kind : KindEdits())
        if (kind.typeCode == typeCode)
            return &kind;
    return nullptr;
}

// The kind's words a group edit takes where they are not -1, by field name.
std::vector<F> TakenFields(const KindEdit& kind)
{
    std::vector<F> fields;
    for (int number = kind.firstDesignWord; number <= kind.lastDesignWord; ++number)
        fields.push_back(DesignWord(number));
    for (int number = kind.firstPartsWord; number <= kind.lastPartsWord; ++number)
        fields.push_back(PartsWord(number));
    if (kind.alignments)
        fields.insert(fields.end(), {F::VerticalAlignment, F::HorizontalAlignment});
    if (kind.options)
        fields.insert(fields.end(), {F::PartsOption1, F::PartsOption2});
    fields.insert(fields.end(), kind.settings.begin(), kind.settings.end());
    return fields;
}

// The words folded with -1 as the mixed marker: those taken, the first six design words of every
// kind, which a mixed source marks all, and the lamp options of every kind of the buttons' sheet,
// whose text page reads the no-OFF-display option.
std::vector<F> MergedFields(const KindEdit& kind)
{
    std::vector<F> fields = TakenFields(kind);
    for (int number = 1; number < kind.firstDesignWord && number <= 6; ++number)
        fields.push_back(DesignWord(number));
    if (kind.states && !kind.options)
        fields.insert(fields.end(), {F::PartsOption1, F::PartsOption2});
    return fields;
}

bool IsMixedWord(const DataRecord& record, F field)
{
    int64_t value = 0;
    return !ReadKindField(record, field, value) || static_cast<int32_t>(value) == kMixedField;
}

// The words of the input and display kinds that hold the look of the value: digit or character
// counts, decimal places and the separator.
std::vector<StoredWord> FormatWords(PartsRecord& record)
{
    if (auto* input = dynamic_cast<NumInputRecord*>(&record))
        return {Word(input->NumInputRecord::m_DigitCount), Word(input->NumInputRecord::m_field4[0]),
                Word(input->NumInputRecord::m_field4[1]), Word(input->NumInputRecord::m_DecimalCount)};
    if (auto* chr = dynamic_cast<ChrInputRecord*>(&record))
        return {Word(chr->ChrInputRecord::m_CharacterCount), Word(chr->ChrInputRecord::m_DisplayCharacterCount)};
    if (auto* display = dynamic_cast<NumDisplayRecord*>(&record))
        return {Word(display->NumDisplayRecord::m_DigitCount), Word(display->NumDisplayRecord::m_DecimalFlag),
                Word(display->NumDisplayRecord::m_DecimalCount), Word(display->NumDisplayRecord::m_DecimalSeparatorKind)};
    return {};
}

// The numeric kinds' byte and word after the size byte: the text kind byte and the label flag.
std::vector<StoredWord> WordsAfterSizeByte(PartsRecord& record)
{
    if (record.m_TypeCode != TYPE_NUM_INPUT && record.m_TypeCode != TYPE_NUM_DISPLAY)
        return {};
    return {Word(record.m_TextKindByte), Word(record.m_LabelFlag)};
}

// The options page of the buttons and the lamp: the timed option and its value, the input option and
// the two list numbers.
std::vector<StoredWord> OptionWords(PartsRecord& record)
{
    return {Word(record.m_NumberEnabled), Word(record.m_Number), Word(record.OptionsCheckFlag()),
            Word(PartFields::ListNumber1(record)), Word(PartFields::ListNumber2(record))};
}

// The display page of the message kinds: the message option and its value, the placement option and
// (the message display's) the extra display option.
std::vector<StoredWord> MessageWords(PartsRecord& record)
{
    std::vector<StoredWord> words = {Word(record.m_MessageOption), Word(record.m_MessageOptionValue)};
    if (auto* display = dynamic_cast<MessageDisplayRecord*>(&record))
        words.insert(words.end(), {Word(display->m_PlacementOption), Word(display->m_ExtraDisplayOption)});
    else if (auto* switcher = dynamic_cast<MessageSwitchRecord*>(&record))
        words.push_back(Word(switcher->m_PlacementOption));
    return words;
}

// The format pages of the inputs and the numeric display: the message number shown under the label
// flag, the inputs' extra option, and the character input's font code and own text address.
std::vector<StoredWord> FormatPageWords(PartsRecord& record)
{
    auto* data = dynamic_cast<DataPartsRecord*>(&record);
    if (data == nullptr)
        return {};
    std::vector<StoredWord> words;
    if (record.m_TypeCode == TYPE_NUM_INPUT || record.m_TypeCode == TYPE_NUM_DISPLAY)
        words.push_back(Word(record.m_LabelMessageNumber));
    if (record.m_TypeCode == TYPE_CHR_INPUT)
        words.insert(words.end(), {Word(data->CharacterFontId()), Word(data->OwnAddressUsed()),
                                   Word(data->OwnAddressHandle())});
    if (record.m_TypeCode == TYPE_NUM_INPUT || record.m_TypeCode == TYPE_CHR_INPUT)
        words.push_back(Word(data->ExtraFlag()));
    return words;
}

// withOptions leaves out the options page's words, which a keypad's keys take only with ListOption 1.
std::vector<StoredWord> OwnWords(PartsRecord& record, const KindEdit& kind, bool withOptions = true)
{
    std::vector<StoredWord> words = FormatWords(record);
    for (const StoredWord& word : WordsAfterSizeByte(record))
        words.push_back(word);
    if (kind.states)
        words.push_back(Word(record.m_TextSource)); // the text-source word
    if (uint32_t* further = kind.button ? GroupPartEdit::FurtherButtonWord(record) : nullptr)
        words.push_back(Word(*further));
    std::vector<StoredWord> pageWords;
    if (kind.states)
        pageWords = withOptions ? OptionWords(record) : std::vector<StoredWord>();
    else
        pageWords = kind.alignments ? MessageWords(record) : FormatPageWords(record);
    words.insert(words.end(), pageWords.begin(), pageWords.end());
    return words;
}

CString* OwnText(PartsRecord& record)
{
    auto* message = dynamic_cast<MessageDisplayRecord*>(&record);
    return message != nullptr ? &message->m_FixedText : nullptr;
}

// The part's rectangle in the edit form: left, top, width, height.
void EditForm(const PartsRecord& part, LONG& left, LONG& top, LONG& width, LONG& height)
{
    left = part.m_StartPoint.x;
    top = part.m_StartPoint.y;
    width = part.m_EndPoint.x - part.m_StartPoint.x;
    height = part.m_EndPoint.y - part.m_StartPoint.y;
}

template <typename Value> void Fold(Value& edit, Value part, Value mixed)
{
    if (edit != part)
        edit = mixed;
}

void FoldField(PartsRecord& edit, const PartsRecord& part, F field, int64_t mixed)
{
    int64_t own = 0;
    int64_t theirs = 0;
    if (ReadKindField(edit, field, own) && ReadKindField(part, field, theirs) && own != theirs)
        WriteKindField(edit, field, mixed);
}

// Each part of the font description that differs goes back to the default font's value.
void FoldFont(FontRecord& edit, const FontRecord& part)
{
    static const FontRecord standard;
    if (std::memcmp(&edit.m_LogFont, &part.m_LogFont, sizeof edit.m_LogFont) != 0)
        edit.m_LogFont = standard.m_LogFont;
    if (edit.m_StyleName != part.m_StyleName)
        edit.m_StyleName = standard.m_StyleName;
    Fold(edit.m_field3, part.m_field3, standard.m_field3);
    Fold(edit.m_FontSize.cx, part.m_FontSize.cx, standard.m_FontSize.cx);
    Fold(edit.m_FontSize.cy, part.m_FontSize.cy, standard.m_FontSize.cy);
    Fold(edit.m_BitmapSize, part.m_BitmapSize, standard.m_BitmapSize);
    Fold(edit.m_CharacterSpacing, part.m_CharacterSpacing, standard.m_CharacterSpacing);
    Fold(edit.m_LineSpacing, part.m_LineSpacing, standard.m_LineSpacing);
    Fold(edit.m_CodePage, part.m_CodePage, standard.m_CodePage);
    Fold(edit.m_RegisterPending, part.m_RegisterPending, standard.m_RegisterPending);
}

void FoldDesignBlock(PartsRecord& edit, const PartsRecord& part)
{
    int32_t& source = PartFields::DesignSource(edit);
    if (source != kMixedField)
    {
        if (PartFields::DesignSource(part) == kPlainSource)
            GroupPartEdit::PlainPartWord(edit) = 1;
        Fold(source, PartFields::DesignSource(part), kMixedField);
    }
    FoldField(edit, part, F::DesignA, kMixedNumber);
    FoldField(edit, part, F::DesignB, kMixedNumber);
}

void FoldStates(ButtonPartsRecord& edit, ButtonPartsRecord& part)
{
    PartStateTexts mine = PartStateTexts::Of(edit);
    PartStateTexts theirs = PartStateTexts::Of(part);
    Fold(*mine.offColour, *theirs.offColour, static_cast<uint32_t>(kMixedNumber));
    Fold(*mine.onColour, *theirs.onColour, static_cast<uint32_t>(kMixedNumber));
    Fold(*mine.offMessage, *theirs.offMessage, static_cast<int32_t>(kMixedNumber));
    Fold(*mine.onMessage, *theirs.onMessage, static_cast<int32_t>(kMixedNumber));
    Fold(*mine.offText, *theirs.offText, CString());
    Fold(*mine.onText, *theirs.onText, CString());
    // Design word 12 and the own-font flag hold where every part holds them.
    WriteKindField(edit, DesignWord(12),
                   static_cast<uint32_t>(KindFieldOf(edit, DesignWord(12))) &
                       static_cast<uint32_t>(KindFieldOf(part, DesignWord(12))));
    PartFields::WindowsFontFlag(edit) &= PartFields::WindowsFontFlag(part);
    if (PartFields::WindowsFontFlag(edit) == 0)
        return;
    FoldFont(PartFields::OffFont(edit), PartFields::OffFont(part));
    FoldFont(PartFields::OnFont(edit), PartFields::OnFont(part));
}

template <typename Value> void TakeUnless(Value edit, Value& part, Value unchanged)
{
    if (edit != unchanged)
        part = edit;
}

// With the edit record's own-font flag set, a part with fonts of its own under the further word takes
// one by one the fonts the sheet marked as changed; any other part takes both fonts, a keypad's key the
// on-state font for both states. A taken font marked as changed is the part's Windows font to keep:
// it goes to the font manager as the part's update takes it, the on-state font first, and its mark
// is cleared.
void TakeEditFonts(PartsRecord& edit, PartsRecord& part, bool keypad)
{
    const uint32_t* further = GroupPartEdit::FurtherButtonWord(edit);
    const bool marked = PartFields::WindowsFontFlag(part) == 1 && further != nullptr && *further == 1;
    FontRecord* editFonts[2] = {&PartFields::OffFont(edit), &PartFields::OnFont(edit)};
    FontRecord* partFonts[2] = {&PartFields::OffFont(part), &PartFields::OnFont(part)};
    for (int state : {1, 0})
    {
        if (marked && editFonts[state]->m_RegisterPending != 1)
            continue;
        FontRecord& taken = *partFonts[state];
        taken = keypad && !marked ? *editFonts[1] : *editFonts[state];
        if (taken.m_RegisterPending == 1)
            CScreenEntity::RegisterWindowsFont(taken.m_LogFont, taken.m_CharacterSpacing, taken.m_LineSpacing);
        taken.m_RegisterPending = 0;
    }
}

// The fonts follow the edit record's font switch: a part keeps its own-font flag only while the
// switch is on; a keypad's key takes the switch as it is.
void ApplyFonts(PartsRecord& edit, PartsRecord& part, bool keypad)
{
    const uint32_t editSwitch = PartFields::WindowsFontFlag(edit);
    if (editSwitch == 1)
        TakeEditFonts(edit, part, keypad);
    else if (!keypad)
        PartFields::WindowsFontFlag(part) = 0;
    if (keypad)
        PartFields::WindowsFontFlag(part) = editSwitch;
    else
        PartFields::WindowsFontFlag(part) |= editSwitch;
}

void ApplyStates(ButtonPartsRecord& edit, ButtonPartsRecord& part, bool keypad)
{
    PartStateTexts mine = PartStateTexts::Of(edit);
    PartStateTexts theirs = PartStateTexts::Of(part);
    TakeUnless(*mine.offColour, *theirs.offColour, static_cast<uint32_t>(kMixedNumber));
    TakeUnless(*mine.onColour, *theirs.onColour, static_cast<uint32_t>(kMixedNumber));
    if (keypad)
    {
        // A keypad's keys take each message number that is given.
        TakeUnless(*mine.offMessage, *theirs.offMessage, static_cast<int32_t>(kMixedNumber));
        TakeUnless(*mine.onMessage, *theirs.onMessage, static_cast<int32_t>(kMixedNumber));
    }
    else if (*mine.onMessage != 0)
    {
        *theirs.offMessage = *mine.offMessage;
        *theirs.onMessage = *mine.onMessage;
    }
    TakeUnless(*mine.offText, *theirs.offText, CString());
    TakeUnless(*mine.onText, *theirs.onText, CString());
    ApplyFonts(edit, part, keypad);
}

void ApplyRectangle(const PartsRecord& edit, PartsRecord& part)
{
    LONG left, top, width, height;
    EditForm(part, left, top, width, height);
    TakeUnless<LONG>(edit.m_StartPoint.x, left, kMixedField);
    TakeUnless<LONG>(edit.m_StartPoint.y, top, kMixedField);
    TakeUnless<LONG>(edit.m_EndPoint.x, width, kMixedField);
    TakeUnless<LONG>(edit.m_EndPoint.y, height, kMixedField);
    part.m_StartPoint = CPoint(left, top);
    part.m_EndPoint = CPoint(left + width, top + height);
}

void ApplyDesignBlock(const PartsRecord& edit, PartsRecord& part)
{
    if (PartFields::DesignSource(edit) == kMixedField)
        return;
    PartFields::DesignSource(part) = PartFields::DesignSource(edit);
    for (F field : {F::DesignA, F::DesignB})
        if (KindFieldOf(edit, field) != kMixedNumber)
            CopyKindField(edit, part, field);
}

void ApplySizeByte(const PartsRecord& edit, PartsRecord& part)
{
    const int64_t size = KindFieldOf(edit, F::PartsStyleByte);
    if (size >= kSmallestSize && size <= kLargestSize)
        WriteKindField(part, F::PartsStyleByte, size);
}

bool IsDesignWord(F field)
{
    return field >= F::DesignWord1 && field <= F::DesignWord13;
}

void CopyStates(ButtonPartsRecord& from, ButtonPartsRecord& to)
{
    PartStateTexts source = PartStateTexts::Of(from);
    PartStateTexts target = PartStateTexts::Of(to);
    *target.offColour = *source.offColour;
    *target.onColour = *source.onColour;
    *target.offMessage = *source.offMessage;
    *target.onMessage = *source.onMessage;
    *target.offText = *source.offText;
    *target.onText = *source.onText;
    CopyKindField(from, to, DesignWord(12));
    PartFields::WindowsFontFlag(to) = PartFields::WindowsFontFlag(from);
    PartFields::OffFont(to) = PartFields::OffFont(from);
    PartFields::OnFont(to) = PartFields::OnFont(from);
}

// One step for each pair of the kind's members beyond its named fields, in two records of the kind:
// its own words, its state block and its own text.
struct MemberSteps
{
    std::function<void(const StoredWord& first, const StoredWord& second)> word;
    std::function<void(ButtonPartsRecord& first, ButtonPartsRecord& second)> states;
    std::function<void(CString& first, CString& second)> text;
};

void ForEachMemberPair(PartsRecord& first, PartsRecord& second, const KindEdit& kind, const MemberSteps& steps,
                       bool withOptions = true)
{
    const std::vector<StoredWord> firstWords = OwnWords(first, kind, withOptions);
    const std::vector<StoredWord> secondWords = OwnWords(second, kind, withOptions);
    for (size_t i = 0; i < firstWords.size() && i < secondWords.size(); ++i)
        steps.word(firstWords[i], secondWords[i]);
    auto* firstStates = dynamic_cast<ButtonPartsRecord*>(&first);
    auto* secondStates = dynamic_cast<ButtonPartsRecord*>(&second);
    if (kind.states && firstStates != nullptr && secondStates != nullptr)
        steps.states(*firstStates, *secondStates);
    CString* firstText = OwnText(first);
    CString* secondText = OwnText(second);
    if (firstText != nullptr && secondText != nullptr)
        steps.text(*firstText, *secondText);
}

// Every field of a part's group record view, for a part of the type code: what a group edit folds
// and takes, and nothing else of the record.
void CopyView(PartsRecord& from, PartsRecord& to, int32_t typeCode)
{
    to.m_StartPoint = from.m_StartPoint;
    to.m_EndPoint = from.m_EndPoint;
    for (F field : {F::DesignSource, F::DesignA, F::DesignB, F::PartsStyleByte})
        CopyKindField(from, to, field);
    PartFields::ListOption(to) = PartFields::ListOption(from);
    const KindEdit* kind = KindEditOf(typeCode);
    if (kind == nullptr)
        return;
    for (F field : MergedFields(*kind))
        CopyKindField(from, to, field);
    ForEachMemberPair(from, to, *kind,
                      {[](const StoredWord& source, const StoredWord& target) { target.Set(source.Value()); },
                       CopyStates, [](CString& source, CString& target) { target = source; }});
}
} // namespace

void GroupPartEdit::FillView(PartsRecord& view, const PartsRecord& given)
{
    auto& part = const_cast<PartsRecord&>(given);
    view.m_TypeCode = part.m_TypeCode;
    view.m_OwnerKey = part.m_OwnerKey;
    view.m_Objects = part.m_Objects;
    CopyView(part, view, part.m_TypeCode);
}

void GroupPartEdit::TakeView(PartsRecord& part, const PartsRecord& view)
{
    CopyView(const_cast<PartsRecord&>(view), part, part.m_TypeCode);
}

uint32_t* GroupPartEdit::FurtherButtonWord(PartsRecord& record)
{
    auto* button = dynamic_cast<ButtonPartsRecord*>(&record);
    return button != nullptr ? &button->m_SeparateOffTextFlag : nullptr;
}

void GroupPartEdit::Begin(PartsRecord& edit)
{
    LONG left, top, width, height;
    EditForm(edit, left, top, width, height);
    edit.m_StartPoint = CPoint(left, top);
    edit.m_EndPoint = CPoint(width, height);
    PlainPartWord(edit) = PartFields::DesignSource(edit) == kPlainSource ? 1 : 0;
}

void GroupPartEdit::Merge(PartsRecord& edit, const PartsRecord& given)
{
    auto& part = const_cast<PartsRecord&>(given);
    LONG left, top, width, height;
    EditForm(part, left, top, width, height);
    Fold<LONG>(edit.m_StartPoint.x, left, kMixedField);
    Fold<LONG>(edit.m_StartPoint.y, top, kMixedField);
    Fold<LONG>(edit.m_EndPoint.x, width, kMixedField);
    Fold<LONG>(edit.m_EndPoint.y, height, kMixedField);
    FoldDesignBlock(edit, part);
    Fold(PartFields::ListOption(edit), PartFields::ListOption(part), static_cast<uint32_t>(kMixedField));
    FoldField(edit, part, F::PartsStyleByte, kMixedSize);
    if (const KindEdit* kind = KindEditOf(part.m_TypeCode))
    {
        for (F field : MergedFields(*kind))
            FoldField(edit, part, field, kMixedField);
        ForEachMemberPair(edit, part, *kind,
                          {[](const StoredWord& mine, const StoredWord& theirs)
                           {
                               if (mine.Value() != theirs.Value())
                                   mine.Set(mine.Mixed());
                           },
                           FoldStates, [](CString& mine, CString& theirs) { Fold(mine, theirs, CString()); }});
    }
    // Design words go with their source: under a mixed source none of them is common.
    if (PartFields::DesignSource(edit) == kMixedField)
        for (int number = 1; number <= 6; ++number)
            WriteKindField(edit, DesignWord(number), kMixedField);
}

void GroupPartEdit::Apply(const PartsRecord& edit, PartsRecord& part, DataRecord* kindDefault)
{
    ApplyTo(edit, part, kindDefault, false);
}

void GroupPartEdit::ApplyKeypad(const PartsRecord& edit, PartsRecord& part, DataRecord* buttonDefault)
{
    ApplyTo(edit, part, buttonDefault, true);
    // Keys shown by list numbers take the list settings, with the options page's words.
    if (PartFields::ListOption(const_cast<PartsRecord&>(edit)) == 1)
        PartFields::ListOption(part) = 1;
}

void GroupPartEdit::ApplyTo(const PartsRecord& given, PartsRecord& part, DataRecord* kindDefault, bool keypad)
{
    auto& edit = const_cast<PartsRecord&>(given);
    ApplyRectangle(edit, part);
    ApplyDesignBlock(edit, part);
    ApplySizeByte(edit, part);
    const KindEdit* kind = KindEditOf(part.m_TypeCode);
    if (kind == nullptr)
        return;
    for (F field : TakenFields(*kind))
    {
        if (IsMixedWord(edit, field))
            continue;
        CopyKindField(edit, part, field);
        if (IsDesignWord(field) && kindDefault != nullptr)
            CopyKindField(edit, *kindDefault, field);
    }
    ForEachMemberPair(edit, part, *kind,
                      {[](const StoredWord& mine, const StoredWord& theirs)
                       {
                           if (mine.Value() != mine.Mixed())
                               theirs.Set(mine.Value());
                       },
                       [keypad](ButtonPartsRecord& mine, ButtonPartsRecord& theirs) { ApplyStates(mine, theirs, keypad); },
                       [](CString& mine, CString& theirs) { TakeUnless(mine, theirs, CString()); }},
                      !keypad || PartFields::ListOption(edit) == 1);
    if (kind->button && !keypad)
    {
        TakeUnless(PartFields::ListOption(edit), PartFields::ListOption(part), static_cast<uint32_t>(kMixedField));
        WriteKindField(part, DesignWord(12),
                       static_cast<uint32_t>(KindFieldOf(part, DesignWord(12))) |
                           static_cast<uint32_t>(KindFieldOf(edit, DesignWord(12))));
    }
}
