#pragma once

#include <QTest>

// The default limit of Qt Test's QTRY_* waits is five seconds: on two cores
// running twice as many sanitized tests as cores, a page or an answer that
// comes a little later fails a test that is right. Every test's waits for a
// condition get tens of seconds instead. A wait that ends in time costs nothing
// more; only a test that fails takes longer to say so. Waits that mean a
// shorter limit name it (the _WITH_TIMEOUT forms). This header is the last of
// the tests' precompiled header, so it comes after <QTest> in every test built
// with one (a build with CORVANE_PCH=OFF, and the few tests that turn their
// precompiled header off, keep Qt Test's own default).
#define CORVANE_TEST_WAIT_MS 30000

#undef QTRY_VERIFY
#define QTRY_VERIFY(expr) QTRY_VERIFY_WITH_TIMEOUT(expr, CORVANE_TEST_WAIT_MS)
#undef QTRY_VERIFY2
#define QTRY_VERIFY2(expr, messageExpression)                                                      \
    QTRY_VERIFY2_WITH_TIMEOUT(expr, messageExpression, CORVANE_TEST_WAIT_MS)
#undef QTRY_COMPARE
#define QTRY_COMPARE(expr, expected) QTRY_COMPARE_WITH_TIMEOUT(expr, expected, CORVANE_TEST_WAIT_MS)
#undef QTRY_COMPARE_EQ
#define QTRY_COMPARE_EQ(left, right) QTRY_COMPARE_EQ_WITH_TIMEOUT(left, right, CORVANE_TEST_WAIT_MS)
#undef QTRY_COMPARE_NE
#define QTRY_COMPARE_NE(left, right) QTRY_COMPARE_NE_WITH_TIMEOUT(left, right, CORVANE_TEST_WAIT_MS)
#undef QTRY_COMPARE_LT
#define QTRY_COMPARE_LT(left, right) QTRY_COMPARE_LT_WITH_TIMEOUT(left, right, CORVANE_TEST_WAIT_MS)
#undef QTRY_COMPARE_LE
#define QTRY_COMPARE_LE(left, right) QTRY_COMPARE_LE_WITH_TIMEOUT(left, right, CORVANE_TEST_WAIT_MS)
#undef QTRY_COMPARE_GT
#define QTRY_COMPARE_GT(left, right) QTRY_COMPARE_GT_WITH_TIMEOUT(left, right, CORVANE_TEST_WAIT_MS)
#undef QTRY_COMPARE_GE
#define QTRY_COMPARE_GE(left, right) QTRY_COMPARE_GE_WITH_TIMEOUT(left, right, CORVANE_TEST_WAIT_MS)
