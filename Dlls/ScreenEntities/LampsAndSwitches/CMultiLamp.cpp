/*
 * Runs a lamp whose design, colours, text and font come from a list of state entries, of which the
 * editor shows one at a time. Drawing picks the shown entry, copies its design into the record,
 * draws the design, refits the texts if asked and then draws the entry's text through the shared
 * state-text drawing. The same entries carry design, picture and message references, which are
 * added and released in step with the part's common ones. Most of this works directly on m_record,
 * while m_saved is brought level with it after changes made during creation or a picture import.
 */
#include "LampsAndSwitches/CMultiLamp.h"

#include "ScreenObjectSeries.h"

#include <algorithm>
#include <vector>

#include "CDC.h"
#include "CFont.h"
#include "CStringArray.h"

#include "Contracts/Hub/HubMessages.h"
#include "Contracts/PictureManager/PictureManagerMessages.h"
#include "ScreenPixelsPerInch.h"

using namespace MultiLampFields;

namespace
{
// The room a text has inside the part's frame, in both directions.
constexpr int kTextInset = 3;
} // namespace

CMultiLamp::CMultiLamp(int mode, const MultiLampRecord& record)
{
    // Build has to come first, since the steps below change m_record and some of them copy it to
    // m_saved.
    Build(mode, record);
    if (mode == CREATION_LOADED || mode == CREATION_DESIGN_ENTRY)
        FillEntryFontDetails();
    if (mode == CREATION_PLACED || mode == CREATION_NAMED)
        TakeWindowsFontIntoEntries();
    if (mode == CREATION_PLACED)
        PartFields::TriggerKind(m_record, 1) = 0;
    if (mode == CREATION_NAMED)
    {
        PartFields::TriggerKind(m_record, 1) = 1;
        // The import takes the object's name as the picture's name. Its answer is not used: when
        // no picture is found, the lamp keeps the design Build gave it.
        if (record.m_PictureImportFlag == 1)
            ImportPicture(PartFields::Name(record));
    }
}

// The first state of the kind defaults gives the record its design; a first-state picture the picture
// manager does not have gives way to the default design, which the first state then takes.
void CMultiLamp::TakeNewKindDefaults(MultiLampRecord& record)
{
    // Without kind defaults or without a first state there is nothing to copy, and the record
    // keeps its design.
    if (RequestKindDefaults(record) == 0 || record.m_StateTexts.GetSize() == 0)
        return;
    LampStateRecord& first = record.m_StateTexts.ElementAt(0);
    PartFields::DesignA(record) = PartFields::DesignB(record) = static_cast<int32_t>(EntryDesign(first));
    record.SecondFillForeground() = EntryFirstColour(first);
    record.SecondFillBackground() = EntrySecondColour(first);
    record.SecondFillPattern() = EntryThirdWord(first);
    // Only picture numbers are checked with the picture manager; a design from any other source is
    // taken as it is.
    if (PartFields::DesignSource(record) != DESIGN_FROM_PICTURES)
        return;
    int32_t missing = 0;
    const LRESULT exists = SendToSlot(SLOT_PICTURE_MANAGER, WM_PIC_CHECK_USABLE, EntryDesign(first),
                                      reinterpret_cast<LPARAM>(&missing));
    // The picture is kept only if the manager answers and does not report it missing. No answer at
    // all therefore also leads to the default design.
    if (exists != 0 && missing != 1)
        return;
    ResetDesign(record);
    // The state must follow the reset, or TakeShownEntryDesign could bring the unusable picture
    // number back into the record when the entry is drawn.
    EntryDesign(first) = static_cast<uint32_t>(PartFields::DesignB(record));
}

void CMultiLamp::TakeWindowsFontIntoEntries()
{
    if (PartFields::WindowsFontFlag(m_record) != 1)
        return;
    PutFontIntoEntries(m_record, PartFields::OnFont(m_record));
    m_saved = m_record;
    // Lets PrepareEditedCopy load the font details once more, although the record's Windows font
    // flag is already set.
    m_WindowsFontPending = 1;
}

