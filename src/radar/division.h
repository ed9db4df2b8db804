#pragma once

// Wide enough for the products of two 32-bit differences and a step count.
using t_large = __int128;

// a / b rounded up, then down; b > 0.
inline t_large division_haute(t_large a, t_large b)
{
    const t_large q = a / b;
    return a % b > 0 ? q + 1 : q;
}

inline t_large division_basse(t_large a, t_large b)
{
    const t_large q = a / b;
    return a % b < 0 ? q - 1 : q;
}
