/* Resource numbers of the older series' editor pictures in their resource library ("<Series>\LexiroEn.dll"
   of Tavo, Lobi, Mivo, Cimo and Brax), which holds everything of the shared library besides
   (SevaResourceIds.h, LexiroIds.h). Read by windres and by the series' tables. */
#pragma once

/* the small icons of the screen frames: base screen, popup screen and a new library screen of Lobi,
   Mivo, Cimo and Brax; of Tavo the base and popup screen (its library screen's is the shared 5039) */
#define IDI_OLDER_BASE_SCREEN_FRAME 5034
#define IDI_OLDER_POPUP_SCREEN_FRAME 5035
#define IDI_OLDER_LIBRARY_SCREEN_FRAME 5036
#define IDI_TAVO_BASE_SCREEN_FRAME 5037
#define IDI_TAVO_POPUP_SCREEN_FRAME 5038
#define IDI_TAVO_LIBRARY_SCREEN_FRAME 5039
/* the Tavo tool box's graphs page of a portrait panel: the trend chart, pie chart and meter images */
#define IDB_TAVO_TOOLBOX_PORTRAIT_GRAPHS 5034
/* the project tree's menu of the editors' nodes (menu kind 113): Tavo's and the other four cores' */
#define IDR_TAVO_TREE_EDITOR_MENU 5032
#define IDR_OLDER_TREE_EDITOR_MENU 5033
