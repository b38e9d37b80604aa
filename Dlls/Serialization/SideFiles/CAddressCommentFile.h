// The address comment files of the controller programming tools: two fixed-width kinds (one with a
// 40-byte head of blanks) and a tab-separated ".txt" kind, in ANSI text or in UTF-16 text that begins
// with its byte-order mark, read into address entries, and the tab kind written from them. Device names pass through the definition file's name table both ways.
#pragma once
#include <windows.h>

#include <set>
#include <string>

#include "CPtrArray.h"
#include "CString.h"
#include "SideFiles/DeviceNameMapping.h"

class BrowserAddressEntry;

class CAddressCommentFile
{
public:
    static constexpr int MAX_COMMENT = 80;
    static constexpr int HEAD_BYTES = 40;

    // What the formats do differently, one row each.
    struct Form
    {
        // The tab kind's number without its leading zeros ("%d"); a line without one is refused.
        bool decimalTabNumber;
        // A written entry's number itself is looked up in the name table's ranges (the current
        // format looks up its hexadecimal digits read as a decimal number).
        bool rangeByNumber;
        // The tab kind's bit number without its leading zeros too.
        bool decimalTabBit;
        // A tab-kind line without a number is kept, as number 0.
        bool keepsLineWithoutNumber;
        // No name table: the names stand as the file and the entries give them, and none is needed.
        bool namesAsTheyStand;
    };
    static constexpr Form kCurrentForm = {false, false, false, false, false};

    // stationPrefix: 1 when the tab kind's addresses carry a "station:" prefix.
    CAddressCommentFile(CPtrArray& entries, const DeviceNameMapping& mapping, int stationPrefix,
                        const Form& form = kCurrentForm);

    // 1 when read to its end; 0 when the file cannot be read or a tab-kind line is refused (the
    // entries before it stay appended).
    LRESULT Import(const CString& path);
    // 1 when written; 0 when the file cannot be written, the old one then kept. The entries are not
    // changed: the names are replaced in the written text only.
    LRESULT Export(const CString& path) const;

private:
    enum class Kind
    {
        FixedWithHead,
        Fixed,
        Tab
    };
    static Kind KindOf(const CString& path, const CString& bytes);
    // False for a refused line.
    bool ReadLine(Kind kind, const CString& line, BrowserAddressEntry& entry) const;
    void ReadFixedWithHead(const CString& line, BrowserAddressEntry& entry) const;
    void ReadFixed(const CString& line, BrowserAddressEntry& entry) const;
    bool ReadTab(const CString& line, BrowserAddressEntry& entry) const;
    CString ExportedLine(const BrowserAddressEntry& entry, std::set<std::string>& written) const;

    CPtrArray& m_entries;
    const DeviceNameMapping& m_mapping;
    int m_stationPrefix;
    Form m_form;
};
