#include "DrawingAnswers.h"

#include "Contracts/Core/WorkspaceLookupMessages.h"
#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/ProjectDatabase/ProjectDatabaseMessages.h"
#include "SlotTable.h"

DrawingAnswers* DrawingAnswers::s_recording = nullptr;
int DrawingAnswers::s_paintPasses = 0;
std::vector<DrawingAnswers::Answer> DrawingAnswers::s_passAnswers;
const MonochromeShades* DrawingAnswers::s_shades = nullptr;

void DrawingAnswers::DrawInShades(const MonochromeShades* shades)
{
    s_shades = shades;
}

COLORREF DrawingAnswers::Shown(COLORREF colour)
{
    return s_shades != nullptr ? static_cast<COLORREF>(MonochromeShadeOf(*s_shades, colour)) : colour;
}

DrawingAnswers::Recording::Recording(DrawingAnswers& answers) : m_previous(s_recording)
{
    answers.m_answers.clear();
    s_recording = &answers;
}

DrawingAnswers::Recording::~Recording()
{
    s_recording = m_previous;
}

void DrawingAnswers::BeginPaintPass()
{
    ++s_paintPasses;
}

bool DrawingAnswers::EndPaintPass()
{
    if (s_paintPasses == 0)
        return false;
    if (--s_paintPasses == 0)
        s_passAnswers.clear();
    return true;
}

const DrawingAnswers::Answer* DrawingAnswers::PassAnswer(Question question, int32_t argument, int32_t preset)
{
    for (const Answer& given : s_passAnswers)
        if (given.question == question && given.argument == argument && given.preset == preset)
            return &given;
    return nullptr;
}

// The panel face is the font manager's, outside what a paint pass keeps.
int32_t DrawingAnswers::Ask(Question question, int32_t argument, int32_t preset, CString* text)
{
    if (s_paintPasses == 0 || question == Question::PanelFace)
        return AskPeer(question, argument, preset, text);
    if (const Answer* given = PassAnswer(question, argument, preset))
        return given->answer;
    const int32_t answer = AskPeer(question, argument, preset, text);
    s_passAnswers.push_back(Answer{question, argument, preset, answer, CString()});
    return answer;
}

int32_t DrawingAnswers::AskPeer(Question question, int32_t argument, int32_t preset, CString* text)
{
    switch (question)
    {
    case Question::Palette: {
        COLORREF colour = static_cast<COLORREF>(preset);
        SendToSlot(SLOT_PROJECT_DB, WM_PDB_COLOUR_TO_RGB, static_cast<WPARAM>(argument),
                   reinterpret_cast<LPARAM>(&colour));
        return static_cast<int32_t>(colour);
    }
    case Question::PatternCode: {
        int32_t code = preset;
        SendToSlot(SLOT_CORE, WM_CORE_INDEX_TO_CODE, static_cast<WPARAM>(argument), reinterpret_cast<LPARAM>(&code));
        return code;
    }
    case Question::PatternBitmap: {
        int32_t patternCode = argument;
        int32_t bitmapId = preset;
        SendToSlot(SLOT_CORE, WM_CORE_GET_PATTERN_BITMAP_ID, reinterpret_cast<WPARAM>(&patternCode),
                   reinterpret_cast<LPARAM>(&bitmapId));
        return bitmapId;
    }
    case Question::PanelFace: {
        ScreenRecord request = PanelFontRequest::Make(PanelFontRequest::kMessageTexts, 0, 0);
        SendToSlot(SLOT_FONT_MANAGER, WM_FONT_GET_PANEL_FONT, 0, reinterpret_cast<LPARAM>(&request));
        *text = PanelFontRequest::ReadDescription(request).face;
        return 0;
    }
    }
    return 0;
}

void DrawingAnswers::Keep(Question question, int32_t argument, int32_t preset, int32_t answer, const CString& text)
{
    if (s_recording == nullptr)
        return;
    // A drawing asks the same few questions for shape after shape; one asking again confirms them all.
    for (const Answer& kept : s_recording->m_answers)
        if (kept.question == question && kept.argument == argument && kept.preset == preset &&
            kept.answer == answer && kept.text == text)
            return;
    s_recording->m_answers.push_back(Answer{question, argument, preset, answer, text});
}

COLORREF DrawingAnswers::PaletteColour(int32_t colourNumber)
{
    const int32_t preset = static_cast<int32_t>(RGB(0, 0, 0));
    const int32_t answer = Ask(Question::Palette, colourNumber, preset, nullptr);
    Keep(Question::Palette, colourNumber, preset, answer, CString());
    return Shown(static_cast<COLORREF>(answer));
}

int32_t DrawingAnswers::PatternCode(int32_t patternIndex, int32_t code)
{
    const int32_t answer = Ask(Question::PatternCode, patternIndex, code, nullptr);
    Keep(Question::PatternCode, patternIndex, code, answer, CString());
    return answer;
}

int32_t DrawingAnswers::PatternBitmap(int32_t patternCode, int32_t bitmapId)
{
    const int32_t answer = Ask(Question::PatternBitmap, patternCode, bitmapId, nullptr);
    Keep(Question::PatternBitmap, patternCode, bitmapId, answer, CString());
    return answer;
}

CString DrawingAnswers::PanelFace()
{
    CString face;
    Ask(Question::PanelFace, 0, 0, &face);
    Keep(Question::PanelFace, 0, 0, 0, face);
    return face;
}

bool DrawingAnswers::StillHold() const
{
    for (const Answer& kept : m_answers)
    {
        CString text;
        if (Ask(kept.question, kept.argument, kept.preset, &text) != kept.answer || text != kept.text)
            return false;
    }
    return true;
}
