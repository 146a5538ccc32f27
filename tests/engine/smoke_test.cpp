#include "tests/support/ModelFixture.h"
namespace t1::test {
TEST_F(TestModel, Builds) { ASSERT_NE(field("A", "x"), nullptr); }
}
