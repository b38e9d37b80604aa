/* Resource numbers of the Seva dialog library's trigger-condition page and its condition editor in the
   resource library ("Seva\LexiroEn.dll"): the templates and their controls. Read by windres and by the
   dialog library. */
#pragma once

/* templates */
#define IDD_SEVA_TRIGGER_CONDITION_PAGE 7972
#define IDD_SEVA_CONDITION_EDITOR 7973

/* the trigger-condition page: the first condition */
#define IDC_TRIG_FIRST_KIND 1000
#define IDC_TRIG_FIRST_TYPE 1001
#define IDC_TRIG_FIRST_KIND_CAPTION 1002
#define IDC_TRIG_FIRST_TYPE_CAPTION 1003
#define IDC_TRIG_FIRST_TEXT_CAPTION 1004
#define IDC_TRIG_FIRST_CONDITION 1005
#define IDC_TRIG_FIRST_BROWSE 1006
#define IDC_TRIG_FIRST_NOTE 1007
#define IDC_TRIG_FIRST_NOTE_CAPTION 1008
#define IDC_TRIG_FIRST_SPIN 5061
/* the second condition */
#define IDC_TRIG_SECOND_GROUP 1009
#define IDC_TRIG_SECOND_KIND 1010
#define IDC_TRIG_SECOND_KIND_CAPTION 1011
#define IDC_TRIG_SECOND_TYPE 1012
#define IDC_TRIG_SECOND_TEXT_CAPTION 1013
#define IDC_TRIG_SECOND_CONDITION 1014
#define IDC_TRIG_SECOND_BROWSE 1015
#define IDC_TRIG_SECOND_NOTE_CAPTION 1016
#define IDC_TRIG_SECOND_NOTE 1017
#define IDC_TRIG_SECOND_SPIN 5062
/* the captions and frames hidden with the groups */
#define IDC_TRIG_SECOND_TYPE_CAPTION 5107
#define IDC_TRIG_SECOND_OPTION_A 5108
#define IDC_TRIG_SECOND_OPTION_B 5109
#define IDC_TRIG_GROUP_CAPTION 5328
#define IDC_TRIG_FIRST_FRAME 5329
#define IDC_TRIG_SECOND_CAPTION 5330
#define IDC_TRIG_SECOND_FRAME 5331

/* the condition editor: per operand row the constant and device radios, the text, its spin, the
   browse button and the option check box; the operator combos after rows 1 to 4 */
#define IDC_COND_CONSTANT_1 1008
#define IDC_COND_DEVICE_1 1009
#define IDC_COND_TEXT_1 1016
#define IDC_COND_SPIN_1 1017
#define IDC_COND_BROWSE_1 1018
#define IDC_COND_OPERATOR_1 1019
#define IDC_COND_CONSTANT_2 1011
#define IDC_COND_DEVICE_2 1012
#define IDC_COND_TEXT_2 1020
#define IDC_COND_SPIN_2 1021
#define IDC_COND_BROWSE_2 1022
#define IDC_COND_OPERATOR_2 1023
#define IDC_COND_CONSTANT_3 1014
#define IDC_COND_DEVICE_3 1015
#define IDC_COND_TEXT_3 1024
#define IDC_COND_SPIN_3 1025
#define IDC_COND_BROWSE_3 1026
#define IDC_COND_OPERATOR_3 1027
#define IDC_COND_CONSTANT_4 1029
#define IDC_COND_DEVICE_4 1030
#define IDC_COND_TEXT_4 1031
#define IDC_COND_SPIN_4 1032
#define IDC_COND_BROWSE_4 1033
#define IDC_COND_OPERATOR_4 1034
#define IDC_COND_CONSTANT_5 1036
#define IDC_COND_DEVICE_5 1037
#define IDC_COND_TEXT_5 1038
#define IDC_COND_SPIN_5 1039
#define IDC_COND_BROWSE_5 1040
#define IDC_COND_OPTION_1 5005
#define IDC_COND_OPTION_2 5006
#define IDC_COND_OPTION_3 5007
#define IDC_COND_OPTION_4 5008
#define IDC_COND_OPTION_5 5009
