#include "tests/form/TestPlatform.h"

// The test program's one platform.
PLATFORM_CALLS_GO_TO(TestPlatform)
