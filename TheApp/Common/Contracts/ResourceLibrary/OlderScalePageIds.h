/* Resource numbers of the older series' Scale page (the bar graph's, trend chart's and meter's) in the
   older resource library ("<Series>\LexiroEn.dll"), under the Seva template's number 7993: the
   controls whose numbers the Seva page gives other roles. The scales' own controls keep their Seva
   names (SevaScalePageIds.h), the titles those of the graph label page (SevaDisplayPageIds.h). Read by
   windres and by the dialog library. */
#pragma once

/* the first scale's extra option and values */
#define IDC_OSCALE1_OPTION 5013
#define IDC_OSCALE1_VALUES_CAPTION 5049
#define IDC_OSCALE1_VALUES 5014
#define IDC_OSCALE1_POSITION_CAPTION 5056
#define IDC_OSCALE1_POSITION 5022
#define IDC_OSCALE1_FORMAT_CAPTION 5057
#define IDC_OSCALE1_FORMAT 5023
#define IDC_OSCALE1_VALUE_COLOUR_CAPTION 5061
#define IDC_OSCALE1_VALUE_COLOUR 5015

/* the second scale's extra option and values */
#define IDC_OSCALE2_OPTION 5028
#define IDC_OSCALE2_VALUES_CAPTION 5052
#define IDC_OSCALE2_VALUES 5029
#define IDC_OSCALE2_POSITION_CAPTION 5066
#define IDC_OSCALE2_POSITION 5030
#define IDC_OSCALE2_FORMAT_CAPTION 5067
#define IDC_OSCALE2_FORMAT 5031
#define IDC_OSCALE2_VALUE_COLOUR_CAPTION 5070
#define IDC_OSCALE2_VALUE_COLOUR 5032
