// One title of a graph's scale: shown or not, either typed in a panel font with its colour or, in the
// sheet's message-number mode, a registered message by number with its preview. The graph label page,
// the older builds' Scale page and the Scale page of a build with scale titles keep two each, on the
// same control ids (a template may leave out the colour, spin, choose and input controls), and route
// their controls' commands here. The record keeps the font manager's number of the chosen font, which
// the files and the drawing take it for, never its place in the list.
#pragma once
#include <windows.h>

#include <commctrl.h>

#include <cstdint>

#include "CString.h"

class CColorButton;
class CPartPropertyPage;
class CStringArray;
class TextFontRecord;
struct DataLimitBlock;

class GraphTitleBlock
{
public:
    static constexpr int kTitleCount = 2;
    static constexpr int kTextLength = 40;
    // A colour the message mode keeps for "the message's own colour".
    static constexpr uint32_t kMessageOwnColour = 0xC8D0D4;

    // The controls of one title, in the templates' order of roles.
    struct Controls
    {
        int used, text, font, colour, input, number, spin, choose, numberCaption, frame, fontCaption, fontNote,
            colourCaption;
    };
    static const Controls kControls[kTitleCount];

    GraphTitleBlock(CPartPropertyPage& page, int title);
    ~GraphTitleBlock();
    GraphTitleBlock(const GraphTitleBlock&) = delete;
    GraphTitleBlock& operator=(const GraphTitleBlock&) = delete;

    const Controls& Ids() const { return kControls[m_title]; }
    bool Used() const { return m_used; }
    bool Owns(int id) const;

    // The edits' limits and the font's defaults; then the font list's names but those of the range
    // left out (none when first > last).
    void Prepare();
    void FillFonts(const CStringArray& names, int firstLeftOut, int lastLeftOut);
    // The record's title into the controls, and the colour button made on them.
    void Load(const DataLimitBlock& block, bool messages, TextFontRecord& message);
    void MakeColourButton();
    // The title's check taken (its controls follow); true when it is on.
    bool TakeUsed();
    // Which controls the mode and the check leave enabled; the number controls shown only in message
    // mode.
    void ApplyRules(bool messages);
    void HideNumberControls();
    // The message mode switched: off turns the message's own colour black; on numbers the title 1.
    void OnMessageMode(bool messages, TextFontRecord& message);
    void PreviewFont(bool messages);
    void ShowMessage(int number, bool messages, TextFontRecord& message);
    // A command of one of this title's controls; false for another's.
    bool OnCommand(int id, int code, bool messages, TextFontRecord& message);
    void OnSpin(const NMUPDOWN& spin, bool messages, TextFontRecord& message);
    // The outside text-input program started on the title's text and font; false when it did not.
    bool StartInput();
    // The text the program answers.
    void TakeText(const CString& text);
    // The number check of a used title in message mode (the range message, focus and selection), and
    // the same check without a word.
    bool CheckNumber(bool messages);
    bool NumberPasses(bool messages) const;
    void Save(DataLimitBlock& block, bool messages) const;

private:
    void ChooseColour(bool messages);
    void ChooseMessage(bool messages, TextFontRecord& message);

    CPartPropertyPage& m_page;
    int m_title;
    bool m_used = false;
    uint32_t m_colour = 0;
    CColorButton* m_button = nullptr;
    LOGFONTA m_font = {};
    HFONT m_handle = nullptr;
};