// Only the working entry and the first state take the font; further states keep their own. The
// font and both spacings are copied, but not the code page or the point size.
void CMultiLamp::PutFontIntoEntries(MultiLampRecord& record, const FontRecord& font)
{
    auto take = [&font](LampStateRecord& entry) {
        entry.SetTextFont(font.m_LogFont);
        EntryCharacterSpacing(entry) = static_cast<uint32_t>(font.m_CharacterSpacing);
        EntryLineSpacing(entry) = static_cast<uint32_t>(font.m_LineSpacing);
    };
    take(record.m_DefaultStateText);
    if (record.m_StateTexts.GetSize() > 0)
        take(record.m_StateTexts.ElementAt(0));
}

// The sheet offers the Windows font to a lamp that has none yet, or that took it at creation; the
// offer is made once, whatever the sheet's answer.
void CMultiLamp::PrepareEditedCopy(MultiLampRecord& edited)
{
    // With any flag but 0 the font is loaded only while m_WindowsFontPending is 1, and clearing
    // that mark below ends it.
    if (PartFields::WindowsFontFlag(edited) != 0 && m_WindowsFontPending != 1)
        return;
    // The details are loaded into a copy, so the edited record's own on-state font stays as it was
    // and only its entries change.
    FontRecord font(PartFields::OnFont(edited));
    LoadWindowsFontDetails(font);
    PutFontIntoEntries(edited, font);
    m_WindowsFontPending = 0;
}

void CMultiLamp::FillEntryFontDetails()
{
    const int pixelsPerInch = ScreenPixelsPerInch();
    auto fill = [pixelsPerInch](LampStateRecord& entry) {
        const LOGFONTA font = entry.TextFont();
        // The stored 16-bit value is read as signed, so 0xFFFF becomes -1. It also serves as the
        // starting value, which stays if the font manager writes nothing.
        int32_t codePage = static_cast<int16_t>(EntryCodePage(entry));
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_CODE_PAGE, font.lfCharSet, reinterpret_cast<LPARAM>(&codePage));
        EntryCodePage(entry) = static_cast<uint16_t>(codePage);
        // Turns a character height in pixels, which LOGFONT holds as a negative number, into
        // points: -16 at 96 pixels per inch gives 16 * 72 / 96 = 12.
        EntryPointSize(entry) = static_cast<uint32_t>(-MulDiv(font.lfHeight, 72, pixelsPerInch));
    };
    // The series that leave the lamp's own font as it is fill in only the states'.
    if (ScreenObjectSeries().multiLampOwnFontDetails)
        fill(m_record.m_DefaultStateText);
    const int used = std::min<int>(StateCount(m_record), m_record.m_StateTexts.GetSize());
    for (int i = 0; i < used; ++i)
        fill(m_record.m_StateTexts.ElementAt(i));
    // The derived details go into the saved copy as well, so filling them in leaves no difference
    // between it and m_record.
    m_saved = m_record;
}

// Null for an index outside the list or beyond the states in use, as a damaged record may hold.
LampStateRecord* CMultiLamp::Entry(int index)
{
    // The count in the record and the length of the list can disagree, and the smaller one rules:
    // a count of 8 with 5 entries allows indexes 0 to 4.
    const int used = std::min<int>(StateCount(m_record), m_record.m_StateTexts.GetSize());
    if (index < 0 || index >= used)
        return nullptr;
    // The pointer leads into the list itself, so writes through it change m_record, and it must
    // not be kept across a change of the list's size.
    return &m_record.m_StateTexts.ElementAt(index);
}

// The editing view shows the selected state while the editor state is 0, 1 or 2; any other case
// shows state 0.
int CMultiLamp::ShownState(const EditorViewOptions& view)
{
    const int32_t state = EditorState(m_record);
    // The selected state is handed on unchecked; Entry turns an index outside the states in use
    // into null.
    if (view.m_ViewKind == 0 && state >= 0 && state <= 2)
        return SelectedState(m_record);
    return 0;
}

