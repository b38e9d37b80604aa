// The representation manager's lock bytes of a design's shapes (WM_REP_GET_DESIGN_COLOR_SETS) applied
// to a view page's colour and pattern controls: per shape up to three pairs of a control and its
// label, enabled while its byte is 0 and disabled for any other; a byte of -1 (no lock given), or a
// shape that the design lacks, leaves its controls as they are.
#pragma once
#include <windows.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

class CWnd;
class PartsRecord;

class DesignShapeLocks
{
public:
    struct Shape
    {
        const char* name;
        int pairs[3][2]; // a zero control: no pair for that byte
    };

    static void Apply(CWnd& page, PartsRecord& record, std::initializer_list<Shape> shapes);
    static void Apply(CWnd& page, PartsRecord& record, const std::vector<Shape>& shapes);
    // Every lock list the representation manager gives for the record's design, by its name; none when
    // it does not answer.
    static std::map<std::string, std::vector<int8_t>> Lists(PartsRecord& record);
};
