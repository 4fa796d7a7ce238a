/*
 * Maps each kind of failure to its message number; the final return covers values outside the
 * enumeration and gives 5.
 */
#include "complex/checked_arithmetic.h"

namespace vexio::inline complex {

int failure_number(Failure f) {
    switch (f) {
        case Failure::Overflow:
            return 6;
        case Failure::DivisionByZero:
            return 11;
        case Failure::None:
            return 0;
        case Failure::InvalidArgument:
        case Failure::Other:
            return 5;
    }
    return 5;
}

}  // namespace vexio::inline complex
