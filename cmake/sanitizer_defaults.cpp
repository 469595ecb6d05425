// What the sanitizers read at start, in every program and test. Without a sanitizer this file is empty.

// GCC names the sanitizers in use with these macros; Clang 14 answers only through __has_feature.
#ifdef __has_feature
#if __has_feature(address_sanitizer) && !defined(__SANITIZE_ADDRESS__)
#define __SANITIZE_ADDRESS__ 1
#endif
#if __has_feature(thread_sanitizer) && !defined(__SANITIZE_THREAD__)
#define __SANITIZE_THREAD__ 1
#endif
#endif

#ifdef __SANITIZE_THREAD__
// These order their threads by means that the sanitizer cannot see: the software rasteriser's atomics, the
// guards of the development server's library, and the C library's lock around the time zone (whose function
// has a name in a report only with the C library's debugging symbols installed).
extern "C" const char* __tsan_default_suppressions() {
  return "race:swrast_dri.so\n"
         "called_from_lib:libcpp-httplib.so\n"
         "race:tzset_internal\n";
}
#endif

#ifdef __SANITIZE_ADDRESS__
// GCC 12's leak check can misjudge the thread-local blocks of a driver loaded at run time, and crash at exit.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// Tests read what a program prints, so the leak check keeps to itself the list of suppressions it used.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The desktop bus library, which SDL opens with a window, keeps some memory for good. Fontconfig links a
// pattern to its elements by an offset, which the leak check cannot follow, so the patterns of the loaded
// configuration look lost while it lives (for good) whenever a fuzz target checks mid-run. The picture
// reader's SVG decoder keeps the few bytes of a drawing that it refuses for want of a size. All three are
// built without frame pointers, so a stack is known only as far as the library, or as the caller of the
// decoder.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libdbus-1.so\n"
         "leak:libfontconfig.so\n"
         "leak:fenmo::Picture::DecodeAsset\n";
}
#endif