int CMultiLamp::SetValueAndTarget(int state, int index)
{
    EditorState(m_record) = state;
    // The unsigned comparison also rejects negative indexes, as -1 becomes 4294967295. The limit
    // is the list's length and not the state count, so Entry may still answer null for an accepted
    // index.
    if (state != 0 && state != 1 && static_cast<unsigned>(index) < static_cast<unsigned>(m_record.m_StateTexts.GetSize()))
        SelectedState(m_record) = index;
    return 1;
}

// The shown entry's design drives both design layers; the record keeps it after drawing.
void CMultiLamp::TakeShownEntryDesign(int index)
{
    LampStateRecord* entry = Entry(index);
    if (entry == nullptr)
        return;
    // Design number 0 means that the entry names no design: the record keeps its current one but
    // still takes the entry's colours and patterns.
    if (EntryDesign(*entry) != 0)
        m_record.FirstDesignNumber() = m_record.SecondDesignNumber() = EntryDesign(*entry);
    m_record.FirstFillForeground() = m_record.SecondFillForeground() = EntryFirstColour(*entry);
    m_record.FirstFillBackground() = m_record.SecondFillBackground() = EntrySecondColour(*entry);
    m_record.FirstFillPattern() = m_record.SecondFillPattern() = EntryThirdWord(*entry);
    m_record.PartColour() = EntryFourthWord(*entry);
}

int CMultiLamp::Draw(CDC* dc, EditorViewOptions* options)
{
    if (options == nullptr)
        return 0;
    if (!PassesListFilter(*options, m_record))
        return 1;
    if (dc == nullptr)
        return 0;
    EditorViewOptions view(*options);
    const int shown = ShownState(view);
    // With a single entry the record's own design is drawn and is not overwritten from the list.
    if (m_record.m_StateTexts.GetSize() > 1)
        TakeShownEntryDesign(shown);
    DrawPartDesign(dc, view, m_record);
    // The refit runs before the text is drawn, so the text below already appears in the fitted
    // font or magnification.
    if (IsTextRefitRequested(nullptr) != 0)
    {
        FitEntryTexts(dc);
        m_RefitPending = 0;
    }
    int result = 1;
    // A shown state without an entry leaves the design without text, and the answer stays 1.
    if (LampStateRecord* entry = Entry(shown))
    {
        // The shown entry stands for both states of the shared state-text drawing.
        PartStateTexts texts = Texts();
        texts.offText = texts.onText = &EntryText(*entry);
        texts.offColour = texts.onColour = &EntryTextColour(*entry);
        texts.offMessage = texts.onMessage = reinterpret_cast<int32_t*>(&EntryMessage(*entry));
        if (PartFields::WindowsFontFlag(m_record) == 1)
        {
            // Only the fonts come from this copy. The pointers in texts still lead to the entry in
            // m_record, so anything written through them reaches the real entry.
            MultiLampRecord shown = InEntryFont(*entry);
            result = DrawStateText(dc, view, shown, texts, FALSE);
        }
        else
            result = DrawStateText(dc, view, m_record, texts, FALSE);
    }
    // Measures all states in use and not just the shown one, so the stored extent does not depend
    // on the selected state.
    MeasureEntryTexts(dc);
    DrawButtonLabels(dc, view, MonitoredAddress(m_record), false);
    return result;
}

// Under Windows fonts a state's text is drawn in the state's own font, not in the record's.
MultiLampRecord CMultiLamp::InEntryFont(LampStateRecord& entry) const
{
    MultiLampRecord shown(m_record);
    // Both fonts are replaced, so the entry's font is used whichever of the two states the shared
    // drawing picks.
    for (FontRecord* font : {&PartFields::OnFont(shown), &PartFields::OffFont(shown)})
    {
        font->m_LogFont = entry.TextFont();
        PartFields::CharacterExtra(*font) = static_cast<int32_t>(EntryCharacterSpacing(entry));
        PartFields::LineSpacing(*font) = static_cast<int32_t>(EntryLineSpacing(entry));
        PartFields::CodePage(*font) = static_cast<int16_t>(EntryCodePage(entry));
    }
    return shown;
}

