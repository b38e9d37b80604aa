// The text numbers of the object CSV sheets of format 4.70: the label texts (user-interface texts of
// the string resources) that stand before every value, and the message texts of the import errors.
#pragma once
#include <windows.h>

// Labels.
constexpr UINT TXT_CSV_LABEL_FIGURE_KIND = 20041;
constexpr UINT TXT_CSV_LABEL_FIGURE_KIND_AGAIN = 20059;
constexpr UINT TXT_CSV_LABEL_LINE_WIDTH = 20097;
constexpr UINT TXT_CSV_LABEL_LINE_STYLE = 20098;
constexpr UINT TXT_CSV_LABEL_COLOUR_20099 = 20099;
constexpr UINT TXT_CSV_LABEL_POSITION = 20100;
constexpr UINT TXT_CSV_LABEL_SIZE = 20101;
constexpr UINT TXT_CSV_LABEL_COLOUR_20136 = 20136;
constexpr UINT TXT_CSV_LABEL_FIGURE_COLOUR = 20102;
constexpr UINT TXT_CSV_LABEL_FIGURE_SECOND_COLOUR = 20103;
constexpr UINT TXT_CSV_LABEL_FIGURE_PATTERN = 20105;
constexpr UINT TXT_CSV_LABEL_FONT_FACE = 20283;
constexpr UINT TXT_CSV_LABEL_CHARSET = 20284;
// The colour text that is looked up as it stands, however short.
constexpr UINT TXT_CSV_COLOUR_UNPADDED = 465;

// Import errors.
constexpr int ERR_CSV_UNREADABLE = 25010;
constexpr int ERR_CSV_ROW_NUMBER = 25011;
constexpr int ERR_CSV_LABEL = 25012;
constexpr int ERR_CSV_EXTRA_DATA = 25018;
constexpr int ERR_CSV_COLOUR = 25023;
constexpr int ERR_CSV_POSITION = 25024;
constexpr int ERR_CSV_FIGURE_KIND = 25029;
constexpr int ERR_CSV_FIGURE_KIND_AGAIN = 25030;
constexpr int ERR_CSV_LINE_WIDTH = 25031;
constexpr int ERR_CSV_LINE_STYLE = 25032;
constexpr int ERR_CSV_PATTERN = 25033;
constexpr int ERR_CSV_NUMBER_RANGE = 25044;
constexpr int ERR_CSV_TEXT_LENGTH = 25046;

// Limits of the common readers.
constexpr uint32_t kCsvNumberMinimum = 1;
constexpr uint32_t kCsvNumberMaximum = 32000;
constexpr int kCsvTextMaximum = 3750;
constexpr int kFaceNameMaximum = 31;
