// What the sanitizers read at start, in every program and test. Without a sanitizer this file is empty.

#ifdef __SANITIZE_THREAD__
// These order their threads by means that the sanitizer cannot see: the software rasteriser's atomics, the
// guards of the development server's library, and the C library's lock around the time zone.
extern "C" const char* __tsan_default_suppressions() {
  return "race:swrast_dri.so\n"
         "called_from_lib:libcpp-httplib.so\n"
         "race:tzset_internal\n";
}
#endif

#ifdef __SANITIZE_ADDRESS__
// GCC 12's leak check can misjudge the thread-local blocks of a driver loaded at run time, and crash at exit.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// The desktop bus library, which SDL opens with a window, keeps some memory for good.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }
#endif
