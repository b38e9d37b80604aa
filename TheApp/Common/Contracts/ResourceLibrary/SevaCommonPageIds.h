/* Resource numbers of the Seva dialog library's common part pages in the resource library
   ("Seva\LexiroEn.dll"): the templates and their controls. Read by windres and by the dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_OPTIONS_PAGE 5010
#define IDD_SEVA_VIEW_PAGE 7967
#define IDD_SEVA_REGISTERED_TEXT_PAGE 217

/* the options page: the two user groups, the timed option and the input option */
#define IDC_OPTIONS_FIRST_GROUP 5140
#define IDC_OPTIONS_FIRST_GROUP_EDIT 5141
#define IDC_OPTIONS_SECOND_GROUP 5137
#define IDC_OPTIONS_SECOND_GROUP_EDIT 5138
#define IDC_OPTIONS_GROUPS_LABEL 5142
#define IDC_OPTIONS_FIRST_GROUP_LABEL 5136
#define IDC_OPTIONS_SECOND_GROUP_LABEL 5139
#define IDC_OPTIONS_TIMED 5096
#define IDC_OPTIONS_TIMED_VALUE 5098
#define IDC_OPTIONS_TIMED_SPIN 5097
#define IDC_OPTIONS_TIMED_LABEL 5103
#define IDC_OPTIONS_INPUT 5122

/* the view page: the view kind, the choose button, the position and size */
#define IDC_VIEW_KIND_FRAME 1002
#define IDC_VIEW_KIND_DESIGN 1078
#define IDC_VIEW_KIND_PICTURES 1079
#define IDC_VIEW_KIND_NONE 1081
#define IDC_VIEW_CHOOSE 1080
#define IDC_VIEW_X 5017
#define IDC_VIEW_X_SPIN 5018
#define IDC_VIEW_Y 5020
#define IDC_VIEW_Y_SPIN 5021
#define IDC_VIEW_WIDTH 5023
#define IDC_VIEW_WIDTH_SPIN 5024
#define IDC_VIEW_HEIGHT 5026
#define IDC_VIEW_HEIGHT_SPIN 5027
/* the view page's appearance: the state radios, the preview, the OFF and ON groups, the plate, knob
   and third colours, the check boxes of buttons and lamps, the bar value; its key tables */
#define IDC_VIEW_STATE_FRAME 1094
#define IDC_VIEW_STATE_OFF 8000
#define IDC_VIEW_STATE_ON 1004
#define IDC_VIEW_PREVIEW 1129
#define IDC_VIEW_OFF_CAPTION 9927
#define IDC_VIEW_OFF_COLOUR1 1074
#define IDC_VIEW_OFF_COLOUR1_LABEL 1063
#define IDC_VIEW_OFF_COLOUR2 1075
#define IDC_VIEW_OFF_COLOUR2_LABEL 1064
#define IDC_VIEW_OFF_PATTERN 1076
#define IDC_VIEW_OFF_PATTERN_LABEL 1065
#define IDC_VIEW_ON_CAPTION 9931
#define IDC_VIEW_ON_COLOUR1 9933
#define IDC_VIEW_ON_COLOUR1_LABEL 9932
#define IDC_VIEW_ON_COLOUR2 9935
#define IDC_VIEW_ON_COLOUR2_LABEL 9934
#define IDC_VIEW_ON_PATTERN 9937
#define IDC_VIEW_ON_PATTERN_LABEL 9936
#define IDC_VIEW_PLATE 1077
#define IDC_VIEW_PLATE_LABEL 9938
#define IDC_VIEW_KNOB 9941
#define IDC_VIEW_KNOB_LABEL 9940
#define IDC_VIEW_THIRD 9943
#define IDC_VIEW_THIRD_LABEL 9942
#define IDC_VIEW_BUTTON_OPTION 5095
#define IDC_VIEW_LAMP_OPTION 5096
#define IDC_VIEW_NO_OFF_DISPLAY 5119
#define IDC_VIEW_BAR_LABEL 5129
#define IDC_VIEW_BAR_VALUE 5029
#define IDC_VIEW_BAR_SPIN 5030
#define IDR_SEVA_VIEW_PAGE_KEYS 214
#define IDR_SEVA_METER_VIEW_PAGE_KEYS 237
/* the registered-text page: the ON and OFF texts, typed or by message number */
#define IDC_REGTEXT_SEPARATE_OFF 1148
#define IDC_REGTEXT_MESSAGE_SOURCE 5128
#define IDC_REGTEXT_ON_TEXT 2650
#define IDC_REGTEXT_OFF_TEXT 2646
#define IDC_REGTEXT_ON_CONVERT 2651
#define IDC_REGTEXT_OFF_CONVERT 2647
#define IDC_REGTEXT_ON_NUMBER 5131
#define IDC_REGTEXT_OFF_NUMBER 5133
#define IDC_REGTEXT_ON_CAPTION 2649
#define IDC_REGTEXT_OFF_CAPTION 2648