// The picture named by the object name, from inside the configuration folder only; on success it
// is the on-state picture of the record and of the first state, and the rectangle takes its size.
int CMultiLamp::ImportPicture(const CString& objectName)
{
    CString folder;
    SendToSlot(SLOT_HUB, WM_HUB_GET_CONFIG_FOLDER, 0, reinterpret_cast<LPARAM>(&folder));
    const int32_t number = ImportLibraryPicture(folder, objectName);
    // Number 0 means that nothing was imported; the record and its references are still untouched
    // here.
    if (number == 0)
        return 0;
    // The old design must be released while the record still names it. The new one is registered
    // only after its number and source are in place.
    ReleaseDesignReferences(m_record);
    PartFields::DesignSource(m_record) = DESIGN_FROM_PICTURES;
    PartFields::DesignA(m_record) = PartFields::DesignB(m_record) = number;
    if (m_record.m_StateTexts.GetSize() > 0)
        EntryDesign(m_record.m_StateTexts.ElementAt(0)) = static_cast<uint32_t>(number);
    // The size is taken from the picture the record names, so the new number has to be set before
    // this call.
    SizeFromDesignPicture(m_record);
    RegisterDesignReferences(m_record);
    m_saved = m_record;
    return 1;
}

namespace
{
// The working entry, then the states in use that the list holds.
template <class Step> void ForEachEntry(MultiLampRecord& record, Step step)
{
    step(record.m_DefaultStateText);
    // Entries beyond the state count are left out although the list may hold them, so they carry
    // no references. Adding and releasing share this walk and stay in balance as long as the state
    // count and the list do not change in between.
    const int used = std::min<int>(StateCount(record), record.m_StateTexts.GetSize());
    for (int i = 0; i < used; ++i)
        step(record.m_StateTexts.ElementAt(i));
}

// Gives the same word as a signed number without copying it, so a number written through the
// pointer lands in the entry.
int32_t* Number(uint32_t& word)
{
    return reinterpret_cast<int32_t*>(&word);
}
} // namespace

int CMultiLamp::AddEntryReferences(MultiLampRecord& record)
{
    int result = 1;
    const int32_t source = PartFields::DesignSource(record);
    const bool messages = PartFields::TextSource(record) == 1;
    ForEachEntry(record, [&](LampStateRecord& entry) {
        // Design number 0 is no reference, and a source other than library or pictures registers
        // no design.
        if (source == DESIGN_FROM_LIBRARY && EntryDesign(entry) != 0)
            result &= AddDesignUse(record, *Number(EntryDesign(entry)));
        else if (source == DESIGN_FROM_PICTURES && EntryDesign(entry) != 0)
            result &= AddPictureReference(record, Number(EntryDesign(entry)));
        // The &= does not cut the walk short: after a failed registration the remaining entries
        // are still registered, and the answer only records the failure.
        if (messages)
            result &= AddMessageReference(Number(EntryMessage(entry)), record);
    });
    return result;
}

int CMultiLamp::ReleaseEntryReferences(MultiLampRecord& record)
{
    int result = 1;
    // The source and the text kind decide what is released, so the record must still hold the
    // values it had when its references were added.
    const int32_t source = PartFields::DesignSource(record);
    const bool messages = PartFields::TextSource(record) == 1;
    ForEachEntry(record, [&](LampStateRecord& entry) {
        if (source == DESIGN_FROM_LIBRARY && EntryDesign(entry) != 0)
            result &= ReleaseDesignUse(record, *Number(EntryDesign(entry)));
        else if (source == DESIGN_FROM_PICTURES && EntryDesign(entry) != 0)
            result &= ReleasePictureReference(record, *Number(EntryDesign(entry)));
        if (messages)
            result &= ReleaseMessageReference(*Number(EntryMessage(entry)), record);
    });
    return result;
}

int CMultiLamp::RegisterReferences()
{
    const int common = CRecordPart<MultiLampRecord>::RegisterReferences();
    // The common references and those of the entries are both registered even if the first step
    // fails; the answer joins the two results.
    return common & AddEntryReferences(m_record);
}

