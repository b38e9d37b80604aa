/*
 * Measures each message switch through the installed components, then reads the same switches out
 * of the converted file's raw bytes and reports where the two disagree. Take appends one layout
 * per switch to m_measured; Finish pairs the first record it finds with the first layout, the
 * second with the second, and so on. Every switch must therefore have gone through Take before
 * Finish runs.
 */
#include "ConvertedTextAnchors.h"

#include <algorithm>
#include <cstring>

#include "Contracts/FontManager/FontManagerMessages.h"
#include "Contracts/FontManager/PanelFontRequest.h"
#include "Contracts/RepresentationManager/RepresentationManagerMessages.h"
#include "FileBytes.h"
#include "Records/InputsAndDisplays/MessagePartSteps.h"
#include "Records/InputsAndDisplays/NumericEditorFields.h"
#include "Records/ScreenObjects/MessageSwitchRecord.h"
#include "SlotTable.h"

namespace
{
// Where the current layout keeps what is checked: the 12-byte head before the name, then the name and
// the comment (padded texts), the count block and the monitored address, then the body with the text
// area (four 16-bit values) and the anchor (two).
constexpr size_t kHead = 12, kCountAndAddress = 4 + 8, kBody = 40, kAnchor = 8;
// Held against the second byte of a record's head, so that the name's bytes met elsewhere in the
// file are not taken for a switch.
constexpr uint8_t kSwitchClass = 28;

// Rounds up to the next multiple of four and never returns the length itself, which leaves room
// for at least one zero byte: 0 gives 4, 5 gives 8, 8 gives 12.
size_t Padded(size_t length)
{
    return length - length % 4 + 4;
}

// Copied with memcpy because the offset need not be aligned. The caller checks that both bytes lie
// within the file.
int16_t I16At(const std::string& bytes, size_t at)
{
    int16_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

// The longest line in characters and the number of lines of the texts, lines parted at "\r\n".
void MeasureLines(const MessageSwitchRecord& messages, int& longest, int& lines)
{
    // Without entries both stay 0, so the block measured from them has no width or height.
    longest = lines = 0;
    for (INT_PTR i = 0; i < messages.m_Entries.GetSize(); ++i)
    {
        const std::string text =
            static_cast<LPCSTR>(const_cast<MessageSwitchRecord&>(messages).m_Entries[i].EntryText());
        int count = 0;
        // The break skips the loop's own increment, so count ends one short of the lines:
        // "A\r\nBCD" leaves it at 1, which gives 2 lines, the longest of 3 characters. An empty
        // text is one line of length 0.
        for (size_t start = 0;; ++count)
        {
            const size_t end = text.find("\r\n", start);
            const size_t length = (end == std::string::npos ? text.size() : end) - start;
            longest = std::max(longest, static_cast<int>(length));
            if (end == std::string::npos)
                break;
            start = end + 2;
        }
        lines = std::max(lines, count + 1);
    }
}

// A stored magnification of 0 means half size; other values are the factor itself.
double Scale(int32_t magnification)
{
    return magnification == 0 ? 0.5 : magnification;
}

// The anchor of a block of the width and height given in the area (left, top, right, bottom) by the
// horizontal and vertical alignment codes; halves truncated toward zero, an alignment of no code at 0.
void Place(const int area[4], int width, int height, uint32_t horizontal, uint32_t vertical, int anchor[2])
{
    const int l = area[0], t = area[1], r = area[2], b = area[3];
    // Codes 0 to 2 anchor at a point of the area and ignore the width, while 5 and 7 give the left
    // edge of the block. With l = 10, r = 50 and a width of 20, code 1 gives 30, code 5 gives 20
    // and code 7 gives 30.
    switch (horizontal)
    {
    case 0:
        anchor[0] = l + 1;
        break;
    case 1:
        anchor[0] = (l + r) / 2;
        break;
    case 2:
        anchor[0] = r - 1;
        break;
    case 5:
        anchor[0] = (l + r - width) / 2;
        break;
    case 7:
        anchor[0] = r - width;
        break;
    default:
        anchor[0] = 0;
        break;
    }
    switch (vertical)
    {
    case 1:
        // Vertical code 1 depends on the horizontal one: for t = 0, b = 40 and a height of 16 it
        // gives 12 with horizontal 5 or 6, else the middle, 20.
        anchor[1] = horizontal == 5 || horizontal == 6 ? (t + b - height) / 2 : (t + b) / 2;
        break;
    case 3:
        anchor[1] = t + 1;
        break;
    case 4:
        anchor[1] = b - 1;
        break;
    case 8:
        anchor[1] = (t + b - height) / 2;
        break;
    default:
        anchor[1] = 0;
        break;
    }
}

std::string Texts(const int values[], size_t count)
{
    std::string text;
    for (size_t i = 0; i < count; ++i)
        text += (i > 0 ? "," : "") + std::to_string(values[i]);
    return text;
}
} // namespace

ConvertedTextAnchors::ConvertedTextAnchors(std::string name) : m_name(std::move(name)) {}

void ConvertedTextAnchors::Take(FigureRecord& current)
{
    // Parts that are passed over here leave no layout, so they must not count as records in Finish
    // either.
    auto* messages = dynamic_cast<MessageSwitchRecord*>(&current);
    if (messages == nullptr || MessagePartSteps::UseMessageNumber(*messages) != 0)
        return;
    Layout layout = {};
    int32_t area[4] = {0, 0, 0, 0};
    SendToSlot(SLOT_REPRESENTATION, WM_REP_LAYOUT_DESIGN, reinterpret_cast<WPARAM>(messages),
               reinterpret_cast<LPARAM>(area));
    std::copy(std::begin(area), std::end(area), layout.area);
    ScreenRecord request =
        PanelFontRequest::Make(PanelFontRequest::kOwnTexts, NumericEditorFields::Font1(*messages), 0);
    PanelFontDescription font;
    // Without an answer of 1 the description stays as constructed, but the switch is still
    // recorded, which keeps the later layouts paired with their records.
    if (SendToSlot(SLOT_FONT_MANAGER, WM_FONT_DESCRIBE_FONT_TYPE, 0, reinterpret_cast<LPARAM>(&request)) == 1)
        font = PanelFontRequest::ReadDescription(request);
    int longest = 0, lines = 0;
    MeasureLines(*messages, longest, lines);
    // The fraction is cut once, after the whole product: a cell 7 wide, 5 characters and
    // magnification 0 give 17.5, so 17.
    const int width =
        static_cast<int>(font.width * longest * Scale(NumericEditorFields::MagnifyX(*messages)));
    const int height =
        static_cast<int>(font.height * lines * Scale(NumericEditorFields::MagnifyY(*messages)));
    Place(layout.area, width, height, MessagePartSteps::HorizontalAlign(*messages),
          NumericEditorFields::VerticalAlign(*messages), layout.anchor);
    m_measured.push_back(layout);
}

void ConvertedTextAnchors::Finish(const std::string& convertedFile, std::vector<std::string>& found) const
{
    const std::string bytes = FileBytes::Read(convertedFile);
    // The zero padding belongs to the search text, so a name that merely goes on after this one,
    // as "SW1" does after "SW", is no match.
    std::string name = m_name;
    name.resize(Padded(m_name.size()), '\0');
    size_t records = 0;
    for (size_t at = bytes.find(name); at != std::string::npos; at = bytes.find(name, at + 1))
    {
        // The offset is tested first, since at - kHead would wrap round for a match near the start
        // of the file.
        if (at < kHead || static_cast<uint8_t>(bytes[at - kHead + 1]) != kSwitchClass)
            continue;
        const size_t comment = at + name.size();
        // The comment's length is not stored in what is read here but found from its terminator. A
        // comment "abc" takes 4 bytes, so the body starts 16 bytes after the comment does.
        const size_t body = comment + Padded(std::strlen(bytes.c_str() + comment)) + kCountAndAddress;
        // This bound covers all the reads below, the last of which ends 12 bytes into the body. A
        // record cut short by the file's end is not counted.
        if (body + kBody > bytes.size())
            continue;
        // Counted before the check against the layouts, so that surplus records still show in the
        // closing count.
        const size_t part = records++;
        if (part >= m_measured.size())
            continue;
        int area[4], anchor[2];
        for (size_t i = 0; i < 4; ++i)
            area[i] = I16At(bytes, body + 2 * i);
        for (size_t i = 0; i < 2; ++i)
            anchor[i] = I16At(bytes, body + kAnchor + 2 * i);
        const Layout& measured = m_measured[part];
        const std::string place = "switch \"" + m_name + "\" " + std::to_string(part + 1) + ": ";
        if (!std::equal(area, area + 4, measured.area))
            found.push_back(place + "text area " + Texts(area, 4) + ", the layout's " +
                            Texts(measured.area, 4));
        if (!std::equal(anchor, anchor + 2, measured.anchor))
            found.push_back(place + "anchor " + Texts(anchor, 2) + ", the measure's " +
                            Texts(measured.anchor, 2));
    }
    // This also reports an unreadable converted file when switches were measured, as its bytes
    // come back empty and yield no record.
    if (records != m_measured.size())
        found.push_back("switches \"" + m_name + "\" in the converted file " + std::to_string(records) +
                        ", parts " + std::to_string(m_measured.size()));
}
