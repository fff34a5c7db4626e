#ifndef KEL_DEVICES_DEVICEGLOBALS_H
#define KEL_DEVICES_DEVICEGLOBALS_H

class CEtextHost;

// The name-plate link, one for the program. The start-up creates it
// (createGlobalObjects()); null until then.

extern CEtextHost* g_pEtextHost;

#endif
