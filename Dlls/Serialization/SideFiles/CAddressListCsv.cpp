/*
 * Turns address entries into comma-separated lines and back. Export joins the lines that LineOf
 * builds and hands them to SideFileText in one write. Import cuts each line at its first comma and
 * passes the rest to QuotedFieldsOf when the form quotes its texts, otherwise to ValueOf, which
 * yields the comment alone. Both readers undo the doubling of inner quotes that QuotedValue
 * applies.
 */
#include "SideFiles/CAddressListCsv.h"

#include "Records/Devices/BrowserAddressEntry.h"
#include "SideFiles/SideFileText.h"

namespace
{
int CountOf(const CString& text, char ch)
{
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        count += text[i] == ch ? 1 : 0;
    return count;
}

// The text must be at least two characters long, as its first and last are dropped unchecked;
// ValueOf ensures this by turning away a lone quote first.
CString Unquoted(const CString& quoted)
{
    CString inner = quoted.Mid(1, quoted.GetLength() - 2);
    inner.Replace("\"\"", "\"");
    return inner;
}
} // namespace

CString CAddressListCsv::QuotedValue(const CString& value)
{
    if (value.FindOneOf(",\"") < 0)
        return value;
    CString doubled = value;
    // Inner quotes are doubled before the outer pair goes on, so the outer ones stay single: a"b
    // becomes "a""b".
    doubled.Replace("\"", "\"\"");
    return "\"" + doubled + "\"";
}

CString CAddressListCsv::LineOf(const BrowserAddressEntry& entry, const Form& form)
{
    auto text = [&form](const CString& item) { return form.quotedTexts ? QuotedValue(item) : item; };
    CString line = entry.m_AddressText + "," + QuotedValue(entry.m_Comment);
    const CDWordArray& starts = entry.m_SectionStarts;
    const CStringArray& texts = entry.m_ReferenceTexts;
    for (int group = 0; group + 1 < starts.GetSize(); ++group)
    {
        const int first = static_cast<int>(starts[group]);
        const int end = static_cast<int>(starts[group + 1]);
        CString piece = "," + (first >= 0 && first < texts.GetSize() ? text(texts[first]) : CString());
        for (int i = first + 1; i < end && i < texts.GetSize(); ++i)
            piece += "," + text(texts[i]);
        // Empty texts at the end of a group leave no commas: A and two empty texts give ",A,," and
        // then ",A". A group of empty texts loses its leading comma too and adds nothing to the
        // line.
        piece.TrimRight(',');
        line += piece;
    }
    return line;
}

CString CAddressListCsv::ValueOf(const CString& rest)
{
    if (rest.IsEmpty())
        return CString();
    if (rest[0] != '"')
    {
        const int comma = rest.Find(',');
        return comma < 0 ? rest : rest.Left(comma);
    }
    const int last = rest.ReverseFind('"');
    if (last == 0)
        return CString();
    // The outer pair and each doubled quote add two, so an odd count means a quote without its
    // partner: "a"" holds three and reads as empty.
    const bool balanced = CountOf(rest, '"') % 2 == 0;
    if (last + 1 < rest.GetLength())
    {
        // The last quote has to end the value: "a,b",X gives a,b while "a"x gives an empty value.
        const char after = rest[last + 1];
        if (!balanced || (after != ',' && after != ' ' && after != '\n'))
            return CString();
        return Unquoted(rest.Left(last + 1));
    }
    return balanced ? Unquoted(rest) : CString();
}

void CAddressListCsv::QuotedFieldsOf(const CString& rest, CStringArray& fields)
{
    const int length = rest.GetLength();
    int at = 0;
    for (;;)
    {
        CString field;
        if (at < length && rest[at] == '"')
        {
            bool closed = false;
            for (++at; at < length; ++at)
            {
                if (rest[at] != '"')
                    field += rest[at];
                else if (at + 1 < length && rest[at + 1] == '"')
                    field += rest[++at];
                else
                {
                    closed = true;
                    ++at;
                    break;
                }
            }
            while (at < length && (rest[at] == ' ' || rest[at] == '\n'))
                ++at;
            // Stray text after the closing quote voids this field only. The search below still
            // finds the next comma, so "a"x,b gives an empty field and then b.
            if (!closed || (at < length && rest[at] != ','))
                field.Empty();
        }
        else
        {
            const int comma = rest.Find(',', at);
            field = rest.Mid(at, (comma < 0 ? length : comma) - at);
            at = comma < 0 ? length : comma;
        }
        // The field is added before the next comma is looked for, so even an empty rest gives one
        // field; Import relies on that when it takes fields[0].
        fields.Add(field);
        const int comma = rest.Find(',', at);
        if (comma < 0)
            return;
        at = comma + 1;
    }
}

LRESULT CAddressListCsv::Export(const CString& path, const CPtrArray& entries, const Form& form)
{
    CString text;
    for (int i = 0; i < entries.GetSize(); ++i)
        text += LineOf(*static_cast<const BrowserAddressEntry*>(entries[i]), form) + "\r\n";
    return SideFileText::WriteWhole(path, text);
}

LRESULT CAddressListCsv::Import(const CString& path, CPtrArray& entries, const Form& form)
{
    CStringArray lines;
    if (!SideFileText::ReadLines(path, lines))
        return 0;
    for (int i = 0; i < lines.GetSize(); ++i)
    {
        const CString& line = lines[i];
        if (line.IsEmpty())
            continue;
        const int comma = line.Find(',');
        const CString key = comma < 0 ? CString() : line.Left(comma);
        // Tested before the entry is allocated, so returning here strands no object. A line
        // without a comma counts as one without a key.
        if (key.IsEmpty())
            return 0;
        auto* entry = new BrowserAddressEntry;
        entry->m_AddressText = key;
        if (form.quotedTexts)
        {
            CStringArray fields;
            QuotedFieldsOf(line.Mid(comma + 1), fields);
            entry->m_Comment = fields[0];
            for (int field = 1; field < fields.GetSize(); ++field)
                entry->m_ReferenceTexts.Add(fields[field]);
            if (fields.GetSize() > 1)
            {
                // Two bounds make one group in the form LineOf walks: K,v,a,b has three fields,
                // hence two texts and the bounds 0 and 2.
                entry->m_SectionStarts.Add(0);
                entry->m_SectionStarts.Add(static_cast<DWORD>(fields.GetSize() - 1));
            }
        }
        else
            entry->m_Comment = ValueOf(line.Mid(comma + 1));
        entries.Add(entry);
    }
    return 1;
}
