/* Resource numbers of the Seva editor's windows in the resource library ("Seva\LexiroEn.dll", the same
   binary as "PLUGINS\LexiroEn.dll"): the screen frames' icons, the preview's icon, the popup title
   bar's bitmaps and the editing view's cursors. Read by windres and by the core. The model-independent
   dialogs' numbers are in LexiroIds.h; both sets share one binary, so they are kept in two headers. */
#pragma once

/* the structure diagram: the trees' small images (base, popup, alarm list, alarm log and video display
   groups), the current screen's large images (base, popup), the frame's tool bar (bitmap and button
   table, one button per option box) and the overlay icons of one to five stacked screens */
#define IDB_SEVA_DIAGRAM_SMALL 5033
#define IDB_SEVA_DIAGRAM_LARGE 5034
#define IDR_SEVA_DIAGRAM_TOOLBAR 153
#define IDI_SEVA_DIAGRAM_OVERLAYS_1 135
#define IDI_SEVA_DIAGRAM_OVERLAYS_2 143
#define IDI_SEVA_DIAGRAM_OVERLAYS_3 147
#define IDI_SEVA_DIAGRAM_OVERLAYS_4 145
#define IDI_SEVA_DIAGRAM_OVERLAYS_5 148

/* icons */
#define IDI_SEVA_SCREEN_FRAME 5039 /* the small icon of every screen frame */
#define IDI_SEVA_KIND_FRAME 5040   /* the small icon the kind frames replace it with */
#define IDI_SEVA_LIBRARY_FRAME 5041 /* the small icon of the frame of a new library screen */
#define IDI_SEVA_PREVIEW 208       /* the preview window's big icon */
/* the preview's option button while its option is off and on */
#define IDI_SEVA_PREVIEW_OPTION_OFF 211
#define IDI_SEVA_PREVIEW_OPTION_ON 212

/* bitmaps of the popup title bar, stretched to 20 x 20 */
#define IDB_SEVA_TITLE_RIGHT_ICON 209
#define IDB_SEVA_TITLE_LEFT_ICON 210

/* the editing view's cursors, by the cursor type that selects each */
#define IDC_SEVA_CURSOR_TYPE0 150 /* the idle pointer */
#define IDC_SEVA_CURSOR_TYPE1 133
#define IDC_SEVA_CURSOR_TYPE2 317 /* an object picked */
#define IDC_SEVA_CURSOR_TYPE3 318 /* objects being moved */
#define IDC_SEVA_CURSOR_TYPE4 143
#define IDC_SEVA_CURSOR_TYPE5 287 /* placing with the picture tool */
#define IDC_SEVA_CURSOR_TYPE6 147
#define IDC_SEVA_CURSOR_TYPE7 148 /* placing with any other tool */
#define IDC_SEVA_CURSOR_TYPE8 146 /* over a vertex or handle while editing vertices */
#define IDC_SEVA_CURSOR_TYPE9 275 /* placing with the text tool */

/* the main frame's image strips (16 x 16 small, 32 x 32 large images side by side) */
#define IDB_SEVA_MAIN_BUTTON 500           /* the application button's picture */
#define IDB_SEVA_VIEW_SMALL 501            /* the view category */
#define IDB_SEVA_PROJECT_LARGE 502         /* the project settings category */
#define IDB_SEVA_BASE_LARGE 503            /* the home category */
#define IDB_SEVA_BASE_SMALL 504
#define IDB_SEVA_COMMUNICATION_LARGE 505   /* the communication category */
#define IDB_SEVA_COMMUNICATION_SMALL 506
#define IDB_SEVA_VIEW_LARGE 507
#define IDB_SEVA_MAIN_SMALL 508            /* the application menu's category */
#define IDB_SEVA_MAIN_LARGE 509            /* also the hidden commands' large images */
#define IDB_SEVA_STATUS_BAR 510            /* the status bar's buttons */
#define IDB_SEVA_APPLICATION_MENU 511      /* the tab row's help button and the hidden buttons' icons */
#define IDB_SEVA_GALLERY_LINES 512         /* the figure gallery's groups, 20 x 20 images */
#define IDB_SEVA_GALLERY_SHAPES 513
#define IDB_SEVA_GALLERY_PAINT 514
#define IDB_SEVA_BASE_CATEGORY 515         /* the home category's own list */
#define IDB_SEVA_LAYOUT_SMALL 2022         /* the layout category */
#define IDB_SEVA_LAYOUT_LARGE 2044
#define IDB_SEVA_HIDDEN_COMMANDS 2035      /* the hidden commands category */
#define IDB_SEVA_PROJECT_SMALL 5040        /* a bitmap; the icon of the same number is IDI_SEVA_KIND_FRAME */
/* the online control bar's buttons, 15 images masked by RGB(192, 192, 192) */
#define IDB_SEVA_ONLINE_TOOLBAR 5007

