// The root of every record of the format-4.70 screen document: the operations the screen documents,
// the object CSV sheets and the multi-function button call on any record, their defaults, and the
// common CSV steps (row number, row end, position and size, colours, numbers, texts and fonts) with
// their checks. The screen kind tells the records of a library screen (2), which store some fields
// in a longer form; the base neither stores nor loads it. The records live on the process heap
// (RecordHeapObject.h).
#pragma once
#include <windows.h>

#include <array>
#include <cstdint>

#include "CArchive.h"
#include "CObject.h"
#include "CString.h"
#include "Records/RecordHeapObject.h"

class CCrossRefRegistry;
class CCsvFile;
class FigureRecord;
class ObjectListsRecord;
class ScreenObjectRecord;
struct FormatProfile;
struct SerializerSeries;

class CFileRecord : public CObject, public RecordHeapObject
{
public:
    // construction
    CFileRecord() = default;
    ~CFileRecord() override = default;

    // attributes
    void SetScreenKind(int32_t screenKind) { m_ScreenKind = screenKind; }
    int32_t GetScreenKind() const { return m_ScreenKind; }
    // The build whose rows the record follows where a format or a series stores a field its own way
    // (an address of kind 2 in the upper word, a picture background): its format's documents tell it;
    // a record made elsewhere follows the current format's profile. The documents tell a record right
    // after making it, before anything is read or filled into it.
    void SetProfile(const FormatProfile& profile)
    {
        m_Profile = &profile;
        TakeProfileDefaults();
    }
    const FormatProfile& Profile() const;
    const SerializerSeries& Series() const;

    // overridables, in the order every record class continues
    virtual void Serialize(CArchive& ar) = 0;
    virtual void AssertValid() const {}
    virtual CFileRecord& Assign(const CFileRecord& other);
    virtual void GetAnchorPair(int32_t pair[2]) const;
    virtual uint32_t GetRecordSize() const = 0;
    virtual void ToEditorObject(ScreenObjectRecord& editorRecord) = 0;
    virtual void FromEditorObject(const ScreenObjectRecord& editorRecord) = 0;
    virtual int32_t GetKindCode() const = 0;
    virtual BOOL AddCrossReferences(int unused, CCrossRefRegistry& registry);
    virtual BOOL ExportCsvGeneral(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row);
    virtual BOOL ExportCsvTexts(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row);
    virtual BOOL ExportCsvDesign(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv, int row);
    virtual BOOL ImportCsvGeneral(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row);
    virtual BOOL ImportCsvTexts(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row);
    virtual BOOL ImportCsvDesign(ScreenObjectRecord* editorRecord, int context, CCsvFile& csv, int row);
    virtual BOOL ExportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv,
                                       int index);
    virtual BOOL ImportCsvSubOperation(ScreenObjectRecord* editorRecord, int unused, CCsvFile& csv,
                                       int index);
    virtual void ToEditorSubOperation(ScreenObjectRecord& editorRecord);
    virtual void CopyCommentFrom(const ScreenObjectRecord& editorRecord);
    virtual void CopyCommentTo(ScreenObjectRecord& editorRecord) const;
    virtual UINT GetKindTextId() const;

    // the common CSV steps: nine writers, then nine readers; each answers 1, or 0 with its error
    virtual BOOL WriteCsvRowNumber(CCsvFile& csv, int row);
    virtual BOOL EndCsvRow(CCsvFile& csv);
    virtual BOOL WriteCsvPosition(const FigureRecord& editorRecord, CCsvFile& csv);
    virtual BOOL WriteCsvColour(CCsvFile& csv, int colourNumber, UINT labelId);
    virtual BOOL WriteCsvColour20099(CCsvFile& csv, int colourNumber);
    virtual BOOL WriteCsvColour20136(CCsvFile& csv, int colourNumber);
    virtual BOOL WriteCsvNumber(CCsvFile& csv, uint32_t value, UINT labelId);
    virtual BOOL WriteCsvText(CCsvFile& csv, LPCSTR text, UINT labelId);
    virtual BOOL WriteCsvFont(CCsvFile& csv, const LOGFONTA& font, BOOL withoutLabels);
    virtual BOOL CheckCsvRowNumber(CCsvFile& csv, int row);
    virtual BOOL EndCsvRowCheck(CCsvFile& csv, int nextColumn, BOOL check);
    virtual BOOL ReadCsvPosition(FigureRecord& editorRecord, int& column, CCsvFile& csv);
    virtual BOOL ReadCsvColour(CCsvFile& csv, int& colourNumber, int& column, UINT labelId);
    virtual BOOL ReadCsvColour20099(CCsvFile& csv, int& colourNumber, int& column);
    virtual BOOL ReadCsvColour20136(CCsvFile& csv, int& colourNumber, int& column);
    virtual BOOL ReadCsvNumber(CCsvFile& csv, uint32_t& value, int& column);
    virtual BOOL ReadCsvText(CCsvFile& csv, CString& text, int& column);
    virtual BOOL IsInsideScreen(const FigureRecord& editorRecord);

    // The reader that matches WriteCsvFont; a face name longer than a LOGFONT holds is cut to 31.
    BOOL ReadCsvFont(CCsvFile& csv, LOGFONTA& font, int& column, BOOL withoutLabels);

    // True when both numbers of the pair (an object's far corner) lie within the screen's width and
    // height of the summary; otherwise the summary counts one more object outside and it answers false.
    static bool CheckTagRefLimits(const std::array<int32_t, 2>& pair, ObjectListsRecord& summary);

protected:
    // A copy follows the profile of its source.
    CFileRecord(const CFileRecord& source) : CObject(), m_Profile(source.m_Profile) {}

    // The label at the column: unreadable and different are reported with their ids.
    BOOL CheckCsvLabel(CCsvFile& csv, int column, UINT labelId);
    // A record whose fresh blocks differ by format or series sets them here once it knows its profile
    // (its constructor cannot: the record is told after it is made).
    virtual void TakeProfileDefaults() {}
    // Whether the record is told a build of format 4.50 on, whose fresh blocks follow the series' row;
    // the older formats' records start from their own defaults.
    bool TakesLaterFreshDefaults() const;

private:
    int32_t m_ScreenKind = -1;
    const FormatProfile* m_Profile = nullptr;
};
