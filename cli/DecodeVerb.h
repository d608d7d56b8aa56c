#pragma once

#include "CommandLine.h"
#include "Environment.h"
#include "ExitStatus.h"

namespace norvane::cli {

// `decode`: one datagram's bytes through the wire decoding and the reply parser, as JSON.
ExitStatus RunDecodeVerb(const DecodeOptions& options, Environment& environment);

} // namespace norvane::cli
