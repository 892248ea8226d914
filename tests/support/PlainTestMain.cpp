/*
 * Runs the tests without Qt, after loading their texts.
 */
#include <gtest/gtest.h>

#include "tests/support/TestTexts.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testsupport::LoadTestTexts();
    return RUN_ALL_TESTS();
}
