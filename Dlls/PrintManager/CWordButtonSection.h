// The detail table of a word button: the word operation's rows, then the button block every button
// kind shares (kind and address, design, fonts and labels, conditions, options, security, comment).
#pragma once

#include "CButtonReportWriter.h"

class CWordButtonSection : public CButtonReportWriter
{
public:
    void Write(PartsRecord* record) override;
};
