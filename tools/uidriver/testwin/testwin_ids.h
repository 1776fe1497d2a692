// Control IDs of the UI driver's test window; the self-test script uses the numbers.
#define IDD_TESTWIN 100
#define IDD_PAGE 200
#define IDC_EDIT 102
#define IDC_PRESS 101
#define IDC_OPTION 103
#define IDC_LIST 105
#define IDC_LATER 106
#define IDC_ASK 107
#define IDC_DISABLED 108
#define IDC_HIDDEN 109
#define IDC_COMBO 110
#define IDC_STATUS 111
#define IDC_BUSY 112
#define IDC_LOG 1001
#define IDC_PAGE_BUTTON 202
