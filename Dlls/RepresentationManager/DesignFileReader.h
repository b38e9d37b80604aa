// The reader of design-library files: every line is classified by the keywords it holds, in a fixed
// order of tests (the order is the behaviour), and applied to the current library of the design or
// the picture library set. Malformed lines apply whatever their numbers scan to (0 where nothing
// scans) or are ignored; a shape that cannot be made is reported and its line dropped.
#pragma once
#include "CString.h"
#include "CStringArray.h"

class CDesignLibrarySet;
struct DesignReaderState;

class DesignFileReader
{
public:
    DesignFileReader(CDesignLibrarySet& designs, CDesignLibrarySet& pictures, DesignReaderState& state);

    // Reads the file line by line and finishes the design library's categories; FALSE when the file
    // cannot be opened or read (what was read stays, the finishing step is skipped).
    BOOL ReadDesignFile(const CString& path);
    void ParseDesignLine(const CString& line);

    // The hub's splitter (WM_HUB_SPLIT_TEXT): blanks delimit, pieces trimmed.
    static void SplitTokens(const CString& text, CStringArray& tokens);

private:
    bool ReadCategoryLine(const CString& line, const CString& upper);
    bool ReadGroupLine(const CString& line, const CString& upper);
    void ReadComplexLine(const CString& value);
    void ReadSwitchLine(const CString& line, const CString& value);
    void ReadNameLine(const CString& value);
    bool ReadIdentifierLine(const CString& upper, const CString& value);
    bool ReadAttributeLine(const CString& line, const CString& upper, const CString& value);
    void ReadKnobAndSizeLine(const CString& upper, const CString& value);
    void ReadLayerLine(const CString& value, bool on);
    void ReadBoxLine(const CString& text, bool margins);
    void ReadEllipseLine(const CString& text, bool margins);
    void ReadPolygonLine(const CString& text);
    void ReadLineLine(const CString& text);
    void ReadFanLine(const CString& text);
    void ReadActiveAreaLine(const CString& value);

    CDesignLibrarySet& m_designs;
    CDesignLibrarySet& m_pictures;
    DesignReaderState& m_state;
};