/* the tool box's pages, one 16-pixel image per tool in the page's order */
#define IDB_SEVA_TOOLBOX_FIGURES 2024
#define IDB_SEVA_TOOLBOX_SWITCHES 2025
#define IDB_SEVA_TOOLBOX_GRAPHS 2026
#define IDB_SEVA_TOOLBOX_COMMANDS 2027
#define IDB_SEVA_TOOLBOX_DATA_DISPLAYS 2028
#define IDB_SEVA_TOOLBOX_LAMPS 2029
#define IDB_SEVA_TOOLBOX_SELECT 2030
#define IDB_SEVA_TOOLBOX_VIDEO_DATA_DISPLAYS 2045 /* the data displays of the model with a video display */

/* the editing view's context menus (their first pop-up is shown) */
#define IDR_SEVA_SCREEN_MENU 291       /* nothing selected */
#define IDR_SEVA_PARTS_MENU 292        /* the selection holds parts */
#define IDR_SEVA_FIGURES_MENU 293      /* the selection holds only figures */
#define IDR_SEVA_VIDEO_SCREEN_MENU 5059 /* nothing selected, on the model with a video display */

/* the screen editing views' accelerators (the preview loads them too): the edit commands' keys (Ctrl+Z undo, Ctrl+Y redo, Ctrl+X,
   Ctrl+C and Ctrl+V the clipboard, Ctrl+D duplicate, Ctrl+A select all, Ctrl+G group, Ctrl+U ungroup,
   Delete) */
#define IDR_SEVA_SCREEN_VIEW_ACCELERATORS 5005

/* the project tree and the compare tree: their state icons (the tree's share the ribbon layout
   category's bitmap), their context menus by node kind (the first pop-up is shown) and their keys */
#define IDB_SEVA_PROJECT_TREE_ICONS 2022
#define IDB_SEVA_COMPARE_TREE_ICONS 5058
#define IDR_SEVA_TREE_PROJECT_MENU 5005  /* the project node */
#define IDR_SEVA_TREE_FOLDER_MENU 5006   /* the two screen folders */
#define IDR_SEVA_TREE_SCREEN_MENU 5007   /* a screen (the screen list and the structure diagram show it too) */
#define IDR_SEVA_TREE_SETTINGS_MENU 5008 /* the settings nodes */
#define IDR_SEVA_TREE_EDITOR_MENU 5036   /* pictures, messages, scripts and the slot-30 node */
#define IDR_SEVA_TREE_TAG_MENU 5058      /* the tag browser node */
#define IDR_SEVA_TREE_ACCELERATORS 5016
/* the parts palette's form: the part kind and library combos, the thumbnail list and the two state
   buttons */
#define IDD_SEVA_PART_REPRESENTATION 2016
#define IDC_SEVA_PART_KIND_COMBO 2038
#define IDC_SEVA_PART_LIBRARY_COMBO 2039
#define IDC_SEVA_PART_THUMBNAILS 2042
#define IDC_SEVA_PART_STATE_SECOND 5122
#define IDC_SEVA_PART_STATE_FIRST 5123
/* the register and screen monitors' dialogs */
#define IDD_SEVA_REGISTER_MONITOR 2008
#define IDD_SEVA_SCREEN_MONITOR 8003
/* controls of the register monitor (2022 its list) and the screen monitor (5061 its list) */
#define IDC_REGISTER_MONITOR_LIST 2022
#define IDC_REGISTER_MONITOR_EXPORT 5061
#define IDC_REGISTER_MONITOR_SAVE_LIST 5107
#define IDC_REGISTER_MONITOR_SAVED_LISTS 5110
#define IDC_REGISTER_MONITOR_CLEAR 5104
#define IDC_REGISTER_MONITOR_ADD_SCRIPTS 5105
#define IDC_REGISTER_MONITOR_ADD_BROWSER 5106
#define IDC_REGISTER_MONITOR_ADD_DEVICE_LIST 5060
#define IDC_SCREEN_MONITOR_LIST 5061

