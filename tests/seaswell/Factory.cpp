#include "tests/seaswell/Factory.h"

#include "tests/seaswell/CU_FFTCalculator.h"
#include "tests/seaswell/Communitizer.h"
#include "tests/seaswell/VX_FFTHost.h"
#include "vx/cu/TestBaseCU.h"
#include "vx/gl/FFTRenderer.h"

TestHolder create_test_seaswell() {
    constexpr int32_t kTestType = 6;
    zbf::TestBase* test = new Communitizer<VX_FFTHost<vx::cu::TestBaseCU, CU_FFTCalculator, vx::gl::FFTRenderer>>;
    test->setName("seaswell");
    return {test, kTestType};
}
