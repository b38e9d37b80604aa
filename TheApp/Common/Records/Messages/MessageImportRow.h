// One line of the message text import: the texts of the import list's eight columns, in column order.
// The record of dialog code 26 is a growable array of these rows, which the import dialog appends to.
#pragma once
#include <array>

#include "CArray.h"
#include "CString.h"

class MessageImportRow
{
public:
    static constexpr int kColumnCount = 8;

    // construction: eight empty texts; a copy starts empty and takes the source through Assign
    MessageImportRow() = default;
    MessageImportRow(const MessageImportRow& source);
    MessageImportRow& operator=(const MessageImportRow& source) { return Assign(source); }
    virtual ~MessageImportRow();

    // operations
    virtual MessageImportRow& Assign(const MessageImportRow& source);

    // attributes
    std::array<CString, kColumnCount> m_Texts;
};

using MessageImportRows = CArray<MessageImportRow, const MessageImportRow&>;
