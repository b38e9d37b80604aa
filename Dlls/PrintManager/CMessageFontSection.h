// The message-fonts chapter: for every display language its name and, for every font the message texts
// use in it, the font (its own Windows font or a panel font), its colour and a sample text written in
// it. Nothing but a rule when the message manager gives no font table.
#pragma once

#include "CReportWriter.h"

class TextFontRecord;
class TextFontTable;

class CMessageFontSection : public CReportWriter
{
public:
    // The report font: a sample in a font of its own is shown at the report font's size.
    void SetReportFont(const LOGFONTA& font) { m_reportFont = font; }
    void Print();

private:
    void PrintFontBlock(const TextFontTable& table, const TextFontRecord& entry);
    void PrintOwnFontRows(const TextFontRecord& entry);
    void PrintPanelFontRows(const TextFontRecord& entry);
    static CString LanguageName(int32_t language);

    LOGFONTA m_reportFont = {};
};