/* the online monitors: the word-block and host-communication monitor dialogs, the host stations'
   icons (included, excluded), the value column's header button (menu and its two pictures) */
#define IDD_SEVA_WORD_BLOCK_MONITOR 2007
#define IDD_SEVA_HOST_MONITOR 8019
#define IDI_SEVA_STATION_INCLUDED 5007
#define IDI_SEVA_STATION_EXCLUDED 5008
#define IDR_SEVA_MONITOR_COLUMN_MENU 130
#define IDB_SEVA_MONITOR_COLUMN_BUTTON 129
#define IDB_SEVA_MONITOR_COLUMN_BUTTON_PRESSED 5008 /* a bitmap; the icon of the same number is a station's */

/* the classic docking bars: the caption buttons' image strip, the sizing cursors (across a right
   edge, across a bottom edge) and the tab strip's keys */
#define IDB_SEVA_CAPTION_BUTTONS 5003
#define IDC_SEVA_SIZE_WIDTH 30980
#define IDC_SEVA_SIZE_HEIGHT 30981
#define IDR_SEVA_TAB_KEYS 5017
/* the object list pane's form (its controls are the view's: 1000 the list, 1001 and 1002 the move
   buttons, 57671 help, 2000 the group box, 2001 and 2002 the figure and part check boxes), its
   context menu, and the controller protocol name and the key prefix of device-address drops */
