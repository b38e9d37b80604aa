/*
 * Turns each printing or drawing call into one line of text instead of output. An override formats
 * its arguments through Number, Quoted and Call and passes the result to Record, which appends it
 * to the device's own list and to the shared journal. The print and draw methods then report
 * success with 1, while BeginDocument and EndDocument return static values that a test can set to
 * play a failing device.
 */
#include "RecordingOutputDevice.h"

#include <cstdio>

// Static, so a changed answer applies to all recording devices and stays until it is set back.
int RecordingOutputDevice::s_beginAnswer = 1;
int RecordingOutputDevice::s_endAnswer = 1;

// The list is created on first use and lives until the program ends. A device's Clear empties its
// own calls and leaves this list alone.
std::vector<std::string>& RecordingOutputDevice::Journal()
{
    static std::vector<std::string> journal;
    return journal;
}

// Quotes inside the text are not escaped; they appear in the listing as they are.
std::string Quoted(const CString& text)
{
    return "\"" + std::string(static_cast<LPCSTR>(text)) + "\"";
}

namespace
{
std::string Number(int value)
{
    return std::to_string(value);
}

// Arguments are joined by a comma without a space, and expected texts must match that exactly:
// name "DrawRule" with argument "1" gives DrawRule(1).
std::string Call(const char* name, std::initializer_list<std::string> arguments)
{
    std::string call = std::string(name) + "(";
    bool first = true;
    for (const std::string& argument : arguments)
    {
        call += (first ? "" : ",") + argument;
        first = false;
    }
    return call + ")";
}
} // namespace

int RecordingOutputDevice::BeginDocument(PrintSettings*)
{
    Record("BeginDocument()");
    return s_beginAnswer;
}

int RecordingOutputDevice::EndDocument()
{
    Record("EndDocument()");
    return s_endAnswer;
}

// Of the font, the face name and height are listed; a difference in weight or another field does
// not show.
int RecordingOutputDevice::PrintTextIdValueInFont(int textId, const CString& value, LOGFONTA font, int column)
{
    Record(Call("PrintTextIdValueInFont", {Number(textId), Quoted(value), Quoted(font.lfFaceName),
                                           Number(font.lfHeight), Number(column)}));
    return 1;
}

int RecordingOutputDevice::PrintTextIdValueInFace(int textId, const CString& value, const CString& faceName,
                                                  int column, int charset)
{
    Record(Call("PrintTextIdValueInFace",
                {Number(textId), Quoted(value), Quoted(faceName), Number(column), Number(charset)}));
    return 1;
}

int RecordingOutputDevice::PrintLabelValueInFace(const CString& label, const CString& value,
                                                 const CString& faceName, int column, int charset)
{
    Record(Call("PrintLabelValueInFace",
                {Quoted(label), Quoted(value), Quoted(faceName), Number(column), Number(charset)}));
    return 1;
}

int RecordingOutputDevice::PrintTextIdValue(int textId, const CString& value, int column)
{
    Record(Call("PrintTextIdValue", {Number(textId), Quoted(value), Number(column)}));
    return 1;
}

int RecordingOutputDevice::PrintLabelValue(const CString& label, const CString& value, int column)
{
    Record(Call("PrintLabelValue", {Quoted(label), Quoted(value), Number(column)}));
    return 1;
}

int RecordingOutputDevice::PrintTextIdLine(int textId, int indent)
{
    Record(Call("PrintTextIdLine", {Number(textId), Number(indent)}));
    return 1;
}

int RecordingOutputDevice::PrintTextLine(const CString& text, int indent)
{
    Record(Call("PrintTextLine", {Quoted(text), Number(indent)}));
    return 1;
}

// Two fixed decimals keep the zoom comparable as text: 0.5 is listed as 0.50. The bitmap appears
// as present or null, because a handle's value differs from run to run.
int RecordingOutputDevice::DrawPicture(HBITMAP bitmap, float zoom, int alignment)
{
    char zoomText[32];
    std::snprintf(zoomText, sizeof(zoomText), "%.2f", zoom);
    Record(Call("DrawPicture", {bitmap != nullptr ? "bitmap" : "null", zoomText, Number(alignment)}));
    return 1;
}

// The source context and the bitmap's own size are left out of the listing. A draw size of 20 by
// 10 reads 20x10, and a null pointer reads none.
int RecordingOutputDevice::DrawBitmap(HBITMAP bitmap, CDC*, const SIZE*, const SIZE* drawSize, int alignment)
{
    const std::string size =
        drawSize != nullptr ? Number(drawSize->cx) + "x" + Number(drawSize->cy) : std::string("none");
    Record(Call("DrawBitmap", {bitmap != nullptr ? "bitmap" : "null", size, Number(alignment)}));
    return 1;
}

int RecordingOutputDevice::DrawRule(int kind)
{
    Record(Call("DrawRule", {Number(kind)}));
    return 1;
}

int RecordingOutputDevice::BeginTable()
{
    Record("BeginTable()");
    return 1;
}

int RecordingOutputDevice::EndTable()
{
    Record("EndTable()");
    return 1;
}

// Not recorded, so asking for the height, however often, leaves the expected call lists unchanged.
int RecordingOutputDevice::GetFontHeight()
{
    return m_FontHeight;
}

int RecordingOutputDevice::NewLines(int count)
{
    Record(Call("NewLines", {Number(count)}));
    return 1;
}

int RecordingOutputDevice::NewPage()
{
    Record("NewPage()");
    return 1;
}
