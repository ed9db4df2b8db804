#pragma once

// Asks for the object at `p` ahead of its use, both cache lines it may lie
// across: for data read in an order the processor cannot foresee.
template <typename T> inline void precharger(const T* p)
{
#if defined(__GNUC__)
    __builtin_prefetch(p);
    __builtin_prefetch(reinterpret_cast<const char*>(p) + sizeof(T) - 1);
#else
    (void)p;
#endif
}
