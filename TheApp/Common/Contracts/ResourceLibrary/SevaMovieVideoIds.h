/* Resource numbers of the Seva dialog library's movie and video settings pages in the resource
   library ("Seva\LexiroEn.dll"): the templates and their controls. Read by windres and the library. */
#pragma once

#define IDD_SEVA_MOVIE_VIDEO_PAGE 5059

/* the video page */
#define IDC_MOVIE_VIDEO_MODE_0 5289
#define IDC_MOVIE_VIDEO_MODE_1 5290

#define IDD_SEVA_MOVIE_LIST_PAGE 8047
#define IDD_SEVA_MOVIE_RECORD_PAGE 5060

/* the movie list page */
#define IDC_MOVIE_LIST 5349
#define IDC_MOVIE_ADD 1133
#define IDC_MOVIE_EDIT 5067
#define IDC_MOVIE_DELETE 1135
#define IDC_MOVIE_UP 5130
#define IDC_MOVIE_DOWN 5068
#define IDC_MOVIE_IMPORT 1136
#define IDC_MOVIE_EXPORT 1137
#define IDC_MOVIE_SPARE 1138

/* the recording page */
#define IDC_RECORD_CHOICE_1 5291
#define IDC_RECORD_CHOICE_2 5292
#define IDC_RECORD_CHOICE_3 5293
#define IDC_RECORD_CONTROL_ON 5339
#define IDC_RECORD_CONTROL_MODE_3 5340
#define IDC_RECORD_CONTROL_MODE_1 5341
#define IDC_RECORD_ADDRESS 5306
#define IDC_RECORD_BROWSE 5307
#define IDC_RECORD_VALUE_1 5309
#define IDC_RECORD_VALUE_1_SPIN 5296
#define IDC_RECORD_VALUE_2 5311
#define IDC_RECORD_VALUE_2_SPIN 5297
#define IDC_RECORD_VALUE_3 5192
#define IDC_RECORD_VALUE_3_SPIN 5298
#define IDC_RECORD_VALUE_4 5300
#define IDC_RECORD_VALUE_4_SPIN 5301
#define IDC_RECORD_ADDRESS_LABEL 5305
#define IDC_RECORD_VALUE_1_LABEL 5308
#define IDC_RECORD_VALUE_2_LABEL 5310
#define IDC_RECORD_MODE_LABEL 5342
