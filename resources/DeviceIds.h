// Control ids of printer setup and the device report, shared by its resource script and its code.
#pragma once

// PRINTERSETUP.
#define QV_ID_SETUP 103
#define QV_ID_CONTROL 104
#define QV_ID_PRINTERS 105
#define QV_ID_PRINTERS_SHADE 106
#define QV_ID_DIVIDER 108
#define QV_ID_PRINTERS_LABEL 999
#define QV_ID_DEVICE_INFO 2000

// DEVINFOWIN.
#define QV_ID_DEVICE_CHOICE 101
#define QV_ID_REPORT 102
#define QV_ID_REPORT_SHADE 103
