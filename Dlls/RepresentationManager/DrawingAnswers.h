// What a design's drawing asks of other components (palette colours, pattern codes and bitmaps, the
// panel face of key labels), asked through here. While a recording is running the answers are kept,
// so that a drawing kept for later can ask the same questions again and be reused only when every
// answer is still the same. Within a view's paint pass a palette colour or pattern is asked of its
// peer once: neither peer tells of a change, and neither changes while one view paints.
#pragma once
#include <windows.h>

#include <cstdint>
#include <vector>

#include "CString.h"
#include "RepresentationSeries.h"

class DrawingAnswers
{
public:
    static COLORREF PaletteColour(int32_t colourNumber);
    // The pattern code of a pattern index; `code` is what stays when the core gives no answer.
    static int32_t PatternCode(int32_t patternIndex, int32_t code);
    // The bitmap of a pattern code; `bitmapId` is what stays when the core gives no answer.
    static int32_t PatternBitmap(int32_t patternCode, int32_t bitmapId);
    static CString PanelFace();

    // The colours drawn from here on: a monochrome display's shades, or null for the colours as given.
    // Only what is drawn changes; the designs and records keep the colours they hold.
    static void DrawInShades(const MonochromeShades* shades);
    // The colour a colour value is drawn in.
    static COLORREF Shown(COLORREF colour);

    // Every answer recorded is still given.
    bool StillHold() const;

    // A view's paint pass opens and closes; passes nest. Closing when none is open answers false.
    static void BeginPaintPass();
    static bool EndPaintPass();

    // Records the answers of the drawing done while it lives.
    class Recording
    {
    public:
        explicit Recording(DrawingAnswers& answers);
        ~Recording();
        Recording(const Recording&) = delete;
        Recording& operator=(const Recording&) = delete;

    private:
        DrawingAnswers* m_previous;
    };

private:
    enum class Question
    {
        Palette,
        PatternCode,
        PatternBitmap,
        PanelFace
    };
    struct Answer
    {
        Question question;
        int32_t argument;
        int32_t preset;
        int32_t answer;
        CString text;
    };
    static int32_t Ask(Question question, int32_t argument, int32_t preset, CString* text);
    static int32_t AskPeer(Question question, int32_t argument, int32_t preset, CString* text);
    // The answer given earlier in the open paint pass, or null.
    static const Answer* PassAnswer(Question question, int32_t argument, int32_t preset);
    static void Keep(Question question, int32_t argument, int32_t preset, int32_t answer, const CString& text);

    std::vector<Answer> m_answers;
    static DrawingAnswers* s_recording;
    static int s_paintPasses;
    static std::vector<Answer> s_passAnswers;
    static const MonochromeShades* s_shades;
};
