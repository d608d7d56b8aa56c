#include "ApplyResult.h"

namespace norvane::commission {

std::string_view ResultName(ApplyResult result) {
    switch (result) {
    case ApplyResult::WouldChange:
        return "would change";
    case ApplyResult::Applied:
        return "applied";
    case ApplyResult::PasswordSent:
        return "password sent";
    case ApplyResult::StillDifferent:
        return "still different";
    case ApplyResult::Gone:
        return "gone";
    case ApplyResult::Unchecked:
        return "unchecked";
    case ApplyResult::NotSent:
        return "not sent";
    case ApplyResult::NotHeardYet:
        return "not heard yet";
    case ApplyResult::Unchanged:
        break;
    }
    return "unchanged";
}

} // namespace norvane::commission
