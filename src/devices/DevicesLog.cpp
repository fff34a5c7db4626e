/*
 * Defines the devices' logging category, which logging rules address as "kel.devices".
 */
#include "devices/DevicesLog.h"

Q_LOGGING_CATEGORY(lcDevices, "kel.devices")
