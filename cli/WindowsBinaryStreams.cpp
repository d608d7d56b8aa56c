// Standard streams in binary mode, as on Linux: decode reads a datagram's bytes from standard
// input, where text mode would drop every CR before LF and stop at the first Ctrl+Z byte, and
// what the program writes is byte for byte what the Linux build writes. Linked into the program
// only, and done before main, so that no stream has been used yet.

#include <cstdio>
#include <fcntl.h>
#include <initializer_list>
#include <io.h>

namespace {

const bool g_binary_streams = [] {
    for (std::FILE* stream : {stdin, stdout, stderr})
        ::_setmode(::_fileno(stream), _O_BINARY);
    return true;
}();

} // namespace
