// The components the serializer's classes ask, as recording windows in their slots: the hub's text
// checks and splits, the string resources (every text "T<number>", a text read back under another number
// that of the number it is written under, message texts "M<number>", report texts those of the current
// resource library), the project database's colours and format version, the font manager (a font
// number is 10 x the first font value + the second) and the project manager's project name ("Plant"),
// screen sizes, settings and conversion scale.
#pragma once
#include <windows.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "CString.h"
#include "RecordingWindow.h"
#include "SlotTableProcess.h"

class ServiceDoubles
{
public:
    ServiceDoubles();

    // The text of a user-interface number as the string-resource double answers it.
    static CString UiText(UINT textId);
    static CString MessageText(UINT textId);
    // The number whose text a text read back under another number answers (itself for the others).
    static UINT ReadBackAs(UINT textId);

    SlotTableProcess m_process;
    RecordingWindow m_hub;
    RecordingWindow m_strings;
    RecordingWindow m_database;
    RecordingWindow m_fonts;
    RecordingWindow m_projects;
    // Colour numbers and their texts ("001" ...), and screen sizes by screen key.
    std::map<int, CString> m_colourTexts;
    std::map<UINT, POINT> m_screenSizes;
    // Font numbers by type byte, and the type byte of each font number.
    std::map<int, int> m_fontOfType;
    std::map<int, int> m_typeOfFont;
    // The code the description of a font number gives (a font not listed describes the code 0).
    std::map<int, uint8_t> m_codeOfFont;
    // The font type of each request for a font number's values (1043), in order.
    std::vector<uint8_t> m_fontTypesAsked;
    // The system-font kind the font manager names; -1: it does not answer.
    int m_systemFontKind = -1;
    // The project's model-conversion mode (1: none), the factor a conversion scales pairs by, and the
    // project's model code.
    uint32_t m_conversionScaleMode = 1;
    int32_t m_modelCode = -1;
    // The project's range address mode (1: a bar graph's range from addresses takes all three).
    uint32_t m_rangeAddressMode = 0;
    int32_t m_conversionFactor = 2;
    // The project's station option (0: key texts store no station value).
    int32_t m_stationOption = 10;
    // The project's kind value (47: an older panel model with a model code outside the current ones)
    // and the option that gives the multi lamp's lead text the font manager's current font.
    uint32_t m_operationCode = 24;
    int32_t m_lampFontOption = 0;
    // The numeric input's switches: 1 keeps its size out of a conversion's scale, 1 locks its
    // no-address option.
    int32_t m_keepPartSizes = 1;
    int32_t m_noAddressLocked = 0;
    // The project manager's alarm bit table: cell (word x 16 + bit) to its two flags, the others 0.
    std::map<uint32_t, std::pair<uint32_t, uint32_t>> m_alarmBitFlags;
    // The cells of the alarm bit table last asked for.
    int m_alarmTableCellsAsked = 0;
    // The format version the project database answers.
    float m_formatVersion = 4.7f;
    // Answers a test adds to the project database's and the project manager's: true when the request
    // was answered, with its answer.
    using MoreAnswers = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& answer)>;
    MoreAnswers m_moreDatabaseAnswers;
    MoreAnswers m_moreProjectAnswers;
    // For a screen taken over: the project folder and the screen template folder (each answered once
    // set, with the screen files' extension "scr" and the kind prefixes "B", "P" and "L").
    CString m_projectFolder;
    CString m_templateFolder;
};