int CMultiLamp::ReleaseReferences()
{
    const int common = CRecordPart<MultiLampRecord>::ReleaseReferences();
    return common & ReleaseEntryReferences(m_record);
}

// A picture registration may answer another number, which the new entry keeps.
void CMultiLamp::MoveKindReferences(MultiLampRecord& oldRecord, MultiLampRecord& newRecord)
{
    // The old record is released as it stands, before the new one is registered.
    ReleaseEntryReferences(oldRecord);
    AddEntryReferences(newRecord);
}

PartAddressSet CMultiLamp::AddressSet(MultiLampRecord& record)
{
    PartAddressSet set;
    set.Add(MonitoredAddress(record));
    return set;
}

void CMultiLamp::CheckKindAddresses(ObjectListsRecord& check, int32_t& problem)
{
    CheckAddressUse(MonitoredAddress(m_record), ADDRESS_USE_READ, 1, check, problem);
}

int CMultiLamp::SelectStartPage(int item)
{
    switch (item)
    {
    case 1: StartPage(m_record) = 1; break;
    case 2: StartPage(m_record) = 2; break;
    case 7: StartPage(m_record) = 3; break;
    // Page 4 belongs to the extended settings and is opened only while they are switched on;
    // otherwise the sheet starts on page 0.
    case 9: StartPage(m_record) = ExtendedSettings(m_record) == 1 ? 4 : 0; break;
    case 10: StartPage(m_record) = 5; break;
    default: StartPage(m_record) = 0; break;
    }
    return 1;
}

int CMultiLamp::Query(int code, void* data)
{
    switch (code)
    {
    case kQueryStatePage:
        if (data == nullptr)
            return 0;
        *static_cast<uint32_t*>(data) = m_record.m_Selector;
        return QueryPartInfo(m_record, code, data);
    case kQueryOwnFont: {
        LampStateRecord* first = Entry(0);
        // State 0 answers for the whole lamp here, whichever state is selected, as it also does in
        // EditStateFont and PickStateMessage.
        return first != nullptr ? MessageHasOwnFont(static_cast<int32_t>(EntryMessage(*first)), m_record) : 0;
    }
    case kQueryExtended:
        if (data == nullptr)
            return 0;
        *static_cast<uint32_t*>(data) = ExtendedSettings(m_record);
        return 1;
    case kQueryTextFromMessages:
        return PartFields::TextSource(m_record) == 1 ? 1 : 0;
    case kQueryObjectInfo: {
        // The common information is filled in first, and FillPartTexts then works on the same
        // record.
        if (data == nullptr || QueryPartInfo(m_record, code, data) == 0)
            return 0;
        FillPartTexts(*static_cast<ObjectTextRecord*>(data), &MonitoredAddress(m_record), false);
        return 1;
    }
    case kQueryListNumbers:
        return QueryDisplayListNumber(data);
    default:
        return QueryPartInfo(m_record, code, data);
    }
}

int CMultiLamp::UpdateFromRecord(int code, void* data)
{
    if (code != kQueryListNumbers)
        return UpdatePartFromRecord(m_record, code, data);
    return UpdateDisplayListNumber(data);
}

int CMultiLamp::EditStateFont(int, void* data)
{
    LampStateRecord* first = Entry(0);
    // Only a text that comes from a message has a font to edit here; with own texts, or without a
    // state in use, the answer is 0.
    if (PartFields::TextSource(m_record) != 1 || first == nullptr)
        return 0;
    return EditStateMessageFont(static_cast<int32_t>(EntryMessage(*first)), data);
}

// The chosen message becomes the record's message for both states.
int CMultiLamp::PickStateMessage(int, void*)
{
    LampStateRecord* first = Entry(0);
    if (PartFields::TextSource(m_record) != 1 || first == nullptr)
        return 0;
    // The choice works on a local copy, so cancelling it changes nothing in the record.
    int32_t number = static_cast<int32_t>(EntryMessage(*first));
    if (ChooseStateMessage(&number, m_record) != 1)
        return 0;
    PartStateTexts texts = Texts();
    *texts.offMessage = *texts.onMessage = number;
    return 1;
}

