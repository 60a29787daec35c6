// Leaks fail a test binary. The toolkit and the font library keep some
// allocations for the life of the process on purpose; the suppressions file
// names those libraries, and only those.
extern "C" const char *__lsan_default_options()
{
    return "suppressions=" YEARWALL_SOURCE_DIR "/tests/lsan.supp:print_suppressions=0";
}
