/*
 * Copies import rows; copy constructor and assignment share Assign, which copies the texts element
 * by element.
 */
#include "Records/Messages/MessageImportRow.h"

MessageImportRow::MessageImportRow(const MessageImportRow& source)
{
    Assign(source);
}

MessageImportRow::~MessageImportRow() = default;

MessageImportRow& MessageImportRow::Assign(const MessageImportRow& source)
{
    if (&source != this)
        m_Texts = source.m_Texts;
    return *this;
}
