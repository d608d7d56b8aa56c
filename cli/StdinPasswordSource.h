#pragma once

#include "PasswordSource.h"

#include <istream>

namespace norvane::cli {

// Line 1 of the stream is the current password, line 2 the new one; a line ends at LF, and a
// CR before it is dropped.
class StdinPasswordSource final : public PasswordSource {
public:
    explicit StdinPasswordSource(std::istream& in) : in_(in) {}

    std::optional<std::string> Current(std::u16string_view mac) override;
    std::optional<std::string> New() override;

private:
    std::optional<std::string> NextLine();

    std::istream& in_;
};

} // namespace norvane::cli
