// Precompiled for the tests.
#include "quick.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
