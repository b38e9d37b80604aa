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

protected:
    // The lamps print the block's font and state rows among their own; the multi-state lamp without
    // the label-option row and the message-text row.
    enum FontRowsEnd
    {
        WITH_LABEL_OPTION_ROWS,
        WITHOUT_LABEL_OPTION_ROWS,
    };
    void PrintFontRows(ButtonPartsRecord& record, const CString& fontName,
                       FontRowsEnd end = WITH_LABEL_OPTION_ROWS);
    void PrintStateRows(ButtonPartsRecord& record, const CString& fontName);

private:
    void PrintDesignRows(ButtonPartsRecord& record);
    void PrintStateLabels(ButtonPartsRecord& record);
    void PrintStateColours(ButtonPartsRecord& record);
    void PrintFontDetails(const FontRecord& font, int heading, int pixelsPerInch);
    void PrintOptionRows(ButtonPartsRecord& record);
};
