#pragma once

#include <stdexcept>

// A value set from code lies outside the range its field allows. what() is UTF-8.
class ERangeError : public std::range_error {
public:
    using std::range_error::range_error;
};
