// Command and control ids of the panel and its dialogs, shared by the
// resource scripts and the code.
#pragma once

// The popup menu.
#define QV_CM_CLOSE 100
#define QV_CM_FREE_MEMORY 101
#define QV_CM_FREE_DISK 102
#define QV_CM_FREE_SYS_RES 103
#define QV_CM_DATE_TIME 104
#define QV_CM_ACTIVE_MODULES 108
#define QV_CM_DEFINED_CLASSES 109
#define QV_CM_ACTIVE_TASKS 110
#define QV_CM_PANEL 111
#define QV_CM_BAR_GRAPH 112

// CPANEL.
#define QV_ID_EMPTY 100
#define QV_ID_EXIT_WINDOWS 200
#define QV_ID_RESTART_WINDOWS 201
#define QV_ID_REBOOT_SYSTEM 202

// ABOUT.
#define QV_ID_ABOUT_VERSION 113
#define QV_ID_ABOUT_SHADE 114
