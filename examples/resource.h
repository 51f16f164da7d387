// Resource identifiers of the example dialog.
#define IDD_EXAMPLE 100
#define IDC_VOLUME_DIAL 1001
#define IDC_HEADING_DIAL 1002
#define IDC_VALUES 1003
#define IDC_WEB_LINK 1004
