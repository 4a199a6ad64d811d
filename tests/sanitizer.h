// Whether the tests are built with AddressSanitizer, which maps far more
// address space than a memory limit leaves and ends a program that runs out
// of memory by itself: the tests that limit memory skip under it.
#pragma once

namespace harness {

#if defined(__SANITIZE_ADDRESS__)
inline constexpr bool addressSanitizer = true;
#elif defined(__has_feature)
inline constexpr bool addressSanitizer = __has_feature(address_sanitizer);
#else
inline constexpr bool addressSanitizer = false;
#endif

}  // namespace harness
