// Reply handling per datagram: decoding, parsing and admission, on a typical reply and on the
// largest datagram a scan reads.

#include "Admission.h"
#include "Constants.h"
#include "ReplyParser.h"
#include "WireEncoding.h"

#include <benchmark/benchmark.h>
#include <string>

namespace norvane {
namespace {

const std::u16string FULL_REPLY =
    u"Protocol version = 1.1;FB type = EtherNet/IP;Module version = 3.02;"
    u"MAC = 02-00-00-00-00-01;IP = 192.0.2.10;SN = 255.255.255.0;GW = 192.0.2.1;DHCP = OFF;"
    u"PSWD = OFF;HN = press-7;DNS1 = 192.0.2.53;DNS2 = 0.0.0.0";

// The digits are plain ASCII, so widening each char to char16_t keeps its value.
std::u16string Decimal(std::size_t i) {
    const std::string digits = std::to_string(i);
    return {digits.begin(), digits.end()};
}

// Only the number at the end of the MAC differs: cards 0 and 1 report 02-00-00-00-0 and
// 02-00-00-00-1, so they count as two cards although they share one IP address.
std::u16string CardReply(std::size_t i) {
    return u"Protocol version = 1.1;MAC = 02-00-00-00-" + Decimal(i) + u";IP = 192.0.2.10";
}

// RECEIVE_BUFFER_SIZE characters of well-formed items: the most a scan ever parses at once.
std::u16string LargestAcceptedReply() {
    std::u16string reply = FULL_REPLY;
    while (reply.size() + 12 <= RECEIVE_BUFFER_SIZE)
        reply += u";HN = press-7";
    // Brings the length to exactly RECEIVE_BUFFER_SIZE, with spaces for any shortfall, so the
    // benchmark runs at the limit itself.
    reply.resize(RECEIVE_BUFFER_SIZE, u' ');
    return reply;
}

// The caller states the expected result, so a parser that starts to reject a good reply, or to
// accept a bad one, shows up as an error and not as a faster time.
void ParseReplyBench(benchmark::State& state, const std::u16string& reply, bool accepted) {
    // Built once outside the timed loop: copying the reply is not measured, and later iterations
    // parse into an entry that has been through ParseReply before.
    Anybus entry;
    entry.reply = reply;
    for (auto _ : state) {
        const bool result = ParseReply(entry);
        benchmark::DoNotOptimize(result);
        if (result != accepted)
            state.SkipWithError("unexpected parse result");
    }
    state.SetItemsProcessed(state.iterations());
    // Counts characters of the reply, not the two bytes that each takes in a char16_t string.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(reply.size()));
}

void BM_ParseReply_FullReply(benchmark::State& state) {
    ParseReplyBench(state, FULL_REPLY, true);
}
BENCHMARK(BM_ParseReply_FullReply);

void BM_ParseReply_Largest(benchmark::State& state) {
    ParseReplyBench(state, LargestAcceptedReply(), true);
}
BENCHMARK(BM_ParseReply_Largest);

// The text holds none of FULL_REPLY's items, so this times a rejection at full length.
void BM_ParseReply_LargestWithoutMarker(benchmark::State& state) {
    ParseReplyBench(state, std::u16string(RECEIVE_BUFFER_SIZE, u'x'), false);
}
BENCHMARK(BM_ParseReply_LargestWithoutMarker);

void BM_DecodeWire_Largest(benchmark::State& state) {
    const Bytes bytes(RECEIVE_BUFFER_SIZE, 'x');
    for (auto _ : state)
        benchmark::DoNotOptimize(DecodeWire(bytes));
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_DecodeWire_Largest);

// The costliest admission: a new card compared with all 253 cards admitted before it.
void BM_AdmitReply_IntoFullTable(benchmark::State& state) {
    DeviceTable devices;
    std::size_t n = 0;
    // n moves on only after an admission, so the loop leaves DEVICE_TABLE_SIZE - 1 cards in the
    // table and one place free.
    while (n < DEVICE_TABLE_SIZE - 1)
        if (AdmitReply(devices, n, CardReply(n), {}) == Admission::New)
            ++n;
    const std::u16string last = CardReply(n);
    // n stays put here: the same card is offered for the same last place in each iteration and
    // must come out as New again. Advancing n would use up that place after one iteration.
    for (auto _ : state) {
        const Admission admission = AdmitReply(devices, n, last, {});
        benchmark::DoNotOptimize(admission);
        if (admission != Admission::New)
            state.SkipWithError("the last card was not admitted");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_AdmitReply_IntoFullTable);

} // namespace
} // namespace norvane

BENCHMARK_MAIN();
