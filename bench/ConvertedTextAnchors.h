// The message switches of their own texts in a converted screen file, by their name. A save lays out the
// anchor of the texts in the text area from the font manager's character cells, which Wine's fonts make,
// and no load reads it back: the editor records cannot show it, and a number written into the generated
// project could not hold for every machine. So each such record of the converted file is held against the
// measure itself, asked of the installed components as the save asks them: the text area the
// representation manager lays the part's design out into, the longest line and the most lines of its
// messages, the font manager's cell of its font, its magnifications and its alignment codes. The
// generated switches write across (not in vertical writing), in a font of a fixed cell.
#pragma once
#include <string>
#include <vector>

class FigureRecord;

class ConvertedTextAnchors
{
public:
    explicit ConvertedTextAnchors(std::string name);

    // One object as the current serializer read it from the converted file: a message switch of its own
    // texts is measured, in the order the file stores the parts (the generated screens hold such
    // switches of the name alone).
    void Take(FigureRecord& current);
    // Each record of the name in the converted file whose text area or anchor is not the measure's, and
    // a count of records other than that of the switches measured.
    void Finish(const std::string& convertedFile, std::vector<std::string>& found) const;

private:
    // The text area (left, top, right, bottom) and the anchor (x, y) in it.
    struct Layout
    {
        int area[4];
        int anchor[2];
    };

    std::string m_name;
    std::vector<Layout> m_measured;
};
