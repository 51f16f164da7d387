// Identifiers of the framework tests' resources.
#pragma once
#define IDD_FIXTURE 200
#define IDC_FIXTURE_SLIDER 1001
#define IDC_FIXTURE_TEXT 1002
#define IDS_FIXTURE_GREETING 300
#define IDS_FIXTURE_FORMAT 301
