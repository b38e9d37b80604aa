// The message texts of the warnings the project manager shows before it stores a screen, each
// formatted with the screen's label first (the two display counts with the count and the limit only).
// A warning asks OK or Cancel, so each needs its words: the string resources hold one for every number.
#pragma once

// clang-format off
#define VQ_SCREEN_WARNING_TEXTS(X) \
    X(TXT_MSG_WARN_OUT_OF_SCREEN, 5014)       /* "%s" */ \
    X(TXT_MSG_WARN_READ_WRITE_WORDS, 5016)    /* "%s %d %d %d %d": read words and limit, written words and limit */ \
    X(TXT_MSG_WARN_PARTS, 5021)               /* "%s %d %d": the count and the limit */ \
    X(TXT_MSG_WARN_ALARM_DISPLAYS, 5022)      /* "%s" */ \
    X(TXT_MSG_WARN_INPUT_ENTRIES, 5044)       /* "%s" */ \
    X(TXT_MSG_WARN_PART_MARKS, 5045)          /* "%s %d %d" */ \
    X(TXT_MSG_WARN_POLYGON_POINTS, 5046)      /* "%s %d %d" */ \
    X(TXT_MSG_WARN_NUMBER_DISPLAYS, 5047)     /* "%d %d" */ \
    X(TXT_MSG_WARN_INPUTS, 5048)              /* "%d %d" */ \
    X(TXT_MSG_WARN_SCRIPT_USES, 5136)         /* "%s" */ \
    X(TXT_MSG_WARN_VIDEO_DISPLAYS, 25071)     /* "%s" */ \
    X(TXT_MSG_WARN_LINKED_VIDEO_DISPLAYS, 25073) /* "%s" */
// clang-format on

#define VQ_SCREEN_WARNING_TEXT_ENUM(name, number) name = number,
enum ScreenWarningText
{
    VQ_SCREEN_WARNING_TEXTS(VQ_SCREEN_WARNING_TEXT_ENUM)
};
#undef VQ_SCREEN_WARNING_TEXT_ENUM