#define IDD_SEVA_OBJECT_LIST 130
#define IDR_SEVA_OBJECT_LIST_MENU 5004
// The prompts of the commands the quick-access toolbar may show by their images alone: the status
// text, a line break, the tip. Numbered as their commands are.
#define IDS_SEVA_PROMPT_UNDO 25401
#define IDS_SEVA_PROMPT_REDO 25415
#define IDS_SEVA_PROMPT_SCREEN_PROPERTIES 25408
/* the prompts and tips of the ribbon's buttons shown by their image alone, under their command ids */
#define IDS_SEVA_TIP_PANE_PROJECT_TREE 32878
#define IDS_SEVA_TIP_PANE_SCREEN_LIST 35150
#define IDS_SEVA_TIP_PANE_OBJECT_TEXTS 32889
#define IDS_SEVA_TIP_PANE_PARTS 32969
#define IDS_SEVA_TIP_TAG_BROWSER 35085
#define IDS_SEVA_TIP_STRUCTURE_DIAGRAM 33028
#define IDS_SEVA_TIP_PANE_PROJECT_COMPARE 33042
#define IDS_SEVA_TIP_PICTURES 25410
#define IDS_SEVA_TIP_MESSAGES 25412
#define IDS_SEVA_TIP_SCRIPTS 32875
#define IDS_SEVA_TIP_PROTOCOLS 32964
#define IDS_SEVA_TIP_RESET_STATES 32952
#define IDS_SEVA_TIP_OFF_ON_STATE 35102
#define IDS_SEVA_TIP_PREVIOUS_STATE 32951
#define IDS_SEVA_TIP_NEXT_STATE 35105
#define IDS_SEVA_TIP_STATE_NUMBER 35104
#define IDS_SEVA_TIP_LINE_TYPE_1 25645
#define IDS_SEVA_TIP_LINE_TYPE_2 25681
#define IDS_SEVA_TIP_LINE_TYPE_3 25647
#define IDS_SEVA_TIP_LINE_TYPE_5 25682
#define IDS_SEVA_TIP_LINE_WIDTH_0 25650
#define IDS_SEVA_TIP_LINE_WIDTH_1 25651
#define IDS_SEVA_TIP_LINE_WIDTH_2 25683
#define IDS_SEVA_TIP_LINE_WIDTH_3 25652
#define IDS_SEVA_TIP_LINE_WIDTH_4 25684
#define IDS_SEVA_TIP_LINE_WIDTH_5 25685
#define IDS_SEVA_TIP_FILL_PATTERN 32772
#define IDS_SEVA_TIP_LINE_COLOUR 32774
#define IDS_SEVA_TIP_FILL_COLOUR 32775
#define IDS_SEVA_TIP_TEXT_EFFECT_1 32824
#define IDS_SEVA_TIP_TEXT_EFFECT_2 32820
#define IDS_SEVA_TIP_TEXT_EFFECT_3 32821
#define IDS_SEVA_TIP_TEXT_COLOUR_14 25660
#define IDS_SEVA_TIP_TEXT_COLOUR_15 32833
#define IDS_SEVA_TIP_TEXT_COLOUR_16 32834
#define IDS_SEVA_TIP_BRING_TO_FRONT 25701
#define IDS_SEVA_TIP_SEND_TO_BACK 25702
#define IDS_SEVA_TIP_GROUP 25406
#define IDS_SEVA_TIP_UNGROUP 25407
#define IDS_SEVA_TIP_ROTATE_RIGHT 25722
#define IDS_SEVA_TIP_ROTATE_LEFT 25721
#define IDS_SEVA_TIP_FLIP_VERTICAL 25725
#define IDS_SEVA_TIP_FLIP_HORIZONTAL 25724
#define IDS_SEVA_TIP_ALIGN_LEFT 25707
#define IDS_SEVA_TIP_ALIGN_CENTER 25713
#define IDS_SEVA_TIP_ALIGN_RIGHT 25708
#define IDS_SEVA_TIP_ALIGN_TOP 25709
#define IDS_SEVA_TIP_ALIGN_MIDDLE 25712
#define IDS_SEVA_TIP_ALIGN_BOTTOM 25710
#define IDS_SEVA_TIP_DISTRIBUTE_H 25715
#define IDS_SEVA_TIP_DISTRIBUTE_V 25716
#define IDS_SEVA_TIP_SAME_WIDTH 25719
#define IDS_SEVA_TIP_SAME_HEIGHT 25718
#define IDS_SEVA_TIP_SELECTION_WIDTH 59397
#define IDS_SEVA_TIP_SELECTION_HEIGHT 59398
#define IDS_SEVA_TIP_INCREMENT_ADDRESS 32944
#define IDS_SEVA_TIP_ONLINE_FIRST_SCREEN 32892
#define IDS_SEVA_TIP_ONLINE_PREVIOUS_SCREEN 32893
#define IDS_SEVA_TIP_ONLINE_NEXT_SCREEN 32894
#define IDS_SEVA_TIP_ONLINE_LAST_SCREEN 32895
#define IDS_SEVA_TIP_ONLINE_SCREEN_NUMBER 32896
#define IDS_SEVA_TIP_ONLINE_BACK 32897
#define IDS_SEVA_TIP_ONLINE_FORWARD 32901
// The prompts and tips of the online control bar's buttons and its screen-number box.
#define IDS_SEVA_PROMPT_ONLINE_START_STOP 32929
#define IDS_SEVA_PROMPT_ONLINE_PAUSE 32930
#define IDS_SEVA_PROMPT_ONLINE_FIRST_SCREEN 32931
#define IDS_SEVA_PROMPT_ONLINE_PREVIOUS_SCREEN 32932
#define IDS_SEVA_PROMPT_ONLINE_NEXT_SCREEN 32934
#define IDS_SEVA_PROMPT_ONLINE_LAST_SCREEN 32935
#define IDS_SEVA_PROMPT_ONLINE_BACK 32936
#define IDS_SEVA_PROMPT_ONLINE_FORWARD 32937
#define IDS_SEVA_PROMPT_ONLINE_SCREEN_MONITOR 32938
#define IDS_SEVA_PROMPT_ONLINE_REGISTER_MONITOR 32939
#define IDS_SEVA_PROMPT_ONLINE_WORD_BLOCK_MONITOR 32940
#define IDS_SEVA_PROMPT_ONLINE_SCREEN_NUMBER 32941
#define IDS_SEVA_PROMPT_ONLINE_HOST_MONITOR 32942
#define IDS_SEVA_PROMPT_ONLINE_OBJECT_TEXTS 32943
#define IDS_SEVA_PROMPT_ONLINE_RESEND 32960
#define IDS_SEVA_DROP_PREFIX_PROTOCOL 59407
#define IDS_SEVA_DROP_KEY_PREFIX 59408
