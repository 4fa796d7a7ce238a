#include "session/unexpected_failure.h"

#include <filesystem>
#include <new>
#include <stdexcept>
#include <system_error>
#include <typeinfo>

namespace vexio::inline session {

int failure_number(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return 7;  // out of memory
    } catch (const std::out_of_range&) {
        return 9;  // subscript out of range
    } catch (const std::filesystem::filesystem_error&) {
        return 75;  // path or file access error
    } catch (const std::system_error&) {
        return 75;
    } catch (const std::bad_cast&) {
        return 13;  // type mismatch
    } catch (const std::invalid_argument&) {
        return 5;  // invalid procedure call or argument
    } catch (...) {
        return 51;  // internal error
    }
}

std::string unexpected_failure_text(const std::exception_ptr& failure) {
    return "Errore non previsto Nr.: " + std::to_string(failure_number(failure));
}

}  // namespace vexio::inline session
