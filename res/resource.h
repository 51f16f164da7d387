// Resource identifiers of KolvaneCtrlDemo.
#ifndef KOLVANE_RESOURCE_H
#define KOLVANE_RESOURCE_H

#define IDD_DEMO_INFO 100
#define IDS_INFO_MENU 101
#define IDD_DEMO_MAIN 102
#define IDI_DEMO_ICON 128
#define IDC_TUNER_DIAL 1001
#define IDC_ANGLE_DIAL 1002
#define IDC_WEB_LINK 1003

// System-menu command of the about box; the low four bits are the system's own.
#define IDM_SHOWINFO 0x0010

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

#endif
