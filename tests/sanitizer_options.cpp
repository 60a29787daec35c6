// Test binaries run without leak detection: the toolkit and the font library
// keep allocations for the life of the process on purpose.
extern "C" const char *__asan_default_options()
{
    return "detect_leaks=0";
}
