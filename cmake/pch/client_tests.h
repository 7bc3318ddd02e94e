// Precompiled for the tests of ui and the layers after it.
#include "client.h"
#include "tests.h"
