// The writer of a key button: the key's name in the panel font of its character set, its value and
// character set, then the button appearance block; and the rows of a key button that is one action of a
// multi-function part.
#pragma once

#include "CButtonReportWriter.h"

class CKeyButtonReportWriter : public CButtonReportWriter
{
public:
    void Write(PartsRecord* record) override;
    // The rows of the part as one action of a multi-function part, into the caller's open frame.
    void WriteAction(PartsRecord& record);

private:
    void PrintKeyNameRow(class KeyButtonRecord& key, int column);
    void PrintKeyValueRows(class KeyButtonRecord& key, int column, bool withCharset);
};
