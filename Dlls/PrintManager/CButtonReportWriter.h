// The base of the four button writers (bit, screen, key and multi-function button): after its own head
// rows each prints the same appearance block, which ends the writer's output and closes its frame.
#pragma once

#include "CPartReportWriter.h"

class ButtonPartsRecord;
class FontRecord;

class CButtonReportWriter : public CPartReportWriter
{
public:
    // What an operation kind of 1 prints under the design heading.
    enum Kind1Rows
    {
        KIND1_POSITION_ROWS,
        KIND1_NOTHING,
    };

    // The operation kind and address (under the row addressLabel), the design or pictures of the two
    // states, colours, position, font and labels, conditions, options, security and comment.
    void PrintButtonAppearanceBlock(ButtonPartsRecord& record, int addressLabel, Kind1Rows kind1Rows);

private:
    void PrintDesignRows(ButtonPartsRecord& record);
    void PrintFontRows(ButtonPartsRecord& record, const CString& fontName);
    void PrintStateRows(ButtonPartsRecord& record, const CString& fontName);
    void PrintStateLabels(ButtonPartsRecord& record);
    void PrintStateColours(ButtonPartsRecord& record);
    void PrintFontDetails(const FontRecord& font, int heading, int pixelsPerInch);
    void PrintOptionRows(ButtonPartsRecord& record);
    static CString PictureName(uint32_t pictureNumber);
};
