#ifndef KEL_DEVICES_DEVICESLOG_H
#define KEL_DEVICES_DEVICESLOG_H

#include <QLoggingCategory>

// Debug output of the keypads, design buttons and command macros.
Q_DECLARE_LOGGING_CATEGORY(lcDevices)

#endif
