// Resource identifiers of Tempora: dialog templates, icons, the logo, and the
// controls. Control IDs are shared between dialogs (the same number can name
// different controls on different pages), so each window has its own range of
// tool tips in the string table: string IDS_..._TIPS + control ID.
#pragma once

// Tool-tip tables: a window's tip of control ID is string IDS_..._TIPS + ID
// (control IDs stay below 2000, so the ranges never meet).
#define IDS_ALERT_OPTIONS_TIPS 9000
// From here on each window's base lies 2000 above the one before, so the main window's tips can
// use strings 20000 to 21999. A new window needs a base at least that far from its neighbours.
#define IDS_MAIN_TIPS          20000
#define IDS_ALERTS_TIPS        22000
#define IDS_COACHING_TIPS      24000
#define IDS_CHARTS_TIPS        26000
#define IDS_ABOUT_TIPS         28000
#define IDS_SOUNDS_TIPS        30000
#define IDS_IMPORT_TIPS        32000
// CReplaysPage gives this base to SetToolTipOffset in its constructor, so the tip of its game
// list, control 1109, is string 35109. Renumbering a control therefore means renumbering its
// string too.
#define IDS_REPLAYS_TIPS       34000

// Dialog templates
#define IDD_ABOUT_PAGE       100
#define IDD_MAIN             102
#define IDD_ALERTS_PAGE      103
#define IDD_COACHING_PAGE    104
#define IDD_SIMULATION       105
#define IDD_BUILD_ORDER_VIEW 106
#define IDD_CHARTS_PAGE      107
#define IDD_STRATEGY         108
#define IDD_ALERT_OPTIONS    109
#define IDD_SOUNDS           110
#define IDD_IMPORT           111
#define IDD_REPLAYS_PAGE     112
#define IDD_GAME_LINK        130

// Icons and bitmaps
#define IDI_TEMPORA          128
// Windows keeps dialogs, icons and bitmaps as separate resource types, so a number need only be
// unique within its own type.
#define IDB_LOGO             140
#define IDI_FILE_OFF         141
#define IDI_FILE_ON          142
#define IDI_FOLDER           144

// Main window (102)
#define IDC_START            1000
#define IDC_LOG              1001
#define IDC_EXIT             1002
#define IDC_AUTOSTART        1008
#define IDC_PAGE_ALERTS      1019
#define IDC_PAGE_COACHING    1020
#define IDC_PAGE_CHARTS      1021
#define IDC_PAGE_ABOUT       1022
// 1023 is also IDC_OTHER_GROUP on the Live Alerts page and IDC_UPDATES_LABEL on the About page.
// The bases keep their tips apart: 20000 + 1023 is string 21023 here, 22000 + 1023 is 23023 on the
// alerts page.
#define IDC_PAGE_REPLAYS     1023
#define IDC_GAME_STARTED     1053
#define IDC_HELP_PAGE        1072

// Live Alerts page (103)
#define IDC_APM_LIMIT        1009
#define IDC_MINLOW_LIMIT     1011
#define IDC_MINHI_LIMIT      1012
#define IDC_SHOW_APM         1015
#define IDC_APM_ENABLE       1016
#define IDC_SHOW_TIMER       1017
#define IDC_ENABLE_ALERTS    1018
#define IDC_GASLOW_LIMIT     1020
#define IDC_MINLOW_ENABLE    1021
#define IDC_MINHI_ENABLE     1022
#define IDC_OTHER_GROUP      1023
#define IDC_APM_GROUP        1024
#define IDC_MINERAL_GROUP    1025
#define IDC_GASHI_LIMIT      1026
#define IDC_SUPPLY_LIMIT     1027
#define IDC_GAS_GROUP        1031
#define IDC_GASLOW_ENABLE    1032
#define IDC_GASHI_ENABLE     1033
#define IDC_SUPPLY_ENABLE    1034
#define IDC_MINLOW_OPTIONS   1066
#define IDC_APM_OPTIONS      1067
#define IDC_MINHI_OPTIONS    1068
#define IDC_GASLOW_OPTIONS   1069
#define IDC_GASHI_OPTIONS    1070
#define IDC_SUPPLY_OPTIONS   1071
#define IDC_SUPPLY_GROUP     1400

// Alerting options (109)
#define IDC_OPT_CHOOSE_SOUND 1007
#define IDC_OPT_REPEAT       1010
#define IDC_OPT_SOUND        1012
#define IDC_OPT_START        1013
#define IDC_OPT_LISTEN       1014
#define IDC_OPT_STOP         1015
#define IDC_OPT_LIMIT        1016
#define IDC_OPT_USE_SOUND    1063
#define IDC_OPT_USE_TEXT     1064
#define IDC_OPT_TEXT         1065

