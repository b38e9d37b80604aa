// What the database knows of the station values of the host types with a station network: which of
// the four values a host type has, each value's kind, number base, default text and choices (or, for
// a number, its bounds), and whether each station has a controller tag file. Each answer is 1 with the
// value filled, 0 with nothing filled for an unknown host type, a value number outside 1 to 4 or a
// null pointer.
#pragma once
#include <windows.h>

#include <cstdint>

#include "CString.h"

class CDWordArray;
class CStringArray;
class ProjectSettings;

class HostStationTable
{
public:
    static LRESULT GetKinds(const CString* hostType, CDWordArray* kinds);
    static LRESULT FillValues(const CString* hostType, ProjectSettings* record);
    // The list arrives holding the host type first; it is replaced by the names.
    static LRESULT GetNames(CStringArray* names, const char* valueNumber);
    static LRESULT GetChoiceValues(const CString* hostType, CDWordArray* values);
    static LRESULT GetBounds(CStringArray* names, const char* valueNumber);
    static LRESULT UsesTagFile(const CString* hostType, int32_t* answer);
    // In: the value number in the first byte; out: that byte its number base. 0 for a host type
    // without station values.
    static LRESULT GetRadix(const CString* hostType, uint32_t* valueNumber);
    // In: the value number in decimal; out: the value's default text.
    static LRESULT GetDefaultText(const CString* hostType, CString* text);
};
