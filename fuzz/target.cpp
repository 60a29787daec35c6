// One libFuzzer target: the check named by YEARWALL_FUZZ_TARGET. A broken
// promise stops the run like a crash, so libFuzzer keeps the input.

#include "checks.h"

#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const yw::fuzz::CheckFunction check = yw::fuzz::FindCheck(QStringLiteral(YEARWALL_FUZZ_TARGET));
    if (!check)
        __builtin_trap();
    const QString problem = check(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!problem.isEmpty()) {
        std::fprintf(stderr, "Broken promise: %s\n", problem.toLocal8Bit().constData());
        __builtin_trap();
    }
    return 0;
}
