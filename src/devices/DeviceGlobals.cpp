/*
 * Defines the one shared link pointer, which the plate commands test before use.
 */
#include "devices/DeviceGlobals.h"

CEtextHost* g_pEtextHost = nullptr;