// After a resize every state's text is fitted to the part, not only the shown one: the messages in
// every language through the message manager, each Windows font on its own, or the panel font's
// magnifications to the longest text of all states.
void CMultiLamp::FitEntryTexts(CDC* dc)
{
    const int used = std::min<int>(StateCount(m_record), m_record.m_StateTexts.GetSize());
    if (used == 0)
        return;
    // A part 100 wide leaves 97 for the text. These sizes serve the message and Windows font
    // branches; the panel font branch passes PanelFontWidth instead.
    const int width = m_record.m_EndPoint.x - m_record.m_StartPoint.x - kTextInset;
    const int height = m_record.m_EndPoint.y - m_record.m_StartPoint.y - kTextInset;
    if (PartFields::TextSource(m_record) == 1)
    {
        std::vector<int32_t> numbers;
        for (int i = 0; i < used; ++i)
            numbers.push_back(static_cast<int32_t>(EntryMessage(m_record.m_StateTexts.ElementAt(i))));
        FitMessageFonts(dc, m_record, numbers.data(), used, width, height);
        return;
    }
    if (PartFields::WindowsFontFlag(m_record) == 1)
    {
        for (int i = 0; i < used; ++i)
            FitEntryFont(dc, m_record.m_StateTexts.ElementAt(i), width, height);
        return;
    }
    // Pointers are enough, since the list is not resized before the call ends.
    std::vector<const CString*> texts;
    for (int i = 0; i < used; ++i)
        texts.push_back(&EntryText(m_record.m_StateTexts.ElementAt(i)));
    FitPanelMagnification(m_record, texts.data(), used, PanelFontWidth(m_record));
}

void CMultiLamp::FitEntryFont(CDC* dc, LampStateRecord& entry, int width, int height)
{
    // The entry's font values are gathered in a FontRecord because FitFontToFrame works on one.
    // The font and both spacings go back into the entry afterwards; the code page is only passed
    // in.
    FontRecord font;
    font.m_LogFont = entry.TextFont();
    PartFields::CharacterExtra(font) = static_cast<int32_t>(EntryCharacterSpacing(entry));
    PartFields::LineSpacing(font) = static_cast<int32_t>(EntryLineSpacing(entry));
    PartFields::CodePage(font) = static_cast<int16_t>(EntryCodePage(entry));
    CStringArray lines;
    SplitTextLines(EntryText(entry), lines);
    FitFontToFrame(dc, font, lines, width, height);
    entry.SetTextFont(font.m_LogFont);
    EntryCharacterSpacing(entry) = static_cast<uint32_t>(PartFields::CharacterExtra(font));
    EntryLineSpacing(entry) = static_cast<uint32_t>(PartFields::LineSpacing(font));
}

void CMultiLamp::MeasureEntryTexts(CDC* dc)
{
    SIZE largest = {0, 0};
    const int used = std::min<int>(StateCount(m_record), m_record.m_StateTexts.GetSize());
    // The flag stands in the loop condition, so without Windows fonts nothing is measured and the
    // extent is set to 0 by 0.
    for (int i = 0; PartFields::WindowsFontFlag(m_record) == 1 && i < used; ++i)
    {
        LampStateRecord& entry = m_record.m_StateTexts.ElementAt(i);
        const LOGFONTA logFont = entry.TextFont();
        CFont font;
        font.CreateFontIndirect(&logFont);
        // The former font is selected again before this one goes out of scope, since GDI cannot
        // delete a font that is still selected.
        HGDIOBJ previous = dc->SelectObject(&font);
        const CSize extent = dc->GetTextExtent(EntryText(entry), EntryText(entry).GetLength());
        ::SelectObject(dc->GetSafeHdc(), previous);
        // Width and height are taken separately and may come from different states: 80 by 12 and
        // 50 by 20 give 80 by 20.
        largest.cx = std::max<LONG>(largest.cx, extent.cx);
        largest.cy = std::max<LONG>(largest.cy, extent.cy);
    }
    *Texts().extent = largest;
}
