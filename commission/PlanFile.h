#pragma once

#include "Phrase.h"
#include "Phrases.h"

#include <cstddef>
#include <filesystem>
#include <istream>
#include <stdexcept>
#include <string>

namespace norvane::commission {

// Far more than a plan of every card a computer can reach: a larger file is not a plan, and is
// refused before it fills the memory.
inline constexpr std::size_t MAX_PLAN_BYTES = 16 << 20;
inline constexpr const char* PLAN_TOO_LARGE = phrases::FILE_TOO_LARGE.data();

// Why a plan's text could not be taken, as words that follow "the plan": "is larger than ...".
class PlanFileError : public PhraseError {
public:
    explicit PlanFileError(std::string_view pattern) : PhraseError(Say(pattern)) {}
};

// `source` to its end; throws PlanFileError past MAX_PLAN_BYTES or when the stream fails.
std::string ReadPlanText(std::istream& source);

// The plan file at `path`, as a window opens it: a regular file only, so that a pipe or a device
// picked under "All files" cannot block the window, and no more than MAX_PLAN_BYTES of it.
// Throws PlanFileError.
std::string ReadPlanFile(const std::filesystem::path& path);

} // namespace norvane::commission