// Coaching page (104)
#define IDC_DESCRIPTION_GROUP 1025
#define IDC_FILE_MATCHUPS    1026
#define IDC_FILE_NAME        1027
#define IDC_FILE_DESCRIPTION 1029
#define IDC_OPTIONS_GROUP    1030
#define IDC_MOVE_TOP         1031
#define IDC_MOVE_UP          1032
#define IDC_MOVE_DOWN        1033
#define IDC_MOVE_BOTTOM      1034
#define IDC_ON_OFF           1035
#define IDC_TRAINING_LIST    1036
#define IDC_ENABLE_COACHING  1037
#define IDC_EDIT_FILE        1038
#define IDC_SAVE_ORDER       1039
#define IDC_REFRESH          1040
#define IDC_SIMULATE         1041
#define IDC_BUILD_ORDERS     1052
#define IDC_WAIT_KEY         1057
#define IDC_ADVANCE          1058
#define IDC_STRATEGY         1060
#define IDC_FOLDER_LIST      1062
#define IDC_PACE_BY_SUPPLY   1090
#define IDC_SUPPLY_AHEAD     1091
#define IDC_SHOW_NEXT_GOALS  1092
#define IDC_IMPORT           1077
#define IDC_REPLAY_FOLDER    1094
#define IDC_BROWSE_REPLAY_FOLDER 1095
// The highest control number in this header, still under the 2000 that a tip range holds: its tip
// on the Coaching page is string 25402.
#define IDC_REPLAY_FOLDER_IN_USE 1402

// Build-order view (106)
#define IDC_BOVIEW_CHART     1180
#define IDC_BOVIEW_TABLE     1181
#define IDC_BOVIEW_TEXT      1182

// Import players dialog (111)
#define IDC_IMPORT_PLAYERS   1078
#define IDC_IMPORT_UNTIL     1079
#define IDC_IMPORT_GAME_SUMMARY 1183
#define IDC_IMPORT_WORKERS   1184
#define IDC_NO_TRAINING_FILES 1093

// Simulation (105)
#define IDC_SIM_START        1000
#define IDC_SIM_SPEED1       1001
#define IDC_SIM_SPEED2       1003
#define IDC_SIM_SPEED4       1004
#define IDC_SIM_SPEED8       1005
#define IDC_SIM_SPEED16      1006
#define IDC_SIM_FILE         1042
#define IDC_SIM_BUILD_ORDER  1043
#define IDC_SIM_ZERG         1044
#define IDC_SIM_TERRAN       1045
#define IDC_SIM_PROTOSS      1046
#define IDC_SIM_GOALS        1047
#define IDC_SIM_TIME         1048
#define IDC_SIM_SCROLL       1049
#define IDC_SIM_SPEED        1050
#define IDC_SIM_OPP_ZERG     1051
#define IDC_SIM_OPP_TERRAN   1052
#define IDC_SIM_OPP_PROTOSS  1053

// Strategy guide (108)
#define IDC_BROWSER          1061

// Charts page (107)
#define IDC_ADD_RESULTS      1054
#define IDC_CLEAR_CHARTS     1055
#define IDC_WHEEL_HINT       1067

// About page (100)
#define IDC_VERSION          1004
#define IDC_CHOOSE_SOUNDS    1007
#define IDC_WEB_SITE         1022
#define IDC_UPDATES_LABEL    1023
#define IDC_CHECK_UPDATE     1056
#define IDC_SOUNDS_FOLDER    1073
#define IDC_SOUNDS_DETAILS   1076
#define IDC_LOGO_FRAME       1077
#define IDC_ABOUT_OPTIONS_GROUP 1401

// Sounds Package dialog (110)
#define IDC_LISTEN           1014
#define IDC_SOUND_LIST       1075

// Replays page (112)
#define IDC_REPLAY_FOLDERS_GROUP 1100
#define IDC_REPLAY_FOLDERS   1101
// Disabled with the refresh button while the timer indexes, and enabled again after the last
// slice. It takes the focus instead of the game list when the library has no folders.
#define IDC_ADD_REPLAY_FOLDER 1102
#define IDC_REFRESH_REPLAYS  1103
#define IDC_INDEX_PROGRESS   1104
#define IDC_INDEX_STATUS     1105
// The first entry here and in the opening filter has to stay "(any)": the page reads index 0, like
// no selection at -1, as an empty filter.
#define IDC_MATCHUP_FILTER   1106
// Each change of its text refills the lists. The model gets the text as UTF-8, while an import
// gets it as typed, in the system's code page.
#define IDC_PLAYER_FILTER    1107
#define IDC_OPENING_FILTER   1108
// Its top and left in the dialog template give the page the start of its lists and its margin, so
// moving it there shifts the whole layout. A double click on it does what the import button does.
#define IDC_GAME_LIST        1109
#define IDC_OPENING_LIST     1110
// The distance from its top to the bottom of the dialog, read once at set-up, becomes the height
// kept for the row of buttons.
#define IDC_IMPORT_GAME      1111
#define IDC_MAKE_PLAN        1112
#define IDC_FOUND_COUNT      1113
#define IDC_OPENING_STEPS    1114
#define IDC_NEWER_GAMES      1115
#define IDC_OLDER_GAMES      1116

// Game link: the Coaching page's part and its dialog (130)
#define IDC_GAME_LINK_BUTTON 1300
// Part of this group sits on the Coaching page, so its numbers have to stay clear of that page's
// own, 1025 to 1095 and 1402.
#define IDC_LINK_STATUS      1301
#define IDC_LINK_MODE        1302
#define IDC_START_KEY        1303
#define IDC_USUAL_DELAY      1304
#define IDC_USUAL_DELAY_TEXT 1305
#define IDC_PLACE_OVERLAY    1306
#define IDC_CLOCK_KEYS       1308
#define IDC_MEMORY_ALERTS_NOTE 1309
